/*
 * Shares touches between the owner and the sticker itself by status. In kNormal they are passed on
 * as phases and the owner does the moving; in kEditing a drag from outside the circle poses the
 * sticker, while one from inside switches back to kNormal. Later phases measure against the start
 * values saved in onTouchBegan().
 */
#include "GUI/DecorateNode.h"

#include "ScreenMetrics.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kDragThreshold = 5;
constexpr float kSmallest = 0.5f;
constexpr float kLargest = 1.5f;

} // namespace

DecorateNode::DecorateNode(Node* content, Node* frame, float touchRadius)
    : _content(content), _frame(frame), _touchRadius(touchRadius), _baseSize(content->size()) {
    addChild(content);
    addChild(frame);
    pose(0, 1);
    setStatus(kNormal);
    listenForTouches({.swallows = true});
}

void DecorateNode::setStatus(Status status) {
    _status = status;
    _frame->setVisible(status != kNormal);
}

bool DecorateNode::onTouchBegan(const Touch& touch) {
    _bIsMoving = false;
    _startDistance = offsetOf(touch).length();
    _startRotation = getRotation();
    _startScale = getScale();
    _beganInside = _startDistance <= _touchRadius * getScale();
    if (_status == kNormal && _beganInside)
        tell(touch, TouchPhase::Began);
    // While editing, touches anywhere are claimed, as turning starts outside the circle and a tap
    // elsewhere hides the frame.
    return _beganInside || _status != kNormal;
}

void DecorateNode::onTouchMoved(const Touch& touch) {
    const float travelled = distance(touch.start, touch.position);
    const Vec2 offset = offsetOf(touch);
    if (!_bIsMoving && travelled > kDragThreshold * GAME_SCALE_X) {
        _bIsMoving = true;
        logDebug("distance={:f}   ,   distance2={:f} ", travelled, offset.length());
    }
    logDebug("_bIsMoving={:d}", _bIsMoving);
    if (!_bIsMoving)
        return;

    if (_status == kNormal) {
        tell(touch, TouchPhase::Moved);
    } else if (_beganInside) {
        // The owner missed the start of this touch, so it gets a Began now; further moves take the
        // branch above.
        setStatus(kNormal);
        tell(touch, TouchPhase::Began);
    } else {
        // At scale 1, a drag from 100 to 130 away gives 1.3, and 200 away stops at 1.5. The
        // divisor isn't 0, since this touch began outside the circle.
        pose(_startRotation - std::atan2(offset.y, offset.x) / kRadiansPerDegree,
             std::clamp(_startScale * offset.length() / _startDistance, kSmallest, kLargest));
    }
}

void DecorateNode::onTouchEnded(const Touch& touch) {
    _bIsMoving = distance(touch.start, touch.position) > kDragThreshold;
    // Told before the status flips: the other way round, a tap that ends editing would send an
    // Ended without a Began.
    if (_status == kNormal)
        tell(touch, TouchPhase::Ended);
    if (!_bIsMoving)
        setStatus(_status == kNormal ? kEditing : kNormal);
}

Vec2 DecorateNode::offsetOf(const Touch& touch) const {
    return toLocal(touch.position) - size().center();
}

void DecorateNode::pose(float rotation, float scale) {
    setSize({_baseSize.width * scale, _baseSize.height * scale});
    for (Node* part : {_content, _frame}) {
        part->setRotation(rotation);
        part->setScale(scale);
        part->setPosition(size().center());
    }
}

void DecorateNode::tell(const Touch& touch, TouchPhase phase) {
    // Stored first, because the listener reads it through lastTouch().
    _lastTouch = touch;
    if (_listener)
        _listener(this, phase);
}
