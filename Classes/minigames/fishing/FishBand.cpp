/*
 * Draws random heights until one lies at least half the last fish's height from that fish's
 * middle, and keeps the fiftieth draw if none does.
 */
#include "fishing/FishBand.h"

#include "MiniHelpers.h"

#include <cmath>

namespace {

constexpr float kBottom = 100;
constexpr float kHeight = 290;
constexpr int kMostTries = 50;

} // namespace

float FishBand::chooseY(float fishHeight) {
    float y = 0;
    for (int tries = 0; tries < kMostTries; ++tries) {
        // A fish 90 high gets a middle from 145 to 344.
        y = kBottom + fishHeight / 2 + mini::randomBelow(static_cast<int>(kHeight - fishHeight));
        if (std::abs(y - lastFishY) >= lastFishHalfHeight)
            break;
    }
    lastFishY = y;
    lastFishHalfHeight = fishHeight / 2;
    return y;
}
