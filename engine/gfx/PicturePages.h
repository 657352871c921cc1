#pragma once

#include "gfx/Texture.h"

#include <optional>
#include <span>
#include <vector>

namespace engine {

/// Textures that small pictures share. Drawing pictures one after another costs little while they lie on one
/// texture, and much more each time the texture changes.
class PicturePages {
public:
    /// Copies a picture's premultiplied pixels, row after row, onto a page. Nothing when it is too large for a page.
    /// Its place on the page is free again when the last copy of the picture is gone, and so is the page.
    std::optional<Picture> place(std::span<const Color> pixels, int width, const CoverageMap& coverage,
                                 float pixelsPerPoint);

private:
    struct Page;
    struct Slot;

    /// Pages that slots still hold.
    std::vector<std::weak_ptr<Page>> _pages;
};

} // namespace engine
