#pragma once

namespace engine {

/// The base of the engine's one-of-a-kind objects. The App owns them; while it lives, each is reached through a short
/// free function such as store() or stage().
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static T& current() { return *static_cast<T*>(_current); }
    static bool exists() { return _current != nullptr; }

protected:
    Service() { _current = this; }
    ~Service() { _current = nullptr; }

private:
    static inline Service* _current = nullptr;
};

} // namespace engine
