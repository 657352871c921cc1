#pragma once

#include <concepts>
#include <utility>

namespace engine {

/// The base of everything that is shared by counting references. Objects are created with make(), and held either by
/// the scene graph or by a RefPtr.
class Object {
public:
    Object() = default;
    /// A copy is a new object with a count of its own.
    Object(const Object&) {}
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// The second half of construction, where virtual calls work. Returning false discards the object.
    virtual bool init() { return true; }

    void retain() { ++_references; }
    void release();
    /// Hands one reference to the pool, which lets it go at the end of the step.
    void autorelease();

private:
    int _references = 1;
};

/// Releases what was autoreleased. The engine calls it between steps.
void drainAutoreleasePool();

/// Holds one reference to an Object.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : _object(object) {
        if (_object)
            _object->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other._object) {}
    RefPtr(RefPtr&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}
    ~RefPtr() {
        if (_object)
            _object->release();
    }
    RefPtr& operator=(RefPtr other) noexcept { // NOLINT(bugprone-unhandled-self-assignment): copy and swap
        std::swap(_object, other._object);
        return *this;
    }

    T* get() const { return _object; }
    T* operator->() const { return _object; }
    operator T*() const { return _object; }

private:
    T* _object = nullptr;
};

/// Constructs and initialises an object. It lives to the end of the step unless something holds it by then. Null when
/// its init() fails.
template <std::derived_from<Object> T, class... Arguments>
T* make(Arguments&&... arguments) {
    T* object = new T(std::forward<Arguments>(arguments)...);
    Object* base = object;
    if (!base->init()) {
        base->release();
        return nullptr;
    }
    base->autorelease();
    return object;
}

/// A number that travels with a notification.
struct Integer : Object {
    explicit Integer(int number) : value(number) {}
    int value;
};

/// Counts the live instances of a class, so that tests can find what piles up.
template <class T>
class Counted {
public:
    static int liveCount() { return _count; }

protected:
    Counted() { ++_count; }
    Counted(const Counted&) { ++_count; }
    Counted& operator=(const Counted&) = default;
    ~Counted() { --_count; }

private:
    static inline int _count = 0;
};

} // namespace engine
