/*
 * Keeps the scene graph: how nodes are placed, linked, entered, left and drawn. A parent holds
 * references to its children, but the pointer back up is a plain one and has to be cleared when
 * the link ends. Adding a child below a running node enters it at once, and detaching runs the
 * exit hooks before the link is cut. The sorted drawing order is a cache, emptied when children or
 * their z-orders change and rebuilt on the next use.
 */
#include "scene/Node.h"

#include "core/Log.h"
#include "core/Notifications.h"
#include "gfx/Renderer.h"
#include "scene/Stage.h"

#include <algorithm>

namespace engine {

Node::~Node() {
    stopAllActions();
    // A child that is referenced elsewhere outlives this node and must not keep a pointer to it.
    for (Node* child : _children)
        child->_parent = nullptr;
    if (Notifications::exists())
        notifications().removeAll(this);
}

// Spaces

Transform Node::toParentTransform() const {
    // Placed by its corner, a box of 800 by 600 with anchor (0.5, 0.5) at position (0, 0) has its
    // pivot (400, 300) put at (400, 300), so unscaled it starts at the origin.
    const Vec2 pivot = size().at(anchor());
    return Transform::of(_look.placedByCorner ? position() + pivot : position(), rotation(), _look.scale, pivot);
}

Transform Node::toWorldTransform() const {
    return _parent ? _parent->toWorldTransform() * toParentTransform() : toParentTransform();
}

Vec2 Node::toLocal(Vec2 world) const {
    const auto fromWorld = toWorldTransform().inverse();
    return fromWorld ? fromWorld->apply(world) : Vec2();
}

bool Node::isShown() const {
    return _running && isVisible() && (!_parent || _parent->isShown());
}

// The tree

void Node::addChild(Node* child, int zOrder) {
    // Set first, so that the child already has its place in the order when its onEnter() runs.
    if (child)
        child->setZOrder(zOrder);
    addChild(child);
}

void Node::addChild(Node* child) {
    if (!child)
        return;
    // The walk starts at this node itself, so adding a node to itself is refused too. A cycle
    // would make the recursive walks over the tree endless.
    for (const Node* ancestor = this; ancestor; ancestor = ancestor->_parent) {
        if (ancestor == child)
            return logError("\"{}\" can't be added below itself", child->name());
    }
    // This also applies to a child that is already here, which thereby moves to the end of the
    // list.
    child->detach();
    child->_parent = this;
    _children.emplace_back(child);
    _drawOrder.clear();
    if (_running)
        child->enter();
    // While the scene is still fading in this is false, and the child is finished later, together
    // with its parent.
    if (_entered)
        child->finishEntering();
}

void Node::detach() {
    if (!_parent)
        return;
    // The parent's reference may be the last one. This extra one is given back when the pool is
    // drained at the end of the step, so the code below and the callers can go on using the node.
    retain();
    autorelease();
    exit();
    // A hook run by exit() may have detached the node already; then there is no link left to cut.
    if (Node* parent = std::exchange(_parent, nullptr)) {
        std::erase(parent->_children, this);
        parent->_drawOrder.clear();
    }
}

void Node::removeFromParent() {
    detach();
    cleanUp();
}

void Node::removeAllChildren() {
    for (Node* child : std::vector(_children))
        child->removeFromParent();
}

Node* Node::childByTag(int tag) const {
    const auto found = std::ranges::find_if(_children, [&](const Node* child) { return child->tag() == tag; });
    return found == _children.end() ? nullptr : found->get();
}

Node* Node::childByName(std::string_view name) const {
    const auto found = std::ranges::find_if(_children, [&](const Node* child) { return child->name() == name; });
    return found == _children.end() ? nullptr : found->get();
}

Node* Node::search(std::string_view name) {
    if (_notes.name == name)
        return this;
    for (Node* child : _children) {
        if (Node* found = child->search(name))
            return found;
    }
    return nullptr;
}

Node* Node::standIn(std::string_view name, StandInMaker maker) {
    RefPtr<Node>& node = _standIns[{std::string(name), maker}];
    if (!node) {
        if (!isStandIn())
            logError("\"{}\" is {} below \"{}\"", name, search(name) ? "of another type" : "missing", _notes.name);
        node = maker();
        node->markAsStandIn();
    }
    return node;
}

// Entering and leaving. Any hook may change the tree, hence the copies and the second looks.

void Node::enter() {
    if (std::exchange(_running, true))
        return;
    for (Node* child : std::vector(_children)) {
        // The hook of an earlier child may have taken this node off the scene or moved this child
        // elsewhere.
        if (_running && child->_parent == this)
            child->enter();
    }
    if (_running)
        onEnter();
}

void Node::finishEntering() {
    // The flag is set before the hooks run, so a child that one of them adds here is finished by
    // addChild().
    if (!_running || std::exchange(_entered, true))
        return;
    for (Node* child : std::vector(_children))
        child->finishEntering();
    if (_running)
        onEnterTransitionDidFinish();
}

void Node::exit() {
    if (!std::exchange(_running, false))
        return;
    _entered = false;
    stage().input().forget(*this);
    for (Node* child : std::vector(_children)) {
        if (child->_parent == this)
            child->exit();
    }
    onExit();
}

void Node::cleanUp() {
    stopAllActions();
    _timers.cancelAll();
    for (Node* child : _children)
        child->cleanUp();
}

void Node::stopListeningForTouches() {
    _touchListening.reset();
    if (_running)
        stage().input().forget(*this);
}

// Drawing

void Node::setZOrder(int zOrder) {
    if (std::exchange(_look.zOrder, zOrder) != zOrder && _parent)
        _parent->_drawOrder.clear();
}

const std::vector<Node*>& Node::drawOrder() {
    if (_drawOrder.empty()) {
        _drawOrder.assign(_children.begin(), _children.end());
        // Stable, so that equal ones keep the order of adding: children added with 1, 0, 1 are
        // drawn second, first, third.
        std::ranges::stable_sort(_drawOrder, {}, &Node::zOrder);
    }
    return _drawOrder;
}

void Node::render(const Brush& parent) {
    if (!isVisible())
        return;
    const Brush own{parent.transform * toParentTransform(), parent.color * _look.color};
    // The flags affect only what is handed down, not the node's own picture. Switched off, they
    // also cut off what the ancestors passed on: the children start again from white, or from full
    // opacity.
    const Color tint = _look.cascadesColor ? own.color : kWhite;
    drawWithChildren(own, {own.transform, tint.withAlpha(_look.cascadesOpacity ? own.color.a : 255)});
}

void Node::drawWithChildren(const Brush& own, const Brush& inherited) {
    const auto& order = drawOrder();
    auto child = order.begin();
    for (; child != order.end() && (*child)->zOrder() < 0; ++child)
        (*child)->render(inherited);
    draw(own);
    for (; child != order.end(); ++child)
        (*child)->render(inherited);
}

} // namespace engine
