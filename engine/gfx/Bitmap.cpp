/*
 * Converts between image files and a block of Color pixels. Loading has the image library decode a
 * file to an SDL surface, which is then blitted into the bitmap's own pixels. Saving wraps those
 * pixels in a surface, encodes them into a buffer and writes that to disk. Without a whole image
 * library, loading gives nothing and saving returns false.
 */
#include "gfx/Bitmap.h"

#include "gfx/ImageLibrary.h"
#include "gfx/Surface.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace engine {
namespace {

constexpr int kJpegQuality = 92;
constexpr int kBytesPerPixel = sizeof(Color);

/// A surface over the bitmap's own pixels.
Surface wrap(const Bitmap& bitmap) {
    // SDL neither copies nor owns the pixels, so the bitmap must outlive the surface, and a blit
    // into the surface writes to the bitmap.
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(bitmap.pixels().data()), bitmap.width(),
                                                      bitmap.height(), 8 * kBytesPerPixel,
                                                      bitmap.width() * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32));
}

/// Encodes into memory first, because the encoders don't notice when a write fails.
template <class Encoder>
bool save(const Bitmap& bitmap, const std::string& path, Encoder encode) {
    constexpr std::size_t kRoomForHeaders = 4096;
    // The buffer can't grow, so it has room to spare: 100 x 50 pixels of 4 bytes get 2 * 5000 * 4
    // + 4096 = 44096 bytes.
    std::vector<char> bytes(2 * bitmap.pixels().size() * kBytesPerPixel + kRoomForHeaders);
    if (!imageLibrary().isWhole())
        return false;
    const Surface surface = wrap(bitmap);
    SDL_RWops* memory = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!memory)
        return false;
    // The position after encoding is the length of the image, so it is read before the stream is
    // closed.
    const Sint64 length = surface && encode(surface.get(), memory) == 0 ? SDL_RWtell(memory) : 0;
    SDL_RWclose(memory);
    if (length <= 0)
        return false;

    std::ofstream file(path, std::ios::binary);
    if (!file)
        return false;
    file.write(bytes.data(), length);
    // Closing flushes the stream, so a failed write may show only after it.
    file.close();
    if (std::error_code ignored; !file && std::filesystem::is_regular_file(path, ignored))
        std::filesystem::remove(path, ignored);
    return file.good();
}

} // namespace

Bitmap::Bitmap(int width, int height, Color fill)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height, fill) {}

Bitmap::Bitmap(SDL_Surface& surface) : Bitmap(surface.w, surface.h) {
    // Otherwise SDL could blend the picture with the transparent fill instead of copying its
    // alpha. The mode stays set on the caller's surface.
    SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(&surface, nullptr, wrap(*this).get(), nullptr);
}

std::optional<Bitmap> Bitmap::load(const std::string& path) {
    const Surface surface(imageLibrary().isWhole() ? imageLibrary().Load(path.c_str()) : nullptr);
    return surface ? std::optional(Bitmap(*surface)) : std::nullopt;
}

bool Bitmap::saveJpeg(const std::string& path) const {
    // The 0 leaves the stream open, because save() still has to read its position.
    return save(*this, path,
                [](auto* surface, auto* out) { return imageLibrary().SaveJPG_RW(surface, out, 0, kJpegQuality); });
}

bool Bitmap::savePng(const std::string& path) const {
    return save(*this, path, [](auto* surface, auto* out) { return imageLibrary().SavePNG_RW(surface, out, 0); });
}

Color Bitmap::at(int column, int row) const {
    const bool inside = column >= 0 && column < _width && row >= 0 && row < _height;
    return inside ? _pixels[static_cast<std::size_t>(row) * _width + column] : kTransparent;
}

void Bitmap::flipVertically() {
    const auto row = [this](int number) { return _pixels.begin() + static_cast<std::ptrdiff_t>(number) * _width; };
    // The middle row of an odd height stays put: of 5 rows, 0 trades with 4 and 1 with 3.
    for (int top = 0; top < _height / 2; ++top)
        std::swap_ranges(row(top), row(top + 1), row(_height - 1 - top));
}

} // namespace engine
