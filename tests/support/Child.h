#pragma once

#include "Engine.h"
#include "support/Device.h"

/// What a child points at: a world point, the middle of a node, or the middle of the topmost shown node of a name.
/// "Panel_Item2/Img_Icon" is the second name below the first.
class Spot {
public:
    Spot(engine::Vec2 point) : _point(point) {}
    Spot(float x, float y) : _point{x, y} {}
    Spot(engine::Node* node) : _node(node), _isNode(true) {}
    Spot(const char* name) : _name(name) {}
    Spot(std::string name) : _name(std::move(name)) {}

    /// Null for a point, and for a name that is not on screen.
    engine::Node* node() const;
    std::optional<engine::Vec2> point() const;
    std::string describe() const;

private:
    engine::Vec2 _point;
    engine::RefPtr<engine::Node> _node;
    bool _isNode = false;
    std::string _name;
};

/// A player who looks at the screen and acts only by touch. Pointing at something that is not shown fails the test, as
/// does pressing a widget that a finger can't reach because it is covered, switched off or off the screen.
class Child {
public:
    explicit Child(Device& device) : _device(device) {}

    Device& device() { return _device; }

    // Looking

    /// The topmost shown node of that name, or null.
    template <class T = engine::Node>
    static T* look(const std::string& name) {
        return dynamic_cast<T*>(Spot(name).node());
    }
    static bool sees(const std::string& name) { return look(name) != nullptr; }
    /// Every shown node of a class, from the top down.
    template <class T>
    static std::vector<T*> lookForAll() {
        std::vector<T*> found;
        for (engine::Node* node : shownNodes()) {
            if (T* match = dynamic_cast<T*>(node))
                found.push_back(match);
        }
        return found;
    }
    /// The topmost of them, or null.
    template <class T>
    static T* lookFor() {
        const auto all = lookForAll<T>();
        return all.empty() ? nullptr : all.front();
    }
    /// The widget that a finger would come down on, or null.
    static engine::Widget* widgetAt(engine::Vec2 point);
    /// Whether a finger can come down on this widget now.
    static bool canTouch(const Spot& spot);
    /// From the top down.
    static std::vector<engine::Node*> shownNodes();

    // Acting. Each takes a few steps of time.

    void tap(const Spot& spot);
    /// Waits until the widget can be touched, then taps it.
    void tapWhenReady(const Spot& spot, float timeout = 15);
    /// Taps it if it can be touched now, and tells whether it did.
    bool tryTap(const Spot& spot);
    /// Presses, moves and releases.
    void drag(const Spot& from, const Spot& to, float pointsPerSecond = kDragSpeed);

    /// A widget is pressed at its middle or, if that is covered, wherever else it can be reached.
    void press(const Spot& spot, int finger = 0);
    /// One move event a step, along a straight line.
    void moveTo(const Spot& spot, float pointsPerSecond = kDragSpeed, int finger = 0);
    void release(int finger = 0);
    void pressBack();

    void wait(float seconds) { _device.wait(seconds); }
    /// Fails the test and answers false when the time runs out first.
    bool waitUntil(const std::function<bool()>& condition, float timeout = 15, const std::string& what = "a condition");
    bool waitToSee(const std::string& name, float timeout = 15);

    static constexpr float kDragSpeed = 600;

private:
    static std::optional<engine::Vec2> reachablePoint(const Spot& spot);

    Device& _device;
    std::map<int, engine::Vec2> _fingers;
};
