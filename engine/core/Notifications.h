#pragma once

#include "core/Object.h"
#include "core/Service.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Named news between objects that don't know each other. A post reaches the observers at once, in the order in which
/// they came. A node stops observing when it dies; any other owner must remove itself.
class Notifications : public Service<Notifications> {
public:
    using Handler = std::function<void(Object* payload)>;

    /// An owner observes a name once; a second call changes nothing.
    void observe(Object* owner, std::string name, Handler handler);
    void remove(const Object* owner, const std::string& name);
    void removeAll(const Object* owner);

    void post(const std::string& name, Object* payload = nullptr);

private:
    struct Observer {
        Object* owner;
        std::string name;
        Handler handler;
    };

    void removeIf(const std::function<bool(const Observer&)>& leaves);

    std::vector<std::shared_ptr<Observer>> _observers;
};

inline Notifications& notifications() {
    return Notifications::current();
}

} // namespace engine
