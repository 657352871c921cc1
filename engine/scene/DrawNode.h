#pragma once

#include "gfx/Blend.h"
#include "scene/Node.h"

namespace engine {

/// Plain filled shapes, drawn with a blend function of the node's own.
class DrawNode : public Node {
public:
    void addDisc(Vec2 center, float radius, int segments, Color color);
    void setBlend(Blend blend) { _blend = blend; }

protected:
    void draw(const Brush& brush) override;

private:
    struct Shape {
        std::vector<Vec2> corners;
        Color color;
    };

    std::vector<Shape> _shapes;
    Blend _blend;
};

} // namespace engine
