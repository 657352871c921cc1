#pragma once

#include "core/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Times this close count as equal, so that thirty steps make half a second.
inline constexpr float kTimeTolerance = 1e-3f;

struct Timer : Counted<Timer> {
    std::string key;
    float interval = 0;
    bool repeats = false;
    std::function<void()> callback;
    double elapsed = 0;
};

/// The scheduled calls of one target, a timer per key. Scheduling a key again sets its interval and callback anew and
/// keeps the time that has passed.
class Timers {
public:
    void every(const std::string& key, float seconds, std::function<void()> callback);
    void everyFrame(const std::string& key, std::function<void()> callback);
    void once(const std::string& key, float seconds, std::function<void()> callback);

    bool isScheduled(const std::string& key) const;
    void cancel(const std::string& key);
    void cancelAll() { _timers.clear(); }
    bool isEmpty() const { return _timers.empty(); }

    /// `mayGoOn` is asked before each timer, as a callback may have put the target to rest.
    void advance(float seconds, const std::function<bool()>& mayGoOn = {});

private:
    void schedule(const std::string& key, float seconds, bool repeats, std::function<void()> callback);

    std::vector<std::shared_ptr<Timer>> _timers;
};

} // namespace engine
