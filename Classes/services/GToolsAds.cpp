/*
 * Places the host's advertisements, turning boxes in points into whole pixels for ZorvSDK, and
 * resets the record of pop-up advertisements.
 */
#include "services/GTools.h"

#include "gfx/View.h"
#include "services/ZorvSDK.h"

using namespace engine;

namespace {

// Passed for a coordinate or a size that is left to the host.
constexpr int kHostDecides = -1;

// The cast drops the fraction: 10.7 pixels become 10.
int pixelsX(float points) {
    return static_cast<int>(points * GAME_DESTINY_X);
}

int pixelsY(float points) {
    return static_cast<int>(points * GAME_DESTINY_Y);
}

void showNativeAt(int x, int y, int width, int height) {
    ZorvSDK::getInstance()->showNativeAdWithRect(x, y, width, height, 0);
}

} // namespace

void GTools::showNativeAd(int half) {
    const int width = static_cast<int>(windowSize().width * 0.5 * GAME_DESTINY_X);
    // As y runs down, half the window's height is both the size of a half and the top of the lower
    // one. Half the width serves the right half in the same way.
    const int height = static_cast<int>(windowSize().height * 0.5 * GAME_DESTINY_Y);
    switch (half) {
    case kLowerHalf: showNativeAt(kHostDecides, height, kHostDecides, height); break;
    case kUpperHalf: showNativeAt(kHostDecides, 0, kHostDecides, height); break;
    case kLeftHalf: showNativeAt(0, 0, width, kHostDecides); break;
    case kRightHalf: showNativeAt(width, 0, width, kHostDecides); break;
    default: break;
    }
}

void GTools::showNativeWithRect(const Rect& box, bool centered) {
    showNativeAt(centered ? kHostDecides : pixelsX(box.x), pixelsY(box.y), pixelsX(box.width), pixelsY(box.height));
}

void GTools::showOptAdWithRect(const Rect& box) {
    ZorvSDK::getInstance()->showOptAD(pixelsX(box.x), pixelsY(box.y), pixelsX(box.width), pixelsY(box.height));
}

void GTools::endRandomPopAd() {
    getInstance()->lastPopAdTime = currentMachineTime();
    getInstance()->popAdCount = 0;
}
