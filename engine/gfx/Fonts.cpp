/*
 * Lays out text with SDL_ttf and paints it into textures. Rendering finds the font's face, opening
 * it at its first use, converts the style from points to pixels, lets the face choose a size and
 * break the lines, and then paints those lines. Fitting has to come before painting, because it
 * leaves the chosen size set on the font, and painting measures with it. Faces are kept, but each
 * rendering makes a new texture.
 */
#include "gfx/Fonts.h"

#include "core/Files.h"
#include "gfx/FontLibrary.h"
#include "gfx/Surface.h"

#include <algorithm>
#include <string_view>

namespace engine {
namespace {

constexpr int kSmallestPixelSize = 6;
constexpr int kLargestPixelSize = 1000;

/// Chinese may break between any two characters, but not before these.
constexpr std::string_view kClosingMarks = "，。！？、：；）”～…";

// UTF-8 characters that start with E2 lie between U+2000 and U+2FFF, among them curly quotes and
// dashes, which do not by themselves allow a break.
bool isWide(std::string_view character) {
    return character.size() >= 3 && character.front() != '\xE2';
}

/// Cuts a text into the pieces that stay on one line, each with the spaces behind it.
std::vector<std::string> unbreakablePieces(std::string_view text) {
    std::vector<std::string> pieces;
    std::string_view previous;
    while (!text.empty()) {
        std::size_t length = 1;
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so a character is never split.
        while (length < text.size() && (text[length] & 0xC0) == 0x80)
            ++length;
        const std::string_view character = text.substr(0, length);
        const bool clings = character == " " || (length > 1 && kClosingMarks.find(character) != std::string::npos);
        const bool mayBreak = previous == " " || isWide(previous) || isWide(character);
        // A line break is always a piece of its own, which lets wrap compare whole pieces with it.
        // "Hi you" becomes "Hi " and "you": the space clings to the word before it, and the next
        // letter may break after it.
        if (pieces.empty() || character == "\n" || previous == "\n" || (mayBreak && !clings))
            pieces.emplace_back();
        pieces.back() += character;
        previous = character;
        text.remove_prefix(length);
    }
    return pieces;
}

std::string trimmed(const std::string& line) {
    // For a line of nothing but spaces, the search gives npos, which plus 1 is 0, so the result is
    // empty.
    return line.substr(0, line.find_last_not_of(' ') + 1);
}

int toPixels(float points, float pixelsPerPoint) {
    return static_cast<int>(std::clamp<float>(std::round(points * pixelsPerPoint), 0, kLargestPixelSize));
}

} // namespace

/// An open font file.
class Fonts::Face {
public:
    explicit Face(TTF_Font* font) : _font(font) { fontLibrary().SetFontHinting(font, TTF_HINTING_LIGHT); }

    /// Sets the largest size, up to the one given, at which the text fits the box; answers its lines.
    std::vector<std::string> fit(const std::string& text, int pixelSize, Size box) {
        // Lines are measured without their outline, here and at the start of paint.
        fontLibrary().SetFontOutline(_font.get(), 0);
        // Steps of a twentieth, rounded down: 100, 95, 90, 85, 80 and so on. From 7 the next is 6,
        // where the loop ends even if the text is still too large. Lines are wrapped anew each
        // time, since smaller letters break elsewhere.
        for (int size = std::max(pixelSize, kSmallestPixelSize);; size = size * 19 / 20) {
            fontLibrary().SetFontSize(_font.get(), size);
            auto lines = wrap(text, box.isEmpty() ? INFINITY : box.width);
            const Size taken = measure(lines);
            if (box.isEmpty() || size <= kSmallestPixelSize || (taken.width <= box.width && taken.height <= box.height))
                return lines;
        }
    }

    Bitmap paint(const std::vector<std::string>& lines, const TextStyle& style, int outline) {
        const Size size = measure(lines);
        // With an outline of 2 the margin is 3, so a text of 100 x 40 gets a canvas of 106 x 46.
        const int margin = outline + 1;
        const int lineSkip = fontLibrary().FontLineSkip(_font.get());
        const Surface canvas(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.width) + 2 * margin,
                                                            static_cast<int>(size.height) + 2 * margin, 32,
                                                            SDL_PIXELFORMAT_RGBA32));
        if (!canvas)
            return {1, 1};
        // Blending onto a clear canvas leaves the colours premultiplied.
        const auto stamp = [&](Color color, int width) {
            fontLibrary().SetFontOutline(_font.get(), width);
            // Outlined letters reach further up by the outline's width, so they start that much
            // higher: at row 1 for an outline of 2, where the plain letters start at row 3.
            int top = margin - width;
            for (const std::string& line : lines) {
                const SDL_Color ink{color.r, color.g, color.b, color.a};
                if (const Surface letters{fontLibrary().RenderUTF8_Blended(_font.get(), line.c_str(), ink)}) {
                    SDL_Rect place{(canvas->w - letters->w) / 2, top, 0, 0};
                    SDL_BlitSurface(letters.get(), nullptr, canvas.get(), &place);
                }
                // Moves on even if a line gave no surface, as an empty one does, so blank lines
                // keep their height.
                top += lineSkip;
            }
        };
        if (outline > 0 && style.outlineColor.a > 0)
            stamp(style.outlineColor, outline);
        // Comes last, so that the letters lie on top of their outline.
        stamp(style.color, 0);
        return Bitmap(*canvas);
    }

private:
    float widthOf(const std::string& line) const {
        int width = 0;
        fontLibrary().SizeUTF8(_font.get(), line.c_str(), &width, nullptr);
        return static_cast<float>(width);
    }

    Size measure(const std::vector<std::string>& lines) const {
        // Only the gaps between lines use the line skip: three lines with a height of 40 and a
        // skip of 45 take 40 + 2 * 45 = 130.
        const int skips = static_cast<int>(lines.size()) - 1;
        Size size{0, static_cast<float>(fontLibrary().FontHeight(_font.get()) +
                                        skips * fontLibrary().FontLineSkip(_font.get()))};
        for (const std::string& line : lines)
            size.width = std::max(size.width, widthOf(line));
        return size;
    }

    std::vector<std::string> wrap(const std::string& text, float width) const {
        std::vector<std::string> lines(1);
        for (const std::string& piece : unbreakablePieces(text)) {
            if (piece == "\n")
                lines.emplace_back();
            else if (!lines.back().empty() && widthOf(trimmed(lines.back() + piece)) > width)
                lines.push_back(piece);
            else
                lines.back() += piece;
        }
        std::ranges::transform(lines, lines.begin(), trimmed);
        return lines;
    }

    struct Closer {
        void operator()(TTF_Font* font) const { fontLibrary().CloseFont(font); }
    };
    std::unique_ptr<TTF_Font, Closer> _font;
};

Fonts::Fonts() = default;

Fonts::~Fonts() {
    // Faces close their fonts through the library, so they have to go before it quits.
    _faces.clear();
    if (_isOpen.value_or(false))
        fontLibrary().Quit();
}

bool Fonts::isOpen() {
    // The answer is kept, even a failure, so the library is tried once.
    if (!_isOpen)
        _isOpen = fontLibrary().isWhole() && fontLibrary().Init() == 0;
    return *_isOpen;
}

Fonts::Face* Fonts::face(const std::string& file) {
    const auto [entry, isNew] = _faces.try_emplace(file);
    if (isNew) {
        const auto path = files().locate(file);
        // The size is provisional, as fit sets the real one. A font that fails leaves a null
        // entry, so it is reported once and not tried again.
        if (TTF_Font* font = path && isOpen() ? fontLibrary().OpenFont(path->c_str(), kSmallestPixelSize) : nullptr)
            entry->second = std::make_unique<Face>(font);
        else
            files().reportUnusable(file);
    }
    return entry->second.get();
}

Picture Fonts::render(const std::string& text, const TextStyle& style, float pixelsPerPoint) {
    Face* font = text.empty() || style.font.empty() ? nullptr : face(style.font);
    if (!font)
        return {};
    // The box is scaled like the font size, so that layout works wholly in pixels; the finished
    // picture is given the same scale to get back to points.
    const Size box{style.box.width * pixelsPerPoint, style.box.height * pixelsPerPoint};
    const auto lines = font->fit(text, toPixels(style.fontSize, pixelsPerPoint), box);
    const Bitmap bitmap = font->paint(lines, style, toPixels(style.outlineWidth, pixelsPerPoint));
    return Picture::whole(std::make_shared<Texture>(bitmap), pixelsPerPoint);
}

} // namespace engine
