#pragma once

#include "gfx/Fonts.h"
#include "ui/Widget.h"

namespace engine {

/// Centred lines of UTF-8 text, anchored at their centre and sharp at any window size. The widget takes the size of its
/// text until it is given a size, in which the text then wraps, and shrinks if it must.
class Text : public Widget {
public:
    explicit Text(std::string text = "", TextStyle style = {});

    const std::string& text() const { return _text; }
    void setText(const std::string& text);
    void setFont(const std::string& file);
    void setTextColor(Color color);
    void setOutline(Color color, float width);
    void setSize(Size size) override;

protected:
    Widget* copy() const override { return copyOf(*this); }
    void draw(const Brush& brush) override;

private:
    void typeset();

    std::string _text;
    TextStyle _style;
    Picture _picture;
    float _pixelsPerPoint = 0;
};

} // namespace engine
