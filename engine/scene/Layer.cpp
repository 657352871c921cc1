/*
 * Sizes a layer to the window when it is made, and paints a colour layer as one filled rectangle.
 */
#include "scene/Layer.h"

#include "gfx/Renderer.h"
#include "gfx/View.h"

namespace engine {

Layer::Layer() {
    Node::setSize(windowSize());
    setAnchor({0.5f, 0.5f});
    setPlacedByCorner();
}

ColorLayer::ColorLayer(Color color) {
    setColor(color);
    setOpacity(color.a);
}

void ColorLayer::draw(const Brush& brush) {
    renderer().fill(Rect::of(size()), brush);
}

} // namespace engine
