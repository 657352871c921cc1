/*
 * Moves the basket by its arrows or by dragging, and measures how far it may go. Both inputs set
 * moveDirection from a timer that runs every frame while the touch lasts, and both end in
 * onTouchTick, which takes the step. The band measured at the start limits the basket, and a
 * second band derived from it tells the falling items where they can be caught.
 */
#include "GUI/hall/MatchGameForm.h"
#include "services/GTools.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr auto kArrowTimer = "arrow";
constexpr auto kDragTimer = "drag";

/// Points a frame. The basket rests once it is this near the finger.
constexpr float kBasketStep = 20;

} // namespace

void MatchGameForm::createBasket() {
    _basket = find<Widget>("Img_Basket");
    _catchZone = _basket->find("Panel_Basket");
    _basket->setTouchEnabled(true);
    _basket->setTouchHandler([this](Widget* basket, TouchPhase phase) { onTouchBasketCallback(basket, phase); });

    for (const Direction direction : {kLeft, kRight}) {
        auto* arrow = find<Widget>(direction == kLeft ? "Img_Arrow_Left" : "Img_Arrow_Right");
        GTools::autoLayoutNode(arrow, direction == kLeft ? AUTO_LAYOUT_LEFT : AUTO_LAYOUT_RIGHT, AUTO_LAYOUT_BOTTOM);
        // The tag carries the direction, which onTouchArrowCallback casts back.
        arrow->setTag(direction);
        arrow->setTouchEnabled(true);
        arrow->setTouchHandler([this](Widget* sender, TouchPhase phase) { onTouchArrowCallback(sender, phase); });
    }
    // Comes last because it reads the arrows' places, which the layout calls above have just
    // changed.
    measureBasketBand();
}

void MatchGameForm::measureBasketBand() {
    // A basket that the layout lacks stands nowhere, and has no band to keep to.
    if (_basket->isStandIn())
        return;
    // The basket stands as low as the arrows, so it keeps between them.
    const Rect basket = _basket->worldBounds();
    const float x = _basket->worldPosition().x;
    const Node* parent = _basket->parent();
    // Keeps the basket's edges, not its position, clear of the arrows. If it spans 300 to 400 with
    // its position at 350, and the left arrow ends at 100, the lowest position is 150.
    const float left = find("Img_Arrow_Left")->worldBounds().right() + (x - basket.x);
    const float right = find("Img_Arrow_Right")->worldBounds().x - (basket.right() - x);
    _basketBand = {parent->toLocal({left, 0}).x, parent->toLocal({right, 0}).x};
    const Rect zone = _catchZone->worldBounds();
    // Widens the band by the reach of the catch zone to either side of the basket's position. A
    // zone from 320 to 380 around 350 adds 30 at each end.
    _catchBand = {_basketBand.first + (zone.x - x), _basketBand.second + (zone.right() - x)};
}

// Movement is ignored, so the basket keeps going while the finger slides; lifting or cancelling
// stops it.
void MatchGameForm::onTouchArrowCallback(Widget* arrow, TouchPhase phase) {
    if (gameState != State::Playing || phase == TouchPhase::Moved)
        return;
    if (phase == TouchPhase::Began) {
        moveDirection = static_cast<Direction>(arrow->tag());
        timers().everyFrame(kArrowTimer, [this] { onTouchTick(); });
    } else {
        moveDirection = kStill;
        timers().cancel(kArrowTimer);
    }
}

// Only stores the finger's place. The timer does the moving, so the basket keeps approaching a
// finger that rests.
void MatchGameForm::onTouchBasketCallback(Widget* basket, TouchPhase phase) {
    touchPoint = basket->touchPosition();
    if (phase == TouchPhase::Began)
        timers().everyFrame(kDragTimer, [this] { onTouchBasketTick(); });
    else if (phase != TouchPhase::Moved)
        timers().cancel(kDragTimer);
}

void MatchGameForm::onTouchBasketTick() {
    moveDirection = checkTouchMoveDirection(touchPoint);
    onTouchTick();
}

MatchGameForm::Direction MatchGameForm::checkTouchMoveDirection(Vec2 point) const {
    const float offset = point.x - GTools::toWorldPoint(_basket).x;
    // The tolerance equals one step, so the basket cannot swing to and fro around the finger. From
    // 45 away it steps to 25, then to 5, and rests.
    if (std::abs(offset) <= kBasketStep)
        return kStill;
    return offset < 0 ? kLeft : kRight;
}

void MatchGameForm::onTouchTick() {
    // A drag can begin during the countdown, so the state is checked here as well.
    if (gameState != State::Playing || moveDirection == kStill)
        return;
    const float step = moveDirection == kLeft ? -kBasketStep : kBasketStep;
    _basket->setX(std::clamp(_basket->x() + step, _basketBand.first, _basketBand.second));
}
