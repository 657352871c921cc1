/*
 * Keeps the observers in one list, in the order in which they came, and lets handlers add, remove
 * and post while a post is running.
 */
#include "core/Notifications.h"

#include <algorithm>

namespace engine {

void Notifications::observe(Object* owner, std::string name, Handler handler) {
    const auto isSame = [&](const auto& observer) { return observer->owner == owner && observer->name == name; };
    if (std::ranges::none_of(_observers, isSame))
        _observers.push_back(std::make_shared<Observer>(Observer{owner, std::move(name), std::move(handler)}));
}

void Notifications::remove(const Object* owner, const std::string& name) {
    removeIf([&](const Observer& observer) { return observer.owner == owner && observer.name == name; });
}

void Notifications::removeAll(const Object* owner) {
    removeIf([&](const Observer& observer) { return observer.owner == owner; });
}

void Notifications::removeIf(const std::function<bool(const Observer&)>& leaves) {
    // The handlers die only when the list is whole again: one may hold a node, which comes here as it dies.
    std::vector<std::shared_ptr<Observer>> leaving;
    for (auto& observer : _observers) {
        if (leaves(*observer))
            leaving.push_back(std::move(observer));
    }
    // Moving out left null pointers behind; erasing them keeps the others in order.
    std::erase(_observers, nullptr);
}

void Notifications::post(const std::string& name, Object* payload) {
    // Walks a copy, so that handlers may change the list: an observer added meanwhile isn't
    // reached, and one removed before its turn is skipped.
    for (const auto& observer : std::vector(_observers)) {
        if (observer->name != name || std::ranges::find(_observers, observer) == _observers.end())
            continue;
        // Keeps the owner alive until its handler returns, even if the handler drops the last
        // other reference.
        const RefPtr<Object> held = observer->owner;
        observer->handler(payload);
    }
}

} // namespace engine
