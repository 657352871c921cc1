#pragma once

#include "GUI/WidgetHelpers.h"

/// The pencil or the scissors of the cutting table. A tool is first dragged out of its box on to a dot; from then on
/// it rests on the cloth and is picked up there. Its position is its point, and its size is only how far that point
/// keeps from the finger: it is picked up by its grip, which is far larger.
class HandTool : private WidgetHelpers {
public:
    using Handler = std::function<void(engine::TouchPhase)>;

    /// Finds the widgets of the tool of that number, and leaves it in its closed box.
    void setUp(engine::Node* root, int number, Handler onBoxTouch, Handler onGripTouch);

    engine::Widget* widget() const { return _tool; }
    engine::Vec2 boxPoint() const { return worldCenter(_box); }
    /// Whether it has left its box for good.
    bool isPlaced() const { return _placed; }

    // Out of the box

    void openBox();
    void takeOut();
    /// Back into the box, and then `then`, unless it is taken out again on the way.
    void putBack(Callback then);
    bool pointsAt(const engine::Node* pot) const;
    /// Ends the drag out of the box.
    void placeOn(const engine::Node* pot);

    // On the cloth

    void pickUp();
    /// Keeps the point up and to the left of the finger, by this share of the tool's size.
    void followFinger(float lead);
    bool touches(const engine::Node* pot) const;
    /// Makes the pot its home.
    void restOn(const engine::Node* pot);
    void flyHome();
    void showSparkles(bool shown) { _sparkles->setVisible(shown); }
    /// Switching it off ends a drag.
    void setGripEnabled(bool enabled) { _grip->setTouchEnabled(enabled); }
    void disableGripFor(float seconds) { delayEnableWidget(_grip, seconds); }
    void putAway();

private:
    engine::Widget* _box = nullptr;
    engine::Node* _icon = nullptr;
    engine::Widget* _tool = nullptr;
    engine::Widget* _grip = nullptr;
    engine::Node* _reach = nullptr;
    engine::Node* _sparkles = nullptr;
    bool _placed = false;
};
