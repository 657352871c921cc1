#pragma once

#include "MiniTimedLayer.h"
#include "fishing/FishBand.h"
#include "fishing/FishingLine.h"

/// Fishing. A line swings from the boat and a tap anywhere casts it. What the hook brings back earns stars, or gives or
/// takes time.
class MiniFishingScene : public MiniTimedLayer {
public:
    MiniFishingScene() : MiniTimedLayer(MINI_GAME_FISHING) {}
    ~MiniFishingScene() override;

    bool canCast() const;

    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void preLoadResource() override;
    void createUI() override;
    void layOutBay();
    void launchBoat();
    void startGame() override;
    void pauseMiniGame() override;
    void resumeMiniGame() override;

    void createWaveFish();
    void tick();
    void onHookBack(Fish* fish);
    void land(Fish* fish);
    void flashWarning();

    FishingLine* rope = nullptr;
    /// The boat's bucket, in world coordinates.
    engine::Vec2 landingPoint;
    FishBand _band;
};
