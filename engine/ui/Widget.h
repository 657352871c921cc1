#pragma once

#include "scene/Node.h"

#include <functional>

namespace engine {

class ScrollView;

/// A node that can be touched. While its touch is on it swallows the touches that begin in its box, unless it is
/// hidden, disabled or clipped away, and follows one finger at a time. A release inside the box is Ended, one outside
/// Cancelled; so is a release after the widget has been disabled, or another has come to lie over it. Hiding it under
/// the finger changes nothing.
class Widget : public Node {
public:
    using TouchHandler = std::function<void(Widget* sender, TouchPhase phase)>;
    using ClickHandler = std::function<void(Widget* sender)>;

    Widget() = default;

    bool isTouchEnabled() const { return _touchEnabled; }
    /// Switching it off in mid-drag ends the drag with no further event.
    void setTouchEnabled(bool enabled);
    /// A disabled widget takes no touch, nor do the widgets below it.
    void setEnabled(bool enabled) { _enabled = enabled; }
    /// A widget that is not bright is drawn dimmed, with its children.
    void setBright(bool bright) { _bright = bright; }
    /// A modal widget stands for all that lies beneath it, as the dimmed window of a pop-up does: when it comes on
    /// the running scene with its touch on, the touches that began beneath it end as cancelled.
    void setModal(bool modal) { _modal = modal; }
    bool isModal() const { return _modal; }

    // Neither switches the touch on. A handler may replace itself.

    void setTouchHandler(TouchHandler handler) { _onTouch = std::move(handler); }
    /// Called after the touch handler has heard Ended.
    void setClickHandler(ClickHandler handler) { _onClick = std::move(handler); }

    /// Where the present or last touch began, and where it is or ended, in world coordinates.
    Vec2 touchStart() const { return _touch.start; }
    Vec2 touchPosition() const { return _touch.position; }

    /// A copy with its handlers and with copies of all the widgets below it.
    Widget* clone() const;

    bool takesTouchAt(Vec2 point) const override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onEnter() override;

protected:
    Widget(const Widget& other);

    /// A copy of this widget alone.
    virtual Widget* copy() const { return copyOf(*this); }
    virtual void cloneChildrenInto(Widget& twin) const;
    virtual bool clipsChildren() const { return false; }
    /// The view that a drag on this widget scrolls, if any.
    virtual ScrollView* asScrollView() { return nullptr; }
    void drawWithChildren(const Brush& own, const Brush& inherited) override;

    template <class T>
    static T* copyOf(const T& widget) {
        struct Copy : T {
            explicit Copy(const T& other) : T(other) {}
        };
        return make<Copy>(widget);
    }

private:
    bool contains(Vec2 point) const;
    bool isEnabledWithAncestors() const;
    ScrollView* scroller();
    void lift(const Touch& touch, bool inside);
    void report(TouchPhase phase);

    TouchHandler _onTouch;
    ClickHandler _onClick;
    Touch _touch;
    /// The box when the touch began: a button that squashes under the finger is still released inside.
    Rect _pressedBounds;
    /// False once a list has taken the drag over, and for a second finger.
    bool _pressed = false;
    bool _touchEnabled = false;
    bool _enabled = true;
    bool _bright = true;
    bool _modal = false;
};

/// Widget::clone() with the type kept.
template <std::derived_from<Widget> T>
T* clone(const T* widget) {
    return static_cast<T*>(widget->clone());
}

} // namespace engine
