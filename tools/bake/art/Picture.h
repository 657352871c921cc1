#pragma once

#include "art/Image.h"

#include <cmath>

namespace bake {

constexpr int kPixelsPerPoint = 2;
constexpr int kLargestTexture = 4096; ///< pixels on a side

/// "a/b.png" becomes "a/b_cn.png".
inline std::string chineseTwinOf(const std::string& name) {
    return fs::path(name).replace_extension().string() + "_cn.png";
}

/// One picture in one language, cut loose from its sheet.
struct Picture {
    Place place;
    std::vector<std::string> names;
    double width = 0; ///< points
    double height = 0;
    std::array<double, 2> pivot{0.5, 0.5}; ///< shares of the size, y up
    std::string svg;                       ///< a document that stands alone; empty if the source is broken

    static int pixels(double points, double scale = kPixelsPerPoint) {
        return std::max(1, static_cast<int>(std::lround(points * scale)));
    }
    Image render(double scale = kPixelsPerPoint) const {
        return Image::fromSvg(svg, pixels(width, scale), pixels(height, scale));
    }
};

} // namespace bake
