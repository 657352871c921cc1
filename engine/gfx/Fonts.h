#pragma once

#include "core/Service.h"
#include "gfx/Texture.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

/// How a text is set. Lengths are points.
struct TextStyle {
    std::string font{};
    float fontSize = 32;
    Color color = kWhite;
    Color outlineColor = kBlack;
    float outlineWidth = 0;
    /// Lines wrap at its width, and the letters shrink until all fit its height. When empty, lines never wrap.
    Size box{};
};

/// Turns text into pictures, with each line centred.
class Fonts : public Service<Fonts> {
public:
    Fonts();
    ~Fonts();

    /// Empty when there is no text, or when the font is unusable, which is reported.
    Picture render(const std::string& text, const TextStyle& style, float pixelsPerPoint);

private:
    class Face;
    Face* face(const std::string& file);
    /// Opens the font library at the first text: unknown until then.
    bool isOpen();

    std::optional<bool> _isOpen;

    std::map<std::string, std::unique_ptr<Face>> _faces;
};

inline Fonts& fonts() {
    return Fonts::current();
}

} // namespace engine
