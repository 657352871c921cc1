/*
 * Moves a content panel up and down behind a clipped box. Widgets inside pass their touches to
 * grab(), drag() and letGo(); playBack() measures the speed during a drag and lets the content
 * glide or spring back once nobody holds it. Both ways of moving go through setOffset(), which
 * turns the offset into the content's position.
 */
#include "ui/ScrollView.h"

#include "scene/Stage.h"

#include <algorithm>

namespace engine {
namespace {

/// A small child's tap wobbles by about this much.
constexpr float kDragFrom = 16;
/// How much of the finger's way the content follows beyond an end.
constexpr float kGiveBeyondEnd = 0.4f;
/// Shares lost in a second: of a glide's speed, inside and beyond an end, and of the way back to that end.
constexpr float kFriction = 4;
constexpr float kFrictionBeyondEnd = 30;
constexpr float kSpring = 12;
constexpr float kRestingSpeed = 10;

} // namespace

ScrollView::ScrollView() : _content(make<Panel>()) {
    addChild(_content);
    setClipsChildren(true);
    setTouchEnabled(true);
    setPlaysBack();
}

// The content is cloned here and the copy's pointer set to it. Holder, finger and speed are not
// taken over, so the copy starts at rest at the same offset.
ScrollView::ScrollView(const ScrollView& other)
    : Panel(other), _content(engine::clone(other._content)), _onScroll(other._onScroll), _offset(other._offset) {
    addChild(_content);
    setPlaysBack();
}

void ScrollView::cloneChildrenInto(Widget&) const {
    // The copy has cloned the content already.
}

void ScrollView::setSize(Size size) {
    Panel::setSize(size);
    // The height is unchanged, but the call gives the content the new width and brings the offset
    // back into the new range.
    setContentHeight(_content->height());
}

void ScrollView::setContentHeight(float height) {
    _content->setSize({width(), height});
    setOffset(std::clamp(_offset, 0.0f, scrollRange()));
}

float ScrollView::scrollRange() const {
    return std::max(0.0f, _content->height() - height());
}

// Negative above the top, positive below the bottom, 0 between: with a range of 300, offset 320
// gives 20 and offset -5 gives -5.
float ScrollView::overshoot() const {
    return _offset - std::clamp(_offset, 0.0f, scrollRange());
}

void ScrollView::setOffset(float offset) {
    _offset = offset;
    // A view 200 high with content of 500 puts the content at -300 for offset 0, where the tops
    // meet, and at 0 for offset 300, where the bottoms do.
    _content->setY(height() - _content->height() + offset);
}

void ScrollView::jumpToPercent(float percent) {
    _speed = 0;
    setOffset(percent > 0 ? scrollRange() * std::min(percent, 100.0f) / 100 : 0);
}

bool ScrollView::isHeld() const {
    return _holder && stage().input().isTouching(_holder, _finger);
}

void ScrollView::grab(const Touch& touch, Widget* holder) {
    // While one finger holds the view, a second cannot take it over.
    if (isHeld() && touch.id != _finger)
        return;
    _holder = holder;
    _finger = touch.id;
    _fingerY = toLocal(touch.position).y;
    _dragging = false;
    _speed = 0;
}

bool ScrollView::drag(const Touch& touch) {
    if (!isHeld() || touch.id != _finger || scrollRange() <= 0)
        return false;
    const float y = toLocal(touch.position).y;
    // _fingerY stays where the touch began until the threshold is passed, so the first real step
    // makes up the whole way.
    if (!_dragging && std::abs(y - _fingerY) < kDragFrom)
        return false;
    _dragging = true;
    setOffset(_offset + (y - std::exchange(_fingerY, y)) * (overshoot() == 0 ? 1 : kGiveBeyondEnd));
    reportMove();
    return true;
}

void ScrollView::letGo(const Touch& touch) {
    if (touch.id == _finger)
        _holder = nullptr;
}

void ScrollView::playBack(float seconds) {
    if (!isHeld())
        glide(seconds);
    else if (_dragging)
        _speed = std::lerp(_speed, (_offset - _offsetAtLastStep) / seconds, 0.5f);
    // Kept up during a glide as well, so that the next drag measures the way of a single step.
    _offsetAtLastStep = _offset;
}

void ScrollView::glide(float seconds) {
    if (const float beyond = overshoot(); beyond != 0) {
        _speed *= 1 - kFrictionBeyondEnd * seconds;
        // The last half point is taken in one go, as a share of the rest would approach the end
        // without reaching it.
        const float back = std::abs(beyond) < 0.5f ? beyond : beyond * kSpring * seconds;
        // Speed counts here just while it leads further out; the way back is left to the spring.
        // At 1/60 s a step halves the speed and takes back a fifth of the overshoot.
        const bool goesOut = _speed * beyond > 0 && std::abs(_speed) > kRestingSpeed;
        _speed = goesOut ? _speed : 0;
        setOffset(_offset - back + _speed * seconds);
    } else if (std::abs(_speed) > kRestingSpeed) {
        _speed *= 1 - kFriction * seconds;
        setOffset(_offset + _speed * seconds);
        // This step may have crossed an end, in which case a bounce is reported; the way back
        // reports nothing.
        reportMove();
    }
}

void ScrollView::reportMove() const {
    const auto handler = _onScroll;
    if (!handler)
        return;
    if (overshoot() == 0)
        handler(ScrollEvent::Scrolling);
    else
        handler(overshoot() < 0 ? ScrollEvent::BouncedAtTop : ScrollEvent::BouncedAtBottom);
}

} // namespace engine
