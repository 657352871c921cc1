/*
 * Keeps what depends on a mouse's kind in one fixed table, from which its movements, pace, stars
 * and penalty are read.
 */
#include "hitmouse/Mouse.h"

#include <array>

using namespace engine;

namespace {

constexpr Size kHitBox{160, 100};

// Indexed by MOUSE, so the rows must keep the enum's order.
constexpr std::array<MouseData, 3> kKinds{{
    {6, 7, 6.0f, 1, 2, "ani_suzi_2s.png"},
    {2, 3, 3.0f, 2, 5, "ani_suzi_5s.png"},
    {4, 5, 1.5f, 3, 10, "ani_suzi_10s.png"},
}};

} // namespace

const MouseData& Mouse::data() const {
    return kKinds[mouse];
}

void Mouse::playDieAnimation(std::function<void()> onComplete) {
    playMovement(data().dieMovement, {.onComplete = std::move(onComplete)});
}

Rect Mouse::collisionRect() const {
    return Rect::around(position(), kHitBox);
}
