/*
 * Turns SVG text or PNG files into straight RGBA pixels, lays such images over one another and
 * writes them as PNG. SVG rendering goes through librsvg and Cairo, whose premultiplied words are
 * converted in place, so that draw and savePng meet the same pixel layout wherever an image came
 * from. A failure reported by librsvg or libpng surfaces as a std::runtime_error.
 */
#include "art/Image.h"

#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <bit>
#include <memory>

namespace bake {
namespace {

constexpr int kAlpha = 3;
constexpr int kOpaque = 255;

// Ties a C library's pointer to its release function. A unique_ptr skips the release for null, so
// a result can be wrapped before it is tested.
template <typename T, typename Release>
auto owned(T* pointer, Release release) {
    return std::unique_ptr<T, Release>(pointer, release);
}

// The temporary owner frees the error only after its message has been copied into the exception's
// text.
[[noreturn]] void failToDraw(GError* error) {
    throw std::runtime_error(fmt::format("cannot draw the picture: {}", owned(error, g_error_free)->message));
}

png_image pngHeader() {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    return png;
}

} // namespace

Image::Image(int width, int height) : _width(width), _height(height), _pixels(width * height) {}

Image Image::fromSvg(const std::string& svg, int width, int height) {
    GError* error = nullptr;
    const auto handle = owned(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    if (!handle)
        failToDraw(error);

    Image image(width, height);
    // The surface has no memory of its own but draws straight into the image's pixels, four bytes
    // each with no padding between rows. This needs at least one pixel, which Picture::pixels
    // provides by never returning less than 1.
    const auto surface = owned(cairo_image_surface_create_for_data(image._pixels.front().data(), CAIRO_FORMAT_ARGB32,
                                                                   width, height, width * sizeof(Pixel)),
                               cairo_surface_destroy);
    const auto context = owned(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error))
        failToDraw(error);
    // Cairo may hold drawing back, so it must be flushed before the pixels are read directly.
    cairo_surface_flush(surface.get());

    // Cairo leaves premultiplied ARGB words.
    for (Pixel& pixel : image._pixels) {
        // Cairo defines the format by native 32-bit words, not by byte order, so alpha is taken
        // from the top bits of the whole word.
        const auto word = std::bit_cast<std::uint32_t>(pixel);
        const std::uint32_t alpha = word >> 24;
        // Premultiplied colour is already zero here, and the division below needs a nonzero alpha.
        if (alpha == 0)
            continue;
        // Divides the alpha out again, rounding to nearest: a stored 64 under alpha 128 gives (64
        // * 255 + 64) / 128 = 128. A premultiplied channel is at most alpha, so the result stays
        // within 255.
        const auto channel = [&](int shift) {
            return static_cast<std::uint8_t>(((word >> shift & 0xFF) * kOpaque + alpha / 2) / alpha);
        };
        pixel = {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
    }
    return image;
}

Image Image::fromPng(const fs::path& path) {
    png_image png = pngHeader();
    if (png_image_begin_read_from_file(&png, path.c_str())) {
        Image image(static_cast<int>(png.width), static_cast<int>(png.height));
        // Set between the two calls: the first has filled in the size, and the second converts
        // whatever the file holds to four 8-bit channels.
        png.format = PNG_FORMAT_RGBA;
        if (png_image_finish_read(&png, nullptr, image._pixels.data(), 0, nullptr))
            return image;
    }
    throw std::runtime_error(fmt::format("cannot read {}: {}", path.string(), png.message));
}

void Image::draw(const Image& other, int left, int top) {
    for (int y = 0; y < other._height; ++y)
        for (int x = 0; x < other._width; ++x) {
            const Pixel& over = other._pixels[y * other._width + x];
            if (over[kAlpha] == 0)
                continue;
            Pixel& under = _pixels[(top + y) * _width + left + x];
            // What the upper pixel lets through of the lower one. Red 200 at alpha 128 over red
            // 100 at alpha 255 leaves showing = 127 and alpha = 255, so red becomes (200 * 128 +
            // 100 * 127) / 255 = 150. Alpha cannot be zero below, as clear upper pixels were
            // skipped.
            const int showing = under[kAlpha] * (kOpaque - over[kAlpha]) / kOpaque;
            const int alpha = over[kAlpha] + showing;
            for (int channel = 0; channel < kAlpha; ++channel)
                under[channel] = (over[channel] * over[kAlpha] + under[channel] * showing) / alpha;
            under[kAlpha] = alpha;
        }
}

void Image::savePng(const fs::path& path) const {
    png_image png = pngHeader();
    png.width = _width;
    png.height = _height;
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST; // unfiltered rows, which are also the quickest to load
    const void* rows = _pixels.data();

    // Declared outside the branch because `rows` may point into it until the file is written.
    std::vector<std::array<std::uint8_t, 3>> colours;
    if (std::all_of(_pixels.begin(), _pixels.end(), [](const Pixel& pixel) { return pixel[kAlpha] == kOpaque; })) {
        colours.reserve(_pixels.size());
        for (const Pixel& pixel : _pixels)
            colours.push_back({pixel[0], pixel[1], pixel[2]});
        png.format = PNG_FORMAT_RGB;
        rows = colours.data();
    }
    if (!png_image_write_to_file(&png, path.c_str(), 0, rows, 0, nullptr))
        throw std::runtime_error(fmt::format("cannot write {}: {}", path.string(), png.message));
}

} // namespace bake
