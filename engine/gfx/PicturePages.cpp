#include "gfx/PicturePages.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kPageSide = 1024;
/// Longer pictures are drawn often enough alone.
constexpr int kLongestSide = 400;
/// Pixels around each picture that repeat its edges, so that it is filtered as if it were alone, and neither filtering
/// nor mipmaps reach a neighbour.
constexpr int kMargin = 4;
/// Rows are this much higher than the first picture that opens them, so that a little smaller one fits too.
constexpr float kRowSlack = 1.25f;

/// A free stretch of a row.
struct Span {
    int x = 0;
    int width = 0;
};

struct Row {
    int y = 0;
    int height = 0;
    /// In order, and never touching.
    std::vector<Span> free{{0, kPageSide}};
};

} // namespace

struct PicturePages::Page {
    std::shared_ptr<Texture> texture = std::make_shared<Texture>(kPageSide, kPageSide, nullptr, false);
    std::vector<Row> rows;

    /// The top left corner of a free box of that size, which is then taken.
    std::optional<Vec2> take(int width, int height) {
        for (Row& row : rows) {
            if (row.height < height || row.height > height * kRowSlack * kRowSlack)
                continue;
            const auto span = std::ranges::find_if(row.free, [&](const Span& free) { return free.width >= width; });
            if (span != row.free.end())
                return takeFrom(row, span, width);
        }
        const int bottom = rows.empty() ? 0 : rows.back().y + rows.back().height;
        const int rowHeight = std::min(static_cast<int>(height * kRowSlack), kPageSide - bottom);
        if (rowHeight < height)
            return std::nullopt;
        rows.push_back({bottom, rowHeight});
        return takeFrom(rows.back(), rows.back().free.begin(), width);
    }

    void giveBack(int rowIndex, Span given) {
        std::vector<Span>& free = rows[rowIndex].free;
        auto next = std::ranges::find_if(free, [&](const Span& span) { return span.x > given.x; });
        if (next != free.end() && given.x + given.width == next->x) {
            given.width += next->width;
            next = free.erase(next);
        }
        if (next != free.begin() && std::prev(next)->x + std::prev(next)->width == given.x)
            std::prev(next)->width += given.width;
        else
            free.insert(next, given);
    }

private:
    static Vec2 takeFrom(Row& row, std::vector<Span>::iterator span, int width) {
        const Vec2 corner{static_cast<float>(span->x), static_cast<float>(row.y)};
        span->x += width;
        span->width -= width;
        if (span->width == 0)
            row.free.erase(span);
        return corner;
    }
};

/// Owns a picture's box on a page while any copy of the picture lives.
struct PicturePages::Slot {
    std::shared_ptr<Page> page;
    int row = 0;
    Span span;

    ~Slot() { page->giveBack(row, span); }
};

std::optional<Picture> PicturePages::place(std::span<const Color> pixels, int pictureWidth,
                                           const CoverageMap& coverageMap, float pixelsPerPoint) {
    const int pictureHeight = pictureWidth == 0 ? 0 : static_cast<int>(pixels.size()) / pictureWidth;
    if (std::max(pictureWidth, pictureHeight) > kLongestSide || pictureHeight == 0)
        return std::nullopt;
    const int width = pictureWidth + 2 * kMargin;
    const int height = pictureHeight + 2 * kMargin;

    std::erase_if(_pages, [](const std::weak_ptr<Page>& page) { return page.expired(); });
    std::shared_ptr<Page> page;
    std::optional<Vec2> corner;
    for (const auto& held : _pages) {
        if ((corner = (page = held.lock())->take(width, height)))
            break;
    }
    if (!corner) {
        page = std::make_shared<Page>();
        _pages.push_back(page);
        corner = page->take(width, height);
    }

    std::vector<Color> padded(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const int source = std::clamp(y - kMargin, 0, pictureHeight - 1) * pictureWidth;
        for (int x = 0; x < width; ++x)
            padded[y * width + x] = pixels[source + std::clamp(x - kMargin, 0, pictureWidth - 1)];
    }
    page->texture->replace(Rect{corner->x, corner->y, static_cast<float>(width), static_cast<float>(height)},
                           padded.data());

    const auto rowIndex = std::ranges::find(page->rows, corner->y, &Row::y) - page->rows.begin();
    auto slot = std::make_shared<Slot>(page, static_cast<int>(rowIndex), Span{static_cast<int>(corner->x), width});
    const Rect region{corner->x + kMargin, corner->y + kMargin, static_cast<float>(pictureWidth),
                      static_cast<float>(pictureHeight)};
    const Rect own{0, 0, region.width, region.height};
    Coverage coverage = coverageMap.of(own);
    for (Rect* box : {&coverage.solid, &coverage.hollow}) {
        if (!box->size().isEmpty())
            *box = {box->x + region.x, box->y + region.y, box->width, box->height};
    }
    return Picture{std::shared_ptr<Texture>(slot, page->texture.get()),
                   region,
                   {region.width / pixelsPerPoint, region.height / pixelsPerPoint},
                   {0.5f, 0.5f},
                   coverage};
}

} // namespace engine
