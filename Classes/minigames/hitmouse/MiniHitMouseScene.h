#pragma once

#include "MiniTimedLayer.h"
#include "hitmouse/Mouse.h"

#include <array>

/// Hit the mouse. Mice run along four lanes to the cheese house; a tap on a lane brings the hammer down on that lane's
/// target. A hit earns stars, and a mouse that gets away costs time.
class MiniHitMouseScene : public MiniTimedLayer {
public:
    MiniHitMouseScene() : MiniTimedLayer(MINI_GAME_HIT_MOUSE) {}

    bool onTouchBegan(const engine::Touch& touch) override;

private:
    /// Lane 0 is the lowest.
    static constexpr int kLanes = 4;

    void preLoadResource() override;
    void createUI() override;
    void layOutField();
    void layOutLanes();
    void createHammer();
    void startGame() override;

    void createMouseWave();
    MOUSE chooseKind() const;
    engine::Action* runOf(const Mouse* mouse, int lane) const;
    void onMouseFinishAction(Mouse* mouse);

    void hitCheck(int hammerLane);
    void hit(Mouse* mouse);

    float fieldWidth = 0;
    float laneHeight = 0;
    std::array<float, kLanes + 1> laneEdges{};
    std::array<float, kLanes> laneCentres{};
    std::array<engine::Rect, kLanes> hitZones{};
    /// Null when its file is damaged.
    engine::Armature* hammer = nullptr;
    engine::Node* burstParticles = nullptr;
    engine::Node* starParticles = nullptr;
};
