/*
 * Keeps discs as polygons and fills them in the order they were added.
 */
#include "scene/DrawNode.h"

#include "gfx/Renderer.h"

namespace engine {

void DrawNode::addDisc(Vec2 center, float radius, int segments, Color color) {
    Shape& disc = _shapes.emplace_back(Shape{{}, color});
    // Four segments put corners at 0, 90, 180 and 270 degrees; fewer than three fill nothing.
    for (int segment = 0; segment < segments; ++segment)
        disc.corners.push_back(Transform::of(center, 360.0f * segment / segments).apply(Vec2{radius, 0}));
}

void DrawNode::draw(const Brush& brush) {
    for (const Shape& shape : _shapes)
        renderer().fill(shape.corners, {brush.transform, brush.color * shape.color, _blend});
}

} // namespace engine
