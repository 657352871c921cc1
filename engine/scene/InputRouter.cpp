/*
 * Turns touch and key events into calls on the nodes of a scene. A new touch or a released key
 * takes a fresh top-down list of listeners, while the rest of a touch goes by finger id to the
 * claims made at its start. Handlers may change the tree or the claims, so the loops walk copies
 * that hold references and look at the live state again before they call a node.
 */
#include "scene/InputRouter.h"

#include <algorithm>

namespace engine {

// Runs through the drawing order backwards: children at 0 and above from last to first, then the
// node, then the negative ones. With children at -1, 0 and 2 the list reads 2, 0, the node, -1.
void InputRouter::collectTopDown(Node& node, std::vector<RefPtr<Node>>& listeners) {
    const auto& order = node.drawOrder();
    auto child = order.rbegin();
    for (; child != order.rend() && (*child)->zOrder() >= 0; ++child)
        collectTopDown(**child, listeners);
    if (node._touchListening || node._listensForKeys)
        listeners.emplace_back(&node);
    for (; child != order.rend(); ++child)
        collectTopDown(**child, listeners);
}

Node& InputRouter::rootOf(Node& node) {
    Node* root = &node;
    while (root->parent())
        root = root->parent();
    return *root;
}

void InputRouter::touch(Node& scene, TouchPhase phase, long id, Vec2 position) {
    if (phase != TouchPhase::Began)
        return follow(phase, id, position);
    // The window system may have lost this finger's last release.
    follow(TouchPhase::Cancelled, id, std::nullopt);
    // The point goes in twice, as the start and as the current position. follow() changes only the
    // latter, so cancelTouchesBeneath() can still test where the touch began.
    begin(scene, {id, position, position});
}

void InputRouter::begin(Node& scene, const Touch& touch) {
    std::vector<RefPtr<Node>> listeners;
    collectTopDown(scene, listeners);
    for (Node* node : listeners) {
        if (!node->isRunning() || !node->_touchListening)
            continue;
        // Read before the handler runs, since a call of stopListeningForTouches() in there empties
        // the optional.
        const bool swallows = node->_touchListening->swallows;
        // Claimed beforehand, so that a node which stops listening in its handler is forgotten like any other.
        const auto claim = _claims.emplace_back(std::make_shared<Claim>(Claim{touch, node}));
        // A refusal takes out just this claim. One that is kept without swallowing lets the nodes
        // below claim the same finger too.
        if (!node->onTouchBegan(touch))
            std::erase(_claims, claim);
        else if (swallows)
            return;
    }
}

void InputRouter::follow(TouchPhase phase, long id, std::optional<Vec2> position) {
    for (const auto& claim : std::vector(_claims)) {
        // The copy may hold claims that an earlier handler has ended meanwhile, so each is looked
        // up in the live list first.
        if (claim->touch.id != id || std::ranges::find(_claims, claim) == _claims.end())
            continue;
        claim->touch.position = position.value_or(claim->touch.position);
        if (phase == TouchPhase::Moved) {
            claim->node->onTouchMoved(claim->touch);
            continue;
        }
        // Erased before the handler runs, so that a cancel from within it finds nothing to end a
        // second time. The copy keeps the claim alive for the call.
        std::erase(_claims, claim);
        if (phase == TouchPhase::Ended)
            claim->node->onTouchEnded(claim->touch);
        else
            claim->node->onTouchCancelled(claim->touch);
    }
}

void InputRouter::cancelTouches() {
    while (!_claims.empty())
        follow(TouchPhase::Cancelled, _claims.front()->touch.id, std::nullopt);
}

void InputRouter::cancelTouchesBeneath(Node& cover) {
    std::vector<RefPtr<Node>> listeners;
    collectTopDown(rootOf(cover), listeners);
    const auto own = std::ranges::find(listeners, &cover, &RefPtr<Node>::get);
    // Begins after the cover's own entry. A cover that isn't listening is not in the list, which
    // leaves the range empty and cancels nothing.
    const std::vector beneath(own == listeners.end() ? own : std::next(own), listeners.end());
    for (const auto& claim : std::vector(_claims)) {
        const bool isBeneath = std::ranges::find(beneath, claim->node) != beneath.end();
        // A handler may have ended it meanwhile.
        if (isBeneath && cover.takesTouchAt(claim->touch.start) && std::erase(_claims, claim))
            claim->node->onTouchCancelled(claim->touch);
    }
}

void InputRouter::forget(const Node& node) {
    std::erase_if(_claims, [&](const auto& claim) { return claim->node == &node; });
}

bool InputRouter::isTouching(const Node* node, long id) const {
    return std::ranges::any_of(_claims,
                               [&](const auto& claim) { return claim->node == node && claim->touch.id == id; });
}

bool InputRouter::isCovered(Node& node, Vec2 point) {
    std::vector<RefPtr<Node>> listeners;
    collectTopDown(rootOf(node), listeners);
    const auto own = std::ranges::find(listeners, &node, &RefPtr<Node>::get);
    // Only the entries before the node's own lie above it; if the node isn't listening, that is
    // the whole list.
    return std::any_of(listeners.begin(), own, [&](const Node* above) { return above->takesTouchAt(point); });
}

void InputRouter::keyReleased(Node& scene, Key key) {
    std::vector<RefPtr<Node>> listeners;
    collectTopDown(scene, listeners);
    // One event is shared by the whole walk, so a handler that sets its stopped flag keeps the key
    // from the nodes below.
    KeyEvent event{key};
    for (Node* node : listeners) {
        if (!event.stopped && node->isRunning() && node->_listensForKeys)
            node->onKeyReleased(event);
    }
}

} // namespace engine
