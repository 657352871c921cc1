#pragma once

#include "scene/Node.h"

namespace engine {

/// A node as large as the window. It is placed by its lower left corner and scales about its centre.
class Layer : public Node {
public:
    Layer();
};

/// A layer filled with one colour, whose alpha becomes its opacity.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color);

protected:
    void draw(const Brush& brush) override;
};

/// The root of what the stage shows.
class Scene : public Layer {
public:
    /// A scene that holds `content`, if that is not null.
    explicit Scene(Node* content = nullptr) { addChild(content); }
};

} // namespace engine
