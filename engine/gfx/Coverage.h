#pragma once

#include "core/Color.h"
#include "core/Geometry.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

/// Two boxes of a picture, in its texture's pixels, that save drawing. Either may be empty.
struct Coverage {
    /// Opaque throughout, so that what lies behind it need not be drawn.
    Rect solid;
    /// Transparent throughout, like the inside of a frame, so that it need not be drawn itself.
    Rect hollow;

    /// The same boxes, kept inside a part of the picture.
    Coverage clippedTo(const Rect& region) const { return {solid.clippedTo(region), hollow.clippedTo(region)}; }
};

/// Where a texture is opaque and where it is transparent, in squares of a few pixels, so that the coverage of any
/// part of it, such as a frame of a sheet, can be found.
class CoverageMap {
public:
    /// Knows nothing, and so finds neither box.
    CoverageMap() = default;
    /// Of premultiplied pixels, row after row.
    CoverageMap(std::span<const Color> pixels, int width);
    /// Of a texture without alpha.
    static CoverageMap opaque(int width, int height);

    /// The largest box of each kind inside a region, to within a few pixels.
    Coverage of(const Rect& region) const;

private:
    /// The bits that are set in all alphas of a square, and in any.
    struct Cell {
        std::uint8_t all = 255;
        std::uint8_t any = 0;
    };

    template <class Predicate>
    Rect largestBox(const Rect& region, Predicate fits) const;

    int _columns = 0;
    int _rows = 0;
    std::vector<Cell> _cells;
    /// All of a texture without alpha, which needs no cells.
    std::optional<Rect> _opaque;
};

} // namespace engine
