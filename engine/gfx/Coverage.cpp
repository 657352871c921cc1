/*
 * Divides a picture into squares of 16 by 16 pixels and keeps the AND and the OR of the alphas in
 * each. From these, of() finds a large opaque and a large transparent box in a region, with one
 * search that takes the test of a square as its argument. A map made by opaque() has no squares
 * and answers from its rectangle alone.
 */
#include "gfx/Coverage.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kCell = 16;
/// Filtering blurs a box's edge by about so many pixels.
constexpr float kMargin = 3;

} // namespace

// Pixels past the last whole square belong to no cell: a width of 40 makes 2 columns and leaves
// out 8 pixels. A width under 16 makes no columns, and the check for that also avoids dividing by
// 0.
CoverageMap::CoverageMap(std::span<const Color> pixels, int width)
    : _columns(width / kCell), _rows(_columns == 0 ? 0 : static_cast<int>(pixels.size()) / width / kCell) {
    _cells.resize(static_cast<std::size_t>(_columns) * _rows);
    for (int y = 0; y < _rows * kCell; ++y) {
        for (int column = 0; column < _columns; ++column) {
            Cell& cell = _cells[y / kCell * _columns + column];
            for (const Color pixel : pixels.subspan(y * width + column * kCell, kCell))
                cell = {static_cast<std::uint8_t>(cell.all & pixel.a), static_cast<std::uint8_t>(cell.any | pixel.a)};
        }
    }
}

CoverageMap CoverageMap::opaque(int width, int height) {
    CoverageMap map;
    map._opaque = Rect{0, 0, static_cast<float>(width), static_cast<float>(height)};
    return map;
}

Coverage CoverageMap::of(const Rect& region) const {
    if (_opaque)
        return {region.clippedTo(*_opaque), {}};
    // An AND of 255 proves that each alpha is 255, and an OR of 0 that each is 0.
    return {largestBox(region, [](Cell cell) { return cell.all == 255; }),
            largestBox(region, [](Cell cell) { return cell.any == 0; })};
}

/// The largest rectangle under the histogram of each row's heights of fitting cells.
template <class Predicate>
Rect CoverageMap::largestBox(const Rect& region, Predicate fits) const {
    // Rounds inwards, so that only squares wholly inside the region count: x from 10 to 70 gives
    // columns 1 to 3, pixels 16 to 64.
    const int left = std::clamp(static_cast<int>(std::ceil(region.x / kCell)), 0, _columns);
    const int right = std::clamp(static_cast<int>(std::floor(region.right() / kCell)), left, _columns);
    const int firstRow = std::clamp(static_cast<int>(std::ceil(region.y / kCell)), 0, _rows);
    const int endRow = std::clamp(static_cast<int>(std::floor(region.top() / kCell)), firstRow, _rows);
    Rect best;
    std::vector<int> heights(right - left + 1);
    std::vector<int> rising;
    for (int row = firstRow; row < endRow; ++row) {
        for (int column = left; column < right; ++column)
            heights[column - left] = fits(_cells[row * _columns + column]) ? heights[column - left] + 1 : 0;
        // The last height stays 0, which closes every box that is still open.
        rising.clear();
        for (int index = 0; index < std::ssize(heights); ++index) {
            // The stack holds columns of rising height, and a lower or equal one closes them. With
            // heights 2, 3, 1 and the final 0, the 1 closes boxes 1 wide and 3 high, then 2 wide
            // and 2 high; the 0 closes one 3 wide and 1 high.
            while (!rising.empty() && heights[rising.back()] >= heights[index]) {
                const int height = heights[rising.back()];
                rising.pop_back();
                const int first = rising.empty() ? 0 : rising.back() + 1;
                // The margin comes off every side, so a single square gives a box of 16 - 6 = 10
                // pixels a side.
                const Rect box{static_cast<float>((left + first) * kCell) + kMargin,
                               static_cast<float>((row + 1 - height) * kCell) + kMargin,
                               static_cast<float>((index - first) * kCell) - 2 * kMargin,
                               static_cast<float>(height * kCell) - 2 * kMargin};
                if (height > 0 && box.area() > best.area())
                    best = box;
            }
            rising.push_back(index);
        }
    }
    return best;
}

} // namespace engine
