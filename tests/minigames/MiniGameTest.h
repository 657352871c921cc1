#pragma once

#include "minigames/MiniBaseLayer.h"
#include "minigames/MiniGTools.h"
#include "minigames/pages/MiniGame.h"
#include "support/GameTest.h"
#include "support/moves/MiniGameMoves.h"

/// The module by itself, pushed over an empty scene.
class MiniGameTest : public GameTest {
protected:
    void SetUp() override {
        MiniGTools::purgeInstance();
        std::srand(1);
        setWindow(960, 640);
        device.launch();
        device.step(2);
        miniTools().soundEnabledCallback = [] { return true; };
    }
    void TearDown() override { MiniGTools::purgeInstance(); }

    void openModule() {
        engine::stage().pushScene(MiniGame::loadMiniGame(true));
        miniTools().SetResultCallback([this](int result) { results.push_back(result); });
        device.step(2);
    }

    /// From the loading page or the list to the first moment of the countdown.
    void choose(MINI_GAME_INDEX index) {
        child.tapWhenReady(fmt::format("Item_{}", index + 1));
        child.tapWhenReady("Button_Start");
    }

    void start(MINI_GAME_INDEX index) {
        openModule();
        choose(index);
    }

    /// Repeats a move until the goal is reached.
    void playUntil(const std::function<bool(Child&)>& move, const std::function<bool()>& goal) {
        const double end = device.seconds() + 600;
        while (!goal() && device.seconds() < end && move(child)) {
        }
        ASSERT_TRUE(goal());
    }

    void leave() {
        playUntil(leaveMiniGames, [] { return !isInMiniGames(); });
    }

    static MiniBaseLayer* game() { return shown<MiniBaseLayer>(); }
    static bool isOver() { return game()->isGameOver(); }
    static std::string sound(EFFECT_MUSIC id) { return musicDatas[id].oggFile(); }
    int heard(EFFECT_MUSIC id) { return device.speaker().count(sound(id)); }

    std::vector<int> results;
};

/// What holds for each of the three games.
class EachMiniGame : public MiniGameTest, public testing::WithParamInterface<MINI_GAME_INDEX> {
protected:
    static bool playWell(Child& player) { return playHitMouse(player) || playFindCat(player) || playFishing(player); }
    /// Lets the clock run out, or picks an empty box.
    static bool playBadly(Child& player);
    static std::string key() { return miniGameDatas[GetParam()].key; }
};
