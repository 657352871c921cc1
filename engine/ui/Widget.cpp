/*
 * Turns the touches of the input into Began, Moved, Ended and Cancelled events and clicks. A press
 * starts in onTouchBegan() and is closed by lift(), whether by release, cancellation or a drag
 * that an enclosing scroll view takes over. That view hears of the touch before the widget's own
 * handlers do. Cloning and dimming, which reach down to the children, are handled here too.
 */
#include "ui/Widget.h"

#include "gfx/Renderer.h"
#include "scene/Stage.h"
#include "ui/ScrollView.h"

namespace engine {
namespace {

constexpr Color kDimmed{170, 170, 170};

} // namespace

Widget::Widget(const Widget& other)
    : Node(other), _onTouch(other._onTouch), _onClick(other._onClick), _enabled(other._enabled), _bright(other._bright),
      _modal(other._modal) {
    // Calls the setter in place of copying the flag, because the new node has to listen for
    // touches itself. A press in progress is not copied.
    setTouchEnabled(other._touchEnabled);
}

Widget* Widget::clone() const {
    Widget* twin = copy();
    cloneChildrenInto(*twin);
    return twin;
}

void Widget::cloneChildrenInto(Widget& twin) const {
    for (const Node* child : children()) {
        // Children that are not widgets are left out of the copy.
        if (const auto* widget = dynamic_cast<const Widget*>(child))
            twin.addChild(widget->clone());
    }
}

void Widget::setTouchEnabled(bool enabled) {
    _touchEnabled = enabled;
    if (enabled) {
        listenForTouches({.swallows = true});
    } else {
        stopListeningForTouches();
        _pressed = false;
    }
}

bool Widget::contains(Vec2 point) const {
    const auto fromWorld = toWorldTransform().inverse();
    // A transform without an inverse, as at scale 0, contains no point.
    return fromWorld && !size().isEmpty() && Rect::of(size()).contains(fromWorld->apply(point));
}

bool Widget::isEnabledWithAncestors() const {
    for (const Node* node = this; node; node = node->parent()) {
        if (const auto* widget = dynamic_cast<const Widget*>(node); widget && !widget->_enabled)
            return false;
    }
    return true;
}

bool Widget::takesTouchAt(Vec2 point) const {
    if (!_touchEnabled || !isShown() || !isEnabledWithAncestors() || !contains(point))
        return false;
    // A row scrolled out of its list may still contain the point in its own box, so the clipping
    // ancestors must contain it as well.
    for (const Node* node = this; node; node = node->parent()) {
        const auto* widget = dynamic_cast<const Widget*>(node);
        if (widget && widget->clipsChildren() && !widget->contains(point))
            return false;
    }
    return true;
}

// The search begins at the widget itself, so a scroll view touched directly scrolls itself. One
// with its touch off is passed over in favour of the next further out.
ScrollView* Widget::scroller() {
    for (Node* node = this; node; node = node->parent()) {
        auto* widget = dynamic_cast<Widget*>(node);
        if (widget && widget->_touchEnabled && widget->asScrollView())
            return widget->asScrollView();
    }
    return nullptr;
}

bool Widget::onTouchBegan(const Touch& touch) {
    if (!takesTouchAt(touch.position))
        return false;
    // A second finger is swallowed but not followed. Asking the input keeps a press whose touch is
    // gone from blocking new ones.
    if (_pressed && touch.id != _touch.id && stage().input().isTouching(this, _touch.id))
        return true;
    if (ScrollView* view = scroller())
        view->grab(touch, this);
    // Recorded before the report, as the handler may ask for touchStart() or touchPosition().
    _touch = touch;
    _pressed = true;
    _pressedBounds = worldBounds();
    report(TouchPhase::Began);
    return true;
}

void Widget::onTouchMoved(const Touch& touch) {
    // Once the drag belongs to the view, the press ends as cancelled. Further moves of it find
    // _pressed false in lift() and report nothing.
    if (ScrollView* view = scroller(); view && view->drag(touch))
        return lift(touch, false);
    if (_pressed && touch.id == _touch.id) {
        _touch = touch;
        report(TouchPhase::Moved);
    }
}

void Widget::onTouchEnded(const Touch& touch) {
    // The view is told even if it has taken the drag over, for it must lose its holder to begin
    // gliding.
    if (ScrollView* view = scroller())
        view->letGo(touch);
    const bool inside = contains(touch.position) || _pressedBounds.contains(touch.position);
    lift(touch, inside && isEnabledWithAncestors() && !InputRouter::isCovered(*this, touch.start));
}

void Widget::onTouchCancelled(const Touch& touch) {
    if (ScrollView* view = scroller())
        view->letGo(touch);
    lift(touch, false);
}

void Widget::onEnter() {
    Node::onEnter();
    if (_modal && _touchEnabled && isShown())
        stage().input().cancelTouchesBeneath(*this);
}

void Widget::lift(const Touch& touch, bool inside) {
    // The exchange lets a press end once: a release that follows a cancelled press stops here.
    // Another finger's release fails the first test and leaves _pressed as it is.
    if (touch.id != _touch.id || !std::exchange(_pressed, false))
        return;
    _touch = touch;
    report(inside ? TouchPhase::Ended : TouchPhase::Cancelled);
    // Read after the touch handler has run, so a click handler set during Ended is the one called.
    if (const auto handler = inside ? _onClick : nullptr)
        handler(this);
}

void Widget::report(TouchPhase phase) {
    // The copy keeps the function alive while it runs, even if it sets another handler.
    if (const auto handler = _onTouch)
        handler(this, phase);
}

void Widget::drawWithChildren(const Brush& own, const Brush& inherited) {
    // Both brushes are multiplied by this colour, so the dimming reaches the children and adds up
    // with that of a dimmed widget inside.
    const Color light = _bright ? kWhite : kDimmed;
    const auto drawAll = [&] {
        Node::drawWithChildren({own.transform, own.color * light}, {inherited.transform, inherited.color * light});
    };
    if (clipsChildren())
        renderer().clipToRect(own.transform.apply(Rect::of(size())), drawAll);
    else
        drawAll();
}

} // namespace engine
