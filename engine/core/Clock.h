#pragma once

#include "core/Service.h"

#include <cstdint>
#include <ctime>

namespace engine {

/// The time of day. This one asks the system; a test puts one of its own in its place.
class Clock : public Service<Clock> {
public:
    virtual ~Clock() = default;

    /// Since the epoch.
    virtual std::int64_t milliseconds() const;
    std::int64_t seconds() const { return milliseconds() / 1000; }
    std::tm localTime() const;
};

inline const Clock& wallClock() {
    return Clock::current();
}

} // namespace engine
