/*
 * Fills the box with the background, tinted by the brush, unless it is fully transparent.
 */
#include "ui/Panel.h"

#include "gfx/Renderer.h"

namespace engine {

void Panel::draw(const Brush& brush) {
    if (_background.a > 0)
        renderer().fill(Rect::of(size()), {brush.transform, brush.color * _background});
}

} // namespace engine
