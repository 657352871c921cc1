/*
 * Draws a string from the cells of one picture. setText() fixes the node's size from the cell
 * width and spacing, and draw() steps from the left by the same amounts.
 */
#include "ui/Digits.h"

#include "gfx/Pictures.h"
#include "gfx/Renderer.h"

#include <algorithm>

namespace engine {

Digits::Digits(const std::string& picture, std::string characters, float spacing)
    : _picture(pictures().get(picture)), _characters(std::move(characters)), _spacing(spacing) {
    setAnchor({0.5f, 0.5f});
}

Size Digits::cellSize() const {
    // The floor of 1 avoids a division by zero when there are no characters.
    return {_picture.size.width / std::max<float>(1, _characters.size()), _picture.size.height};
}

void Digits::setText(std::string text) {
    _text = std::move(text);
    // Spacing lies between cells, not after the last: three cells of 10 with spacing 2 give 12 * 3
    // - 2 = 34.
    const float width = (cellSize().width + _spacing) * _text.size() - _spacing;
    Node::setSize({_text.empty() ? 0 : width, cellSize().height});
}

void Digits::draw(const Brush& brush) {
    const auto [width, height] = cellSize();
    float left = 0;
    for (const char character : _text) {
        if (const std::size_t cell = _characters.find(character); cell != std::string::npos)
            renderer().draw(_picture.part({width * cell, 0, width, height}), {left, 0, width, height}, brush);
        left += width + _spacing;
    }
}

} // namespace engine
