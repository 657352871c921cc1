#pragma once

#include "MiniBaseLayer.h"
#include "findcat/Box.h"
#include "findcat/CatLevels.h"

/// Find the cat. The cat hides in one of two to four boxes, which then swap places. Finding it earns stars and a harder
/// level; the first wrong pick ends the game.
class MiniFindCatScene : public MiniBaseLayer {
public:
    MiniFindCatScene() : MiniBaseLayer(MINI_GAME_FIND_CAT) {}

    /// The boxes have come to rest and wait for a tap.
    bool canPick() const;

    bool onTouchBegan(const engine::Touch& touch) override;

private:
    // By slot: the lower ones are drawn in front, and are the first to take a tap.
    static constexpr std::array _zOrers{2, 2, 1, 1};
    static constexpr std::array _checkSeq{0, 1, 2, 3};

    void preLoadResource() override;
    void createUI() override;
    void startGame() override;
    void refresh() override;

    void createBoxWave();
    void randomSwapeBox();
    void moveBox(Box* box, int slot);
    void startPicking();
    void pick(Box* box);
    /// Null when no box is bound for that slot.
    Box* getBoxByIndex(int slot) const;

    engine::Digits* roundLabel = nullptr;
    engine::Node* boxLayer = nullptr;
    /// The level that is laid out next.
    int level = 1;
    CatLevelData _rules = catLevel(1);
    /// Where the slots are, in boxLayer.
    std::array<engine::Vec2, 4> _points{};
    /// The slot on which the cat starts.
    int catIndex = 0;
    int swapsDone = 0;
};
