#pragma once

#include "core/Color.h"
#include "core/Geometry.h"
#include "core/Object.h"
#include "scene/Action.h"
#include "scene/Input.h"
#include "scene/Timers.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Brush;

/// An element of the scene graph: a box that is placed in its parent, holds its children and runs actions and timers.
/// Its own space starts at the lower left corner of the box. A node that is removed lives to the end of the step, so a
/// callback may remove anything, itself included, and go on.
class Node : public Object, public Counted<Node> {
public:
    Node() = default;
    ~Node() override;

    // Placement

    Vec2 position() const { return _look.position; }
    float x() const { return _look.position.x; }
    float y() const { return _look.position.y; }
    void setPosition(Vec2 position) { _look.position = position; }
    void setX(float x) { _look.position.x = x; }
    void setY(float y) { _look.position.y = y; }

    /// The point of the box, in shares of its size, that lies at the position and about which it turns and scales.
    Vec2 anchor() const { return _look.anchor; }
    void setAnchor(Vec2 anchor) { _look.anchor = anchor; }

    /// Before scaling.
    Size size() const { return _look.size; }
    float width() const { return _look.size.width; }
    float height() const { return _look.size.height; }
    virtual void setSize(Size size) { _look.size = size; }
    Size scaledSize() const { return {width() * scaleX(), height() * scaleY()}; }

    float scaleX() const { return _look.scale.x; }
    float scaleY() const { return _look.scale.y; }
    void setScale(float scale) { _look.scale = {scale, scale}; }
    void setScale(float x, float y) { _look.scale = {x, y}; }
    void setScaleX(float scale) { _look.scale.x = scale; }
    void setScaleY(float scale) { _look.scale.y = scale; }

    /// Degrees, clockwise.
    float rotation() const { return _look.rotation; }
    void setRotation(float degrees) { _look.rotation = degrees; }

    /// Children below 0 are drawn before their parent; equal ones in the order in which they were added.
    int zOrder() const { return _look.zOrder; }
    void setZOrder(int zOrder);

    // Spaces

    Transform toParentTransform() const;
    Transform toWorldTransform() const;
    Vec2 toWorld(Vec2 local) const { return toWorldTransform().apply(local); }
    /// The origin when the node is scaled to nothing.
    Vec2 toLocal(Vec2 world) const;
    /// A world point in the space that this node's position is given in.
    Vec2 toParentSpace(Vec2 world) const { return _parent ? _parent->toLocal(world) : world; }
    Vec2 worldPosition() const { return _parent ? _parent->toWorld(position()) : position(); }
    /// The upright box around the node, in its parent's space and in the world.
    Rect bounds() const { return toParentTransform().apply(Rect::of(size())); }
    Rect worldBounds() const { return toWorldTransform().apply(Rect::of(size())); }

    // Appearance

    bool isVisible() const { return _look.visible; }
    void setVisible(bool visible) { _look.visible = visible; }
    /// Visible, as are all its ancestors, and on the running scene.
    bool isShown() const;

    /// The tint; its alpha is ignored.
    Color color() const { return _look.color.withAlpha(255); }
    void setColor(Color color) { _look.color = color.withAlpha(_look.color.a); }
    /// 0 to 255.
    float opacity() const { return _look.color.a; }
    void setOpacity(float opacity) { _look.color = _look.color.withAlpha(opacity); }
    /// Whether the children take on its tint, and its opacity. Both start on.
    void setCascadeColor(bool cascade) { _look.cascadesColor = cascade; }
    void setCascadeOpacity(bool cascade) { _look.cascadesOpacity = cascade; }

    // What the game notes on a node

    const std::string& name() const { return _notes.name; }
    void setName(std::string name) { _notes.name = std::move(name); }
    int tag() const { return _notes.tag; }
    void setTag(int tag) { _notes.tag = tag; }
    const std::string& positionText() const { return _notes.positionText; }
    void setPositionText(std::string text) { _notes.positionText = std::move(text); }
    int counter() const { return _notes.counter; }
    void setCounter(int value) { _notes.counter = value; }

    // The tree

    Node* parent() const { return _parent; }
    /// In the order in which they were added. Copy the list to add or remove children while walking it.
    const std::vector<RefPtr<Node>>& children() const { return _children; }
    /// A child that has a parent is detached from it first. Null is ignored.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    /// Leaves the parent and stops the actions and timers of the whole subtree. Listeners, skeletons and particles go
    /// on when the node is added again.
    void removeFromParent();
    /// Leaves the parent; actions and timers wait until the node is on the running scene again.
    void detach();
    void removeAllChildren();

    /// Among the direct children; null when there is none.
    Node* childByTag(int tag) const;
    Node* childByName(std::string_view name) const;
    /// This node or the first below it of that name, depth first; null when there is none.
    Node* search(std::string_view name);
    /// As search(), but never null: if the name is missing or of another type, an error is logged and the answer is a
    /// stand-in that is part of no scene.
    template <std::derived_from<Node> T = Node>
    T* find(std::string_view name) {
        if (T* found = dynamic_cast<T*>(search(name)))
            return found;
        return static_cast<T*>(standIn(name, []() -> Node* { return make<T>(); }));
    }
    /// Marks a node that replaces a missing one, so that searches below it log no further errors.
    void markAsStandIn() { _notes.isStandIn = true; }
    bool isStandIn() const { return _notes.isStandIn; }

    // Time: actions and timers advance while the node is on the running scene and not paused.

    void runAction(const ActionPtr& action, int tag = 0);
    void stopAction(int tag);
    void stopAllActions();
    bool hasAction(int tag) const;
    bool hasActions() const { return !_actions.empty(); }
    Timers& timers() { return _timers; }
    /// Holds the node's own actions, timers and playback; not its children's, and not its listeners.
    void pause() { _paused = true; }
    void resume() { _paused = false; }
    bool isPaused() const { return _paused; }
    bool isRunning() const { return _running; }

    // Input: a listener hears while it is on the running scene, visible or not.

    void listenForTouches(TouchListening how = {}) { _touchListening = how; }
    /// A touch that it has claimed ends with no further event.
    void stopListeningForTouches();
    void setListensForKeys(bool listens) { _listensForKeys = listens; }

    /// Whether a touch at this world point would be swallowed, if nothing lay above.
    virtual bool takesTouchAt(Vec2) const { return false; }
    /// Answers whether the node claims the touch; only then does it hear the rest of it.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}
    virtual void onKeyReleased(KeyEvent&) {}

    /// Called when the node has come onto the running scene, after its children.
    virtual void onEnter() {}
    /// Follows onEnter(), at once or when the scene has faded in.
    virtual void onEnterTransitionDidFinish() {}
    virtual void onExit() {}

    /// Draws the node and its children within the parent's transform and colour.
    void render(const Brush& parent);

protected:
    /// Copies looks and notes; no children, actions, timers or listeners.
    Node(const Node& other) : Object(other), Counted(other), _look(other._look), _notes(other._notes) {}

    /// Draws the node's own picture.
    virtual void draw(const Brush&) {}
    /// Draws the children behind, the node and the children in front. A node that clips wraps this.
    virtual void drawWithChildren(const Brush& own, const Brush& inherited);
    /// Advances what the node plays by itself, once a step, after setPlaysBack().
    virtual void playBack(float /*seconds*/) {}
    void setPlaysBack() { _playsBack = true; }
    /// A layer is placed by its corner although it scales about its anchor.
    void setPlacedByCorner() { _look.placedByCorner = true; }

private:
    friend class Stage;
    friend class InputRouter;

    struct Look {
        Vec2 position;
        Vec2 anchor;
        Size size;
        Vec2 scale{1, 1};
        float rotation = 0;
        int zOrder = 0;
        Color color;
        bool visible = true;
        bool cascadesColor = true;
        bool cascadesOpacity = true;
        bool placedByCorner = false;
    };
    struct Notes {
        std::string name;
        std::string positionText;
        int tag = 0;
        int counter = 0;
        bool isStandIn = false;
    };
    struct RunningAction;
    using StandInMaker = Node* (*)();

    Node* standIn(std::string_view name, StandInMaker maker);
    const std::vector<Node*>& drawOrder();
    void enter();
    void finishEntering();
    void exit();
    void cleanUp();
    void advance(float seconds);
    template <class Predicate>
    void stopActionsIf(Predicate predicate);

    Look _look;
    Notes _notes;
    Node* _parent = nullptr;
    std::vector<RefPtr<Node>> _children;
    /// Empty when it has to be sorted anew.
    std::vector<Node*> _drawOrder;
    std::map<std::pair<std::string, StandInMaker>, RefPtr<Node>> _standIns;
    std::vector<std::shared_ptr<RunningAction>> _actions;
    Timers _timers;
    std::optional<TouchListening> _touchListening;
    bool _listensForKeys = false;
    bool _running = false;
    bool _entered = false;
    bool _paused = false;
    bool _playsBack = false;
};

} // namespace engine
