/*
 * Reads the system clock. localTime() builds on seconds(), so a derived clock that overrides
 * milliseconds() sets the local time too.
 */
#include "core/Clock.h"

#include <chrono>

namespace engine {

std::int64_t Clock::milliseconds() const {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

std::tm Clock::localTime() const {
    const std::time_t now = seconds();
    std::tm parts{};
    localtime_r(&now, &parts);
    return parts;
}

} // namespace engine
