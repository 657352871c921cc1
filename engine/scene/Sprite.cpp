/*
 * Gives a sprite its picture and draws it, whole or in nine slices. Picture and target box are cut
 * by the same borders, so the corners keep their size while the parts between them stretch.
 */
#include "scene/Sprite.h"

#include "gfx/Pictures.h"
#include "gfx/Renderer.h"

#include <algorithm>

namespace engine {
namespace {

/// Where the three slices along one axis begin and end. Borders that don't fit shrink alike.
std::array<float, 4> sliceEdges(float first, float last, float length) {
    // Borders of 30 and 10 on a length of 20 give a fit of 0.5 and the edges 0, 15, 15, 20, which
    // leaves the middle slice empty.
    const float fit = first + last > length ? std::max(length, 0.0f) / (first + last) : 1;
    return {0, first * fit, length - last * fit, length};
}

} // namespace

void drawSliced(const Picture& picture, const Slice& slice, Size size, const Brush& brush) {
    if (slice == Slice())
        return renderer().draw(picture, Rect::of(size), brush);

    const auto cell = [&](Size whole, int column, int row) {
        const auto across = sliceEdges(slice.left, slice.right, whole.width);
        const auto up = sliceEdges(slice.bottom, slice.top, whole.height);
        return Rect{across[column], up[row], across[column + 1] - across[column], up[row + 1] - up[row]};
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (const Rect box = cell(size, column, row); !box.size().isEmpty())
                renderer().draw(picture.part(cell(picture.size, column, row)), box, brush);
        }
    }
}

void Sprite::setPicture(const std::string& name) {
    setPicture(pictures().get(name));
}

void Sprite::setPicture(Picture picture) {
    _picture = std::move(picture);
    // Names the base version, so a subclass's override of setSize() isn't run by a change of
    // picture.
    Node::setSize(_picture.size);
}

void Sprite::draw(const Brush& brush) {
    drawSliced(_picture, _slice, size(), brush);
}

} // namespace engine
