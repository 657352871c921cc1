#pragma once

#include "core/Files.h"

#include <array>
#include <cstdint>

namespace bake {

/// Pixels with straight alpha, row by row from the top.
class Image {
public:
    /// A transparent image.
    Image(int width, int height);

    /// Draws an SVG document so that it fills the image.
    static Image fromSvg(const std::string& svg, int width, int height);
    static Image fromPng(const fs::path& path);

    /// Lays `other`, which must fit, over this image with its top left corner at (left, top).
    void draw(const Image& other, int left, int top);
    /// Leaves the alpha channel out when nothing shows through.
    void savePng(const fs::path& path) const;

private:
    using Pixel = std::array<std::uint8_t, 4>;

    int _width;
    int _height;
    std::vector<Pixel> _pixels;
};

} // namespace bake
