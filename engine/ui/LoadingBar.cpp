/*
 * Cuts the picture and the box to the same share from the left, so that the picture is uncovered
 * rather than squeezed.
 */
#include "ui/LoadingBar.h"

#include "gfx/Renderer.h"

#include <algorithm>

namespace engine {

void LoadingBar::setPercent(float percent) {
    // Comparing this way round also turns NaN into 0.
    _percent = percent > 0 ? std::min(percent, 100.0f) : 0;
}

void LoadingBar::draw(const Brush& brush) {
    const auto leftPart = [this](Size whole) { return Rect{0, 0, whole.width * _percent / 100, whole.height}; };
    renderer().draw(picture().part(leftPart(picture().size)), leftPart(size()), brush);
}

} // namespace engine
