#include "services/Singleton.h"

#include <vector>

namespace zorv {
namespace {

// Never destroyed itself: a run may end while the process's statics are already going.
std::vector<std::unique_ptr<SingletonBase>>& living() {
    static auto* singletons = new std::vector<std::unique_ptr<SingletonBase>>;
    return *singletons;
}

} // namespace

void SingletonBase::keep(std::unique_ptr<SingletonBase> singleton) {
    living().push_back(std::move(singleton));
}

void SingletonBase::destroyAll() {
    while (!living().empty()) {
        // Taken off the list before it dies, as its destructor may call for another singleton.
        const auto youngest = std::move(living().back());
        living().pop_back();
    }
}

} // namespace zorv
