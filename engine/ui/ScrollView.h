#pragma once

#include "ui/Panel.h"

namespace engine {

enum class ScrollEvent { Scrolling, BouncedAtTop, BouncedAtBottom };

/// A window onto taller content, which a drag moves up and down, also one that begins on a widget inside: that widget's
/// touch is then cancelled. It glides on when let go and bounces at its ends. With its touch off it does not scroll.
class ScrollView : public Panel {
public:
    ScrollView();

    /// The parent of what scrolls. Its top edge meets the view's at offset 0.
    Panel* content() const { return _content; }

    /// How far the content can move, and how far it has moved from its top, in points.
    float scrollRange() const;
    float scrollOffset() const { return _offset; }
    /// 0 is the top, 100 the bottom. Stops any glide and reports nothing.
    void jumpToPercent(float percent);
    void setScrollHandler(std::function<void(ScrollEvent)> handler) { _onScroll = std::move(handler); }

    void setSize(Size size) override;

protected:
    ScrollView(const ScrollView& other);

    Widget* copy() const override { return copyOf(*this); }
    void cloneChildrenInto(Widget& twin) const override;
    ScrollView* asScrollView() override { return this; }
    void playBack(float seconds) override;
    void setContentHeight(float height);

private:
    friend class Widget;

    void grab(const Touch& touch, Widget* holder);
    /// Answers whether the touch has become a drag of the view.
    bool drag(const Touch& touch);
    void letGo(const Touch& touch);
    bool isHeld() const;
    void glide(float seconds);
    float overshoot() const;
    void setOffset(float offset);
    void reportMove() const;

    Panel* _content;
    std::function<void(ScrollEvent)> _onScroll;
    float _offset = 0;
    float _speed = 0;
    /// The finger that holds the view, and the widget that it came down on, which is only ever compared.
    long _finger = 0;
    const Node* _holder = nullptr;
    float _fingerY = 0;
    float _offsetAtLastStep = 0;
    bool _dragging = false;
};

} // namespace engine
