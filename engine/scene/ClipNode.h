#pragma once

#include "scene/Node.h"

namespace engine {

/// Shows its children only where its stencil, a node placed like a child but never seen, has an alpha above the
/// threshold (0 to 1).
class ClipNode : public Node {
public:
    ClipNode(Node* stencil, float alphaThreshold) : _stencil(stencil), _alphaThreshold(alphaThreshold) {}

protected:
    void drawWithChildren(const Brush& own, const Brush& inherited) override;

private:
    RefPtr<Node> _stencil;
    float _alphaThreshold;
};

} // namespace engine
