#include "core/Object.h"

#include <limits>
#include <vector>

namespace engine {
namespace {

std::vector<Object*> pool;

} // namespace

void Object::release() {
    if (--_references > 0)
        return;
    // A destructor may call code that holds the object for a moment; that must not delete it again.
    _references = std::numeric_limits<int>::max() / 2;
    delete this;
}

void Object::autorelease() {
    pool.push_back(this);
}

void drainAutoreleasePool() {
    while (!pool.empty()) {
        for (Object* object : std::exchange(pool, {}))
            object->release();
    }
}

} // namespace engine
