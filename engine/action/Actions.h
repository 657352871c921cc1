#pragma once

#include "core/Easing.h"
#include "core/Geometry.h"
#include "scene/Action.h"

#include <functional>
#include <vector>

// What nodes can be told to do:
//
//     node->runAction(sequence(delay(1), moveBy(0.5f, {0, 200}), call(done), removeSelf()));
//
// Each function makes a new action, which lives to the end of the step unless it is run by then. Times are seconds.

namespace engine {

struct FrameAnimation;

/// An action that changes a node smoothly over a fixed time.
class Tween : public Action {
public:
    /// Sets the node to a share of the way, which an easing may take beyond 0 and 1.
    using Change = std::function<void(float share)>;
    /// Looks at the node when the tween starts.
    using Plan = std::function<Change(Node&)>;

    Tween(float seconds, Plan plan) : _seconds(seconds), _plan(std::move(plan)) {}

    void setEasing(Easing easing) { _easing = easing; }
    void start(Node& node) override;
    std::optional<float> advance(ActionRun& run, float seconds) override;

private:
    float _seconds;
    Plan _plan;
    Change _change;
    Easing _easing = Easing::Linear;
    double _elapsed = 0;
};

Tween* delay(float seconds);
Tween* moveTo(float seconds, Vec2 position);
Tween* moveBy(float seconds, Vec2 offset);
/// One jump, which rises `height` above the straight way.
Tween* jumpTo(float seconds, Vec2 position, float height);
Tween* jumpBy(float seconds, Vec2 offset, float height);
Tween* bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 position);
Tween* scaleTo(float seconds, float scale);
Tween* scaleTo(float seconds, float x, float y);
/// Turns the shorter way round.
Tween* rotateTo(float seconds, float degrees);
Tween* rotateBy(float seconds, float degrees);
/// Both start from the node's present opacity.
Tween* fadeIn(float seconds);
Tween* fadeOut(float seconds);
/// Shows the frames on a Sprite, once.
Tween* animate(const FrameAnimation& animation);
Tween* eased(Easing easing, Tween* tween);

// These take no time.

/// An empty function is skipped.
Action* call(std::function<void()> function);
Action* placeAt(Vec2 position);
Action* reveal();
Action* conceal();
Action* removeSelf();

/// One after the other. When a step stops the action or cleans the node up, the rest is not done.
Action* sequence(std::vector<ActionPtr> steps);
/// All at once, until the longest has ended.
Action* together(std::vector<ActionPtr> parts);
Action* repeat(int times, Action* action);
Action* forever(Action* action);

template <std::convertible_to<Action*>... Steps>
Action* sequence(Steps... steps) {
    return sequence(std::vector<ActionPtr>{ActionPtr(steps)...});
}

template <std::convertible_to<Action*>... Parts>
Action* together(Parts... parts) {
    return together(std::vector<ActionPtr>{ActionPtr(parts)...});
}

} // namespace engine
