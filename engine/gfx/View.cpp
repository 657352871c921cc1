/*
 * Fits the design space into the frame at one scale, centres it, and converts positions both ways,
 * turning y over.
 */
#include "gfx/View.h"

#include <algorithm>

namespace engine {

float View::pixelsPerPoint() const {
    const Size design = designSize();
    // The smaller ratio lets both sides fit: 400 by 300 points in 1000 by 600 pixels give 2, with
    // bars 100 wide.
    return _frame.isEmpty() ? 1 : std::min(_frame.width / design.width, _frame.height / design.height);
}

Rect View::viewport() const {
    const float width = std::max(1.0f, std::round(designSize().width * pixelsPerPoint()));
    const float height = std::max(1.0f, std::round(designSize().height * pixelsPerPoint()));
    return {std::floor((_frame.width - width) / 2), std::floor((_frame.height - height) / 2), width, height};
}

Vec2 View::toPoint(Vec2 pixel) const {
    return (Vec2{pixel.x, _frame.height - pixel.y} - viewport().origin()) / pixelsPerPoint();
}

Vec2 View::toPixel(Vec2 point) const {
    const Vec2 fromBottom = point * pixelsPerPoint() + viewport().origin();
    return {fromBottom.x, _frame.height - fromBottom.y};
}

} // namespace engine
