/*
 * Builds the actions that take no time and those that combine others. `advance` answers with
 * nothing while an action goes on, and with the seconds it did not need once it has ended. The
 * combining classes hand that remainder on, so a chain keeps its timing however long the steps
 * are. Their `start` resets their progress, which lets them run again inside a repeat.
 */
#include "action/Actions.h"

#include "scene/Node.h"

#include <algorithm>

namespace engine {
namespace {

// The effect happens in `advance`, not in `start`, and the whole step is given back, so a sequence
// goes on to its next action within the same step.
class Instant : public Action {
public:
    explicit Instant(std::function<void(Node&)> effect) : _effect(std::move(effect)) {}

    std::optional<float> advance(ActionRun& run, float seconds) override {
        _effect(run.node);
        return seconds;
    }

private:
    std::function<void(Node&)> _effect;
};

class Sequence : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> steps) : _steps(std::move(steps)) {}

    void start(Node& node) override {
        _current = 0;
        if (!_steps.empty())
            _steps.front()->start(node);
    }

    std::optional<float> advance(ActionRun& run, float seconds) override {
        while (_current < _steps.size()) {
            const auto left = _steps[_current]->advance(run, seconds);
            // Once the run is stopped the next step must not even start, whether or not this one
            // had time left.
            if (!left || run.stopped)
                return std::nullopt;
            seconds = *left;
            // The next step starts only now, so it sees the node as the previous one left it. With
            // two tweens of 0.5 seconds and a step of 0.6, the first leaves 0.1, which the second
            // gets at once.
            if (++_current < _steps.size())
                _steps[_current]->start(run.node);
        }
        return seconds;
    }

private:
    std::vector<ActionPtr> _steps;
    std::size_t _current = 0;
};

class Together : public Action {
public:
    explicit Together(std::vector<ActionPtr> parts) : _parts(std::move(parts)) {}

    void start(Node& node) override {
        _going.assign(_parts.size(), true);
        for (Action* part : _parts)
            part->start(node);
    }

    std::optional<float> advance(ActionRun& run, float seconds) override {
        // The part that ends last leaves the least: parts of 0.3 and 0.5 seconds in a step of 1
        // leave 0.7 and 0.5, so 0.5 is handed on. Without parts the whole step is left.
        float leastLeft = seconds;
        for (std::size_t index = 0; index < _parts.size() && !run.stopped; ++index) {
            // A part that ended in an earlier step is not advanced again, and its remainder from
            // then no longer counts.
            if (const auto left = _going[index] ? _parts[index]->advance(run, seconds) : std::nullopt) {
                _going[index] = false;
                leastLeft = std::min(leastLeft, *left);
            }
        }
        return std::find(_going.begin(), _going.end(), true) == _going.end() ? std::optional(leastLeft) : std::nullopt;
    }

private:
    std::vector<ActionPtr> _parts;
    std::vector<bool> _going;
};

class Repeat : public Action {
public:
    /// Without a number it never ends.
    Repeat(std::optional<int> times, Action* round) : _times(times), _round(round) {}

    void start(Node& node) override {
        _done = 0;
        _round->start(node);
    }

    std::optional<float> advance(ActionRun& run, float seconds) override {
        // Several rounds can fit into one step: with rounds of 0.1 seconds and a step of 0.25, two
        // are completed and the third gets 0.05. If `times` is 0, the whole step is given back and
        // the round never advances.
        while (!_times || _done < *_times) {
            const auto left = _round->advance(run, seconds);
            if (!left || run.stopped)
                return std::nullopt;
            _round->start(run.node);
            // An endless round that takes no time is done once a step.
            if (!_times && *left >= seconds)
                return std::nullopt;
            seconds = *left;
            ++_done;
        }
        return seconds;
    }

private:
    std::optional<int> _times;
    ActionPtr _round;
    long _done = 0;
};

} // namespace

Action* call(std::function<void()> function) {
    return make<Instant>([function = std::move(function)](Node&) {
        if (function)
            function();
    });
}

Action* placeAt(Vec2 position) {
    return make<Instant>([position](Node& node) { node.setPosition(position); });
}

Action* reveal() {
    return make<Instant>([](Node& node) { node.setVisible(true); });
}

Action* conceal() {
    return make<Instant>([](Node& node) { node.setVisible(false); });
}

Action* removeSelf() {
    return make<Instant>([](Node& node) { node.removeFromParent(); });
}

Action* sequence(std::vector<ActionPtr> steps) {
    return make<Sequence>(std::move(steps));
}

Action* together(std::vector<ActionPtr> parts) {
    return make<Together>(std::move(parts));
}

Action* repeat(int times, Action* action) {
    return make<Repeat>(times, action);
}

Action* forever(Action* action) {
    return make<Repeat>(std::nullopt, action);
}

} // namespace engine
