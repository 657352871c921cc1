#pragma once

#include "gfx/Texture.h"
#include "scene/Node.h"

namespace engine {

/// The borders of a picture, in points, that keep their size when it is stretched.
struct Slice {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    friend constexpr bool operator==(const Slice&, const Slice&) = default;
};

/// Stretches a picture over a box of that size, in nine slices if it has borders.
void drawSliced(const Picture& picture, const Slice& slice, Size size, const Brush& brush);

/// A picture, anchored at its centre. It takes the size of each new picture, and stretches it to any size set later.
class Sprite : public Node {
public:
    Sprite() { setAnchor({0.5f, 0.5f}); }
    /// A picture file, or a frame of a loaded sheet.
    explicit Sprite(const std::string& name) : Sprite() { setPicture(name); }

    const Picture& picture() const { return _picture; }
    void setPicture(const std::string& name);
    void setPicture(Picture picture);
    void setSlice(const Slice& slice) { _slice = slice; }

protected:
    void draw(const Brush& brush) override;

private:
    Picture _picture;
    Slice _slice;
};

} // namespace engine
