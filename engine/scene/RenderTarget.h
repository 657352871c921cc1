#pragma once

#include "gfx/Framebuffer.h"
#include "scene/Sprite.h"

namespace engine {

/// A sprite whose picture, one pixel per point and transparent at first, is painted by drawing nodes into it.
class RenderTarget : public Sprite {
public:
    /// Both are taken as at least 1.
    RenderTarget(int width, int height);

    /// Draws a node and its children at once, placed as if this picture's lower left corner were its parent's origin.
    void paint(Node& node);
    /// Slow: it waits for the graphics card.
    Bitmap read() const { return _framebuffer.read(); }

private:
    Framebuffer _framebuffer;
};

} // namespace engine
