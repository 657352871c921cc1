/*
 * Draws nodes into a framebuffer whose texture is the sprite's own picture, so the sprite shows
 * whatever was painted.
 */
#include "scene/RenderTarget.h"

#include "gfx/Renderer.h"

#include <algorithm>

namespace engine {

RenderTarget::RenderTarget(int width, int height) : _framebuffer(std::max(width, 1), std::max(height, 1)) {
    setPicture(Picture::whole(_framebuffer.texture(), 1));
}

void RenderTarget::paint(Node& node) {
    renderer().drawInto(_framebuffer, [&] { node.render({}); });
}

} // namespace engine
