#include "gfx/Coverage.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

constexpr int kCell = 16;
/// Filtering blurs a box's edge by about so many pixels.
constexpr float kMargin = 3;

/// The bits that are set in all alphas of a cell, and in any.
struct Cell {
    std::uint8_t all = 255;
    std::uint8_t any = 0;
};

template <class Predicate>
Rect largestBox(const std::vector<Cell>& cells, int columns, Predicate fits) {
    Rect best;
    std::vector<int> heights(columns);
    for (int row = 0; row * columns < std::ssize(cells); ++row) {
        for (int right = 0; right < columns; ++right) {
            int height = heights[right] = fits(cells[row * columns + right]) ? heights[right] + 1 : 0;
            for (int left = right; left >= 0 && (height = std::min(height, heights[left])) > 0; --left) {
                const Rect box{left * kCell + kMargin, (row + 1 - height) * kCell + kMargin,
                               (right + 1 - left) * kCell - 2 * kMargin, height * kCell - 2 * kMargin};
                if (box.area() > best.area())
                    best = box;
            }
        }
    }
    return best;
}

} // namespace

Coverage Coverage::of(std::span<const Color> pixels, int width) {
    const int columns = width / kCell;
    const int rows = static_cast<int>(pixels.size()) / std::max(width, 1) / kCell;
    if (columns == 0)
        return {};
    std::vector<Cell> cells(static_cast<std::size_t>(columns) * rows);
    for (int y = 0; y < rows * kCell; ++y) {
        for (int column = 0; column < columns; ++column) {
            Cell cell = cells[y / kCell * columns + column];
            for (const Color pixel : pixels.subspan(y * width + column * kCell, kCell))
                cell = {static_cast<std::uint8_t>(cell.all & pixel.a), static_cast<std::uint8_t>(cell.any | pixel.a)};
            cells[y / kCell * columns + column] = cell;
        }
    }
    return {largestBox(cells, columns, [](Cell cell) { return cell.all == 255; }),
            largestBox(cells, columns, [](Cell cell) { return cell.any == 0; })};
}

} // namespace engine
