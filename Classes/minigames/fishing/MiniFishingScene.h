#pragma once

#include "MiniTimedLayer.h"
#include "fishing/FishingLine.h"

/// Fishing. A line swings from the boat and a tap anywhere casts it. What the hook brings back earns stars, or gives or
/// takes time.
class MiniFishingScene : public MiniTimedLayer {
public:
    static MiniFishingScene* create() { return engine::make<MiniFishingScene>(); }
    static engine::Scene* createScene() { return engine::make<engine::Scene>(create()); }
    MiniFishingScene() : MiniTimedLayer(MINI_GAME_FISHING) {}

    bool canCast() const;

    bool init() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void restartGame() override;

private:
    static void preLoadResource();
    void createUI();
    void layOutBay();
    void launchBoat();
    void startGame();
    void pauseMiniGame() override;
    void resumeMiniGame() override;

    void createWaveFish();
    float chooseY(float fishHeight);
    void tick();
    void onHookBack(Fish* fish);
    void land(Fish* fish);
    void flashWarning();

    FishingLine* rope = nullptr;
    /// The boat's bucket, in world coordinates.
    engine::Vec2 landingPoint;
    float lastFishY = 0;
    float lastFishHalfHeight = 0;
};
