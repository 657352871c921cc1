/*
 * Keeps a target's keyed timers and runs their callbacks as time is fed in. The scheduling calls
 * differ just in the interval and repeat flag they hand to schedule(), which reuses the timer of
 * that key or appends one. advance() walks a copy of the list, so callbacks may schedule and
 * cancel freely; a timer added on the way waits for the next call.
 */
#include "scene/Timers.h"

#include <algorithm>

namespace engine {

void Timers::every(const std::string& key, float seconds, std::function<void()> callback) {
    schedule(key, seconds, true, std::move(callback));
}

void Timers::everyFrame(const std::string& key, std::function<void()> callback) {
    schedule(key, 0, true, std::move(callback));
}

void Timers::once(const std::string& key, float seconds, std::function<void()> callback) {
    schedule(key, seconds, false, std::move(callback));
}

void Timers::schedule(const std::string& key, float seconds, bool repeats, std::function<void()> callback) {
    const auto found = std::ranges::find(_timers, key, &Timer::key);
    Timer& timer = found != _timers.end() ? **found : *_timers.emplace_back(std::make_shared<Timer>());
    timer.key = key;
    timer.interval = seconds;
    timer.repeats = repeats;
    timer.callback = std::move(callback);
}

bool Timers::isScheduled(const std::string& key) const {
    return std::ranges::find(_timers, key, &Timer::key) != _timers.end();
}

void Timers::cancel(const std::string& key) {
    std::erase_if(_timers, [&](const auto& timer) { return timer->key == key; });
}

void Timers::advance(float seconds, const std::function<bool()>& mayGoOn) {
    for (const auto& timer : std::vector(_timers)) {
        if (mayGoOn && !mayGoOn())
            return;
        timer->elapsed += seconds;
        // A timer that an earlier callback cancelled is still in the copy, hence the search in the
        // real list.
        if (timer->elapsed + kTimeTolerance < timer->interval || std::ranges::find(_timers, timer) == _timers.end())
            continue;
        // Carries the overrun into the next round, capped at one step. A timer 4 s along,
        // rescheduled to 1 s, would keep 3.1 s after a step of 0.1 s and fire in a burst; it keeps
        // 0.1 s.
        timer->elapsed = std::min<double>(timer->elapsed - timer->interval, seconds);
        // Erased before the callback runs, so that scheduling the same key there makes a fresh
        // timer.
        if (!timer->repeats)
            std::erase(_timers, timer);
        // A copy, since the callback may schedule its own key anew.
        if (const auto callback = timer->callback)
            callback();
    }
}

} // namespace engine
