#pragma once

#include "core/Color.h"
#include "core/Geometry.h"

#include <span>

namespace engine {

/// Two boxes of a texture, in pixels, that save drawing. Either may be empty.
struct Coverage {
    /// Opaque throughout, so that what lies behind it need not be drawn.
    Rect solid;
    /// Transparent throughout, like the inside of a frame, so that it need not be drawn itself.
    Rect hollow;

    /// Finds the largest of each, to within a few pixels.
    static Coverage of(std::span<const Color> pixels, int width);
};

} // namespace engine
