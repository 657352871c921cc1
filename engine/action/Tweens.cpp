/*
 * Makes the actions that change a node over time, all of them as a Tween. Each function supplies a
 * plan, which `start` runs to read the node's present state and to get the change that `advance`
 * then calls with the eased share of the way. As the plan runs at every start, a repeated moveBy
 * goes on from where the last round ended.
 */
#include "action/Actions.h"

#include "gfx/Pictures.h"
#include "scene/Sprite.h"

#include <algorithm>

namespace engine {
namespace {

/// The end of a way, given where it starts.
using Goal = std::function<Vec2(Vec2 start)>;

// The added height is a parabola, 0 at both ends and `height` halfway; at a share of 0.25 it is
// three quarters of `height`. With a height of 0 the way is straight.
Tween* travel(float seconds, Goal goal, float height) {
    return make<Tween>(seconds, [goal = std::move(goal), height](Node& node) {
        return [&node, height, from = node.position(), to = goal(node.position())](float share) {
            node.setPosition(lerp(from, to, share) + Vec2{0, 4 * height * share * (1 - share)});
        };
    });
}

Tween* turn(float seconds, std::function<float(float start)> angle) {
    return make<Tween>(seconds, [angle = std::move(angle)](Node& node) {
        // Whole turns are dropped from the starting angle, so that it doesn't grow with every
        // repeat: 725 degrees starts as 5.
        return [&node, from = std::fmod(node.rotation(), 360.0f), by = angle(node.rotation())](float share) {
            node.setRotation(from + by * share);
        };
    });
}

Tween* fadeTo(float seconds, float opacity) {
    return make<Tween>(seconds, [opacity](Node& node) {
        return
            [&node, opacity, from = node.opacity()](float share) { node.setOpacity(std::lerp(from, opacity, share)); };
    });
}

} // namespace

void Tween::start(Node& node) {
    _elapsed = 0;
    _change = _plan ? _plan(node) : nullptr;
}

std::optional<float> Tween::advance(ActionRun&, float seconds) {
    _elapsed += seconds;
    // The tolerance lets the tween end in this step when only a rounding error is missing. The
    // division below happens only while the tween goes on, so a length of 0 is never divided by.
    const bool goesOn = _elapsed + kTimeTolerance < _seconds;
    if (_change)
        _change(goesOn ? ease(_easing, static_cast<float>(_elapsed / _seconds)) : 1);
    if (goesOn)
        return std::nullopt;
    // A tween of 0.5 seconds that gets two steps of 0.3 leaves 0.1. Ending within the tolerance
    // can make the difference slightly negative, hence the lower bound.
    return _seconds > 0 ? std::max(0.0f, static_cast<float>(_elapsed - _seconds)) : seconds;
}

// Without a plan there is no change to call, so only the time passes.
Tween* delay(float seconds) {
    return make<Tween>(seconds, nullptr);
}

Tween* moveTo(float seconds, Vec2 position) {
    return jumpTo(seconds, position, 0);
}

Tween* moveBy(float seconds, Vec2 offset) {
    return jumpBy(seconds, offset, 0);
}

Tween* jumpTo(float seconds, Vec2 position, float height) {
    const auto goal = [position](Vec2) { return position; };
    return travel(seconds, goal, height);
}

Tween* jumpBy(float seconds, Vec2 offset, float height) {
    const auto goal = [offset](Vec2 start) { return start + offset; };
    return travel(seconds, goal, height);
}

Tween* bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 position) {
    return make<Tween>(seconds, [=](Node& node) {
        return [=, &node, from = node.position()](float share) {
            // De Casteljau's construction of a cubic curve: neighbouring points are blended until
            // one is left. At a share of 0.5 the start, the two controls and the end weigh 1/8,
            // 3/8, 3/8 and 1/8.
            const Vec2 middle = lerp(control1, control2, share);
            node.setPosition(lerp(lerp(lerp(from, control1, share), middle, share),
                                  lerp(middle, lerp(control2, position, share), share), share));
        };
    });
}

Tween* scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Tween* scaleTo(float seconds, float x, float y) {
    return make<Tween>(seconds, [x, y](Node& node) {
        return [&node, x, y, from = Vec2{node.scaleX(), node.scaleY()}](float share) {
            node.setScale(std::lerp(from.x, x, share), std::lerp(from.y, y, share));
        };
    });
}

Tween* rotateTo(float seconds, float degrees) {
    // The remainder lies between -180 and 180. From 350 to 10 degrees it is 20, not -340, and the
    // node ends at 370, which looks the same as 10.
    return turn(seconds, [degrees](float start) { return std::remainder(degrees - start, 360.0f); });
}

Tween* rotateBy(float seconds, float degrees) {
    return turn(seconds, [degrees](float) { return degrees; });
}

Tween* fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Tween* fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Tween* animate(const FrameAnimation& animation) {
    const auto count = static_cast<float>(animation.frames.size());
    return make<Tween>(count * animation.secondsPerFrame, [frames = animation.frames, count](Node& node) {
        // `frames` refers to the plan's own copy, which the tween keeps as long as the change, so
        // the animation passed in need not outlive this call.
        return [&frames, count, sprite = dynamic_cast<Sprite*>(&node)](float share) {
            if (sprite && count > 0)
                sprite->setPicture(frames[static_cast<std::size_t>(std::clamp(share * count, 0.0f, count - 1))]);
        };
    });
}

Tween* eased(Easing easing, Tween* tween) {
    tween->setEasing(easing);
    return tween;
}

} // namespace engine
