#pragma once

#include "gfx/Texture.h"
#include "ui/Widget.h"

namespace engine {

/// A label whose characters are the equal cells of one picture, anchored at its centre. It takes the size of its text;
/// a character without a cell leaves a gap.
class Digits : public Widget {
public:
    /// `characters` are what the cells show, from the left; `spacing` is added between them.
    explicit Digits(const std::string& picture = "", std::string characters = "", float spacing = 0);

    const std::string& text() const { return _text; }
    void setText(std::string text);

protected:
    Widget* copy() const override { return copyOf(*this); }
    void draw(const Brush& brush) override;

private:
    Size cellSize() const;

    Picture _picture;
    std::string _characters;
    float _spacing;
    std::string _text;
};

} // namespace engine
