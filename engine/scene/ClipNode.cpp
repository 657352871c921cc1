/*
 * Draws the children through the stencil node, which shares this node's transform; without a
 * stencil nothing is drawn.
 */
#include "scene/ClipNode.h"

#include "gfx/Renderer.h"

namespace engine {

void ClipNode::drawWithChildren(const Brush& own, const Brush& inherited) {
    if (_stencil) {
        renderer().clipToStencil([&] { _stencil->render({own.transform}); }, _alphaThreshold,
                                 [&] { Node::drawWithChildren(own, inherited); });
    }
}

} // namespace engine
