/*
 * Renders its text to a picture and draws that centred in the box. The setters store their change
 * and call typeset(), which renders anew and sizes the node.
 */
#include "ui/Text.h"

#include "gfx/Renderer.h"
#include "gfx/View.h"

namespace engine {

Text::Text(std::string text, TextStyle style) : _text(std::move(text)), _style(std::move(style)) {
    setAnchor({0.5f, 0.5f});
    typeset();
}

void Text::setText(const std::string& text) {
    // exchange() yields the old text, so setting the same text again costs no rendering.
    if (std::exchange(_text, text) != text)
        typeset();
}

void Text::setFont(const std::string& file) {
    _style.font = file;
    typeset();
}

void Text::setTextColor(Color color) {
    _style.color = color;
    typeset();
}

void Text::setOutline(Color color, float width) {
    _style.outlineColor = color;
    _style.outlineWidth = width;
    typeset();
}

void Text::setSize(Size size) {
    _style.box = size;
    typeset();
}

void Text::typeset() {
    _pixelsPerPoint = view().pixelsPerPoint();
    _picture = fonts().render(_text, _style, _pixelsPerPoint);
    // Goes to Node directly, since this class's setSize() would call typeset() again without end.
    Node::setSize(_style.box.isEmpty() ? _picture.size : _style.box);
}

void Text::draw(const Brush& brush) {
    // The window's scale may have changed since the picture was rendered, which would leave it
    // blurred.
    if (_pixelsPerPoint != view().pixelsPerPoint())
        typeset();
    renderer().draw(_picture, Rect::around(size().center(), _picture.size), brush);
}

} // namespace engine
