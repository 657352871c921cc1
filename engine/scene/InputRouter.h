#pragma once

#include "scene/Node.h"

namespace engine {

/// Takes touches and keys to the listeners of a scene, and remembers who has claimed which finger.
class InputRouter {
public:
    void touch(Node& scene, TouchPhase phase, long id, Vec2 position);
    void keyReleased(Node& scene, Key key);

    /// Ends every touch in progress as cancelled.
    void cancelTouches();
    /// Ends as cancelled every touch that began beneath `cover`, where the cover takes touches.
    void cancelTouchesBeneath(Node& cover);
    /// Ends a node's touches without telling it.
    void forget(const Node& node);
    bool isTouching(const Node* node, long id) const;
    /// Whether a widget above the node would take a touch at this world point.
    static bool isCovered(Node& node, Vec2 point);

private:
    struct Claim {
        Touch touch;
        RefPtr<Node> node;
    };

    static Node& rootOf(Node& node);
    static void collectTopDown(Node& node, std::vector<RefPtr<Node>>& listeners);
    void begin(Node& scene, const Touch& touch);
    void follow(TouchPhase phase, long id, std::optional<Vec2> position);

    std::vector<std::shared_ptr<Claim>> _claims;
};

} // namespace engine
