/*
 * Places and scales nodes relative to the window, from a design size of 640 by 960. The scales are
 * worked out on first use and then kept.
 */
#include "GUI/ZorvLayout.h"

#include "gfx/View.h"

using namespace engine;

namespace {

constexpr Size kBasis{640, 960};

// The reference matters: ZorvLayoutInit() changes the value behind it, and the return reads the
// new one.
float initialised(const float& scale) {
    if (std::abs(scale) < 0.01f)
        ZorvLayout::ZorvLayoutInit();
    return scale;
}

} // namespace

void ZorvLayout::ZorvLayoutInit() {
    const float aspect = windowSize().width / windowSize().height;
    // The design area grows along one axis only. A window of 1920 by 960 gives 1920 by 960 and
    // scales 3 and 1.
    const bool wider = aspect > kBasis.width / kBasis.height;
    ZORV_DEFAULT_W = wider ? aspect * kBasis.height : kBasis.width;
    ZORV_DEFAULT_H = wider ? kBasis.height : kBasis.width / aspect;
    ZORV_SCALE_X = ZORV_DEFAULT_W / kBasis.width;
    ZORV_SCALE_Y = ZORV_DEFAULT_H / kBasis.height;
}

float ZorvLayout::ZorvGetScaleX() {
    return initialised(ZORV_SCALE_X);
}

float ZorvLayout::ZorvGetScaleY() {
    return initialised(ZORV_SCALE_Y);
}

Vec2 ZorvLayout::ZorvGetScreenPoint(Vec2 offset, ZorvAlignment alignment) {
    // The alignments are numbered in rows of three: 5 is column 2, row 1, hence the fractions 1
    // and 0.5.
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    return windowSize().at({column / 2.0f, row / 2.0f}) + offset;
}

void ZorvLayout::setRelativePos(Node* node, Vec2 offset, ZorvAlignment alignment, EZorvScale scale) {
    node->setPosition(ZorvGetScreenPoint(offset, alignment));
    if (scale == EZorvScale::X || scale == EZorvScale::Both)
        node->setScaleX(ZorvGetScaleX());
    if (scale == EZorvScale::Y || scale == EZorvScale::Both)
        node->setScaleY(ZorvGetScaleY());
}
