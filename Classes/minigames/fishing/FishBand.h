#pragma once

/// The band of water that the fish swim in. It hands out heights at random, each clear of the fish before.
class FishBand {
public:
    /// Where the middle of the next fish swims. If no height is clear, it settles for any.
    float chooseY(float fishHeight);

private:
    float lastFishY = 0;
    float lastFishHalfHeight = 0;
};
