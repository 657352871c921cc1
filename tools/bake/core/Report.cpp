/*
 * One mutex guards the set and the count together; the set drops repeats and sorts what is printed
 * by file, line and message.
 */
#include "core/Report.h"

namespace bake {

void Report::add(const Place& place, const std::string& message) {
    const std::lock_guard lock(_mutex);
    _errors.emplace(place, message);
    ++_count;
}

int Report::count() const {
    const std::lock_guard lock(_mutex);
    return _count;
}

void Report::print() const {
    const std::lock_guard lock(_mutex);
    for (const auto& [place, message] : _errors)
        fmt::print(stderr, "{}: {}\n", place.text(), message);
}

} // namespace bake
