#include "core/Notifications.h"

#include <algorithm>

namespace engine {

void Notifications::observe(Object* owner, std::string name, Handler handler) {
    const auto isSame = [&](const auto& observer) { return observer->owner == owner && observer->name == name; };
    if (std::ranges::none_of(_observers, isSame))
        _observers.push_back(std::make_shared<Observer>(Observer{owner, std::move(name), std::move(handler)}));
}

void Notifications::remove(const Object* owner, const std::string& name) {
    std::erase_if(_observers, [&](const auto& observer) { return observer->owner == owner && observer->name == name; });
}

void Notifications::removeAll(const Object* owner) {
    std::erase_if(_observers, [&](const auto& observer) { return observer->owner == owner; });
}

void Notifications::post(const std::string& name, Object* payload) {
    for (const auto& observer : std::vector(_observers)) {
        if (observer->name != name || std::ranges::find(_observers, observer) == _observers.end())
            continue;
        const RefPtr<Object> held = observer->owner;
        observer->handler(payload);
    }
}

} // namespace engine
