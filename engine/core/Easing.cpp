/*
 * Turns a share of elapsed time into a share of movement. ease() settles both ends before it picks
 * a curve, so a curve that only comes close, such as ExpoOut with 1 - 1/1024 at the end, still
 * finishes on exactly 1.
 */
#include "core/Easing.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float backOut(float t) {
    constexpr float kOvershoot = 1.7f;
    const float left = t - 1;
    // Runs past the target and returns: at t = 0.5, left is -0.5 and the result 1.0875.
    return 1 + left * left * ((kOvershoot + 1) * left + kOvershoot);
}

float bounceOut(float t) {
    return 1 - std::abs(std::cos(t * t * 3.5f * kPi)) * (1 - t) * (1 - t);
}

float elasticOut(float t) {
    constexpr float kPeriod = 0.3f;
    return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / kPeriod);
}

} // namespace

float ease(Easing easing, float share) {
    if (share <= 0)
        return 0;
    if (share >= 1)
        return 1;
    switch (easing) {
    case Easing::Linear: break;
    // The jump to 1 comes from the check above.
    case Easing::Step: return 0;
    case Easing::In: return share * share;
    case Easing::Out: return share * (2 - share);
    case Easing::InOut: return (1 - std::cos(share * kPi)) / 2;
    case Easing::BackOut: return backOut(share);
    case Easing::BounceOut: return bounceOut(share);
    case Easing::ElasticIn: return 1 - elasticOut(1 - share);
    case Easing::ElasticOut: return elasticOut(share);
    case Easing::ExpoIn: return std::exp2(10 * (share - 1));
    case Easing::ExpoOut: return 1 - std::exp2(-10 * share);
    }
    return share;
}

} // namespace engine
