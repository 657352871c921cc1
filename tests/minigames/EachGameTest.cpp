/*
 * Puts every mini game through the same checks: winning, losing, pausing, missing hooks, damaged
 * files and window sizes. Each test enters from the hall's menu or opens the module by itself,
 * then repeats good or bad moves until the score or the end of the game is as wanted. The checks
 * then compare what the boards, the speaker, the purse and the reported results say.
 */
#include "GUI/BuySuccessForm.h"
#include "MiniGameTest.h"
#include "gfx/Renderer.h"
#include "minigames/findcat/MiniFindCatScene.h"
#include "minigames/pages/MiniLoadingLayer.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Where everything on the screen is, but for the boards.
std::vector<Rect> poseOf(Node* node) {
    // A node's own bounds come before those of its children, in tree order. Two poses are
    // therefore equal only if nothing moved and no node came or went.
    std::vector<Rect> pose{node->worldBounds()};
    for (Node* child : node->children())
        std::ranges::copy(poseOf(child), std::back_inserter(pose));
    return pose;
}

} // namespace

bool EachMiniGame::playBadly(Child& player) {
    for (const Box* box : Child::lookForAll<Box>()) {
        if (box->clipName() == "showEmpty")
            player.tap(box->worldPosition());
    }
    // Where there is no empty box to tap, this wait is the whole move and lets the clock run down.
    player.wait(0.5f);
    return true;
}

TEST_P(EachMiniGame, WonFromTheMenuBarPaysFiftyCoinsOnce) {
    enterGame();
    setCoins(7);
    child.tapWhenReady("Img_MiniGame");
    choose(GetParam());
    playUntil(playWell, [] { return game()->getScore() >= game()->getTarget(); });
    device.shoot("mini_" + key() + "_target");
    // Reaching the target need not end the game, so bad moves bring it to its end with the score
    // already sufficient.
    playUntil(playBadly, isOver);
    child.wait(1.5f);
    device.shoot("mini_" + key() + "_won");
    EXPECT_EQ(heard(EFFECT_MUSIC_GAMEWIN), 1);
    EXPECT_EQ(textOf("Label_Ticket_1"), std::to_string(game()->getScore()));
    EXPECT_FALSE(Child::sees("Button_Retry") || Child::sees("Img_Fail_Title") || Child::sees("Label_Ticket_2"));
    // The board is up but the prize is not paid yet. It comes with leaving: 7 + 50 = 57, and
    // closing the prize form adds nothing more.
    EXPECT_EQ(coins(), 7);

    child.tap("Button_Quit");
    child.wait(1);
    EXPECT_EQ(coins(), 57);
    EXPECT_TRUE(hearsMusic(RES_SOUND_ID_MUSIC_GAME)) << "the game that was left must not silence the hall";
    ASSERT_TRUE(shown<BuySuccessForm>());
    EXPECT_EQ(shown<BuySuccessForm>()->parent(), Form::navMenu());
    device.shoot("mini_prize");
    child.tap("Panel_Dismiss");
    child.wait(1);
    EXPECT_FALSE(shown<BuySuccessForm>());
    EXPECT_EQ(coins(), 57);
}

TEST_P(EachMiniGame, LostThenRetriedAndLeftAtTheTarget) {
    start(GetParam());
    playUntil(playBadly, isOver);
    child.wait(1.5f);
    device.shoot("mini_" + key() + "_lost");
    EXPECT_EQ(heard(EFFECT_MUSIC_GAMEOVER), 1);
    // Bad moves alone leave the score at 0, shown beside the target that was missed.
    EXPECT_EQ(textOf("Label_Ticket_2"), "0");
    EXPECT_EQ(textOf("Label_Ticket_3"), std::to_string(miniGameDatas[GetParam()].target));
    EXPECT_FALSE(Child::sees("Img_Success_Title") || Child::canTouch("Button_Pause"));

    child.tap("Button_Retry");
    child.wait(1);
    EXPECT_FALSE(isOver());
    EXPECT_THAT(device.speaker().music(), testing::EndsWith("bg.ogg")) << "the old game must not silence the new one";

    playUntil([](Child& player) { return playMiniGames(player); }, [] { return !isInMiniGames(); });
    // The visit held a lost game and a won one, yet it reports a single result, and the reward
    // counts.
    EXPECT_THAT(results, ElementsAre(MINI_GAME_RESULT_REWARD));
    EXPECT_EQ(speaker().musicVolume(), 1) << "it was left from the pause board";
    EXPECT_THAT(device.speaker().music(), IsEmpty());
}

TEST_P(EachMiniGame, PauseHoldsAndBlocksTheGameUntilItIsResumed) {
    // Two different volumes below 1 show that resuming brings back the old values and does not
    // just set full volume.
    speaker().setMusicVolume(0.7f);
    speaker().setEffectsVolume(0.4f);
    start(GetParam());
    child.wait(4.8f);
    child.tap("Button_Pause");
    // Pausing twice must not store the muted volumes as the ones to bring back, or the game would
    // stay silent after Button_Close.
    game()->showPausePanel();
    EXPECT_EQ(speaker().musicVolume() + speaker().effectsVolume(), 0);

    // Taken once the game is paused. After four seconds and a tap on the playing field, nothing
    // may have moved.
    const auto pose = poseOf(game());
    child.wait(3);
    child.tap(Vec2{100, 150});
    child.wait(1);
    device.shoot("mini_" + key() + "_paused");
    EXPECT_TRUE(poseOf(game()) == pose);

    child.tap("Button_Close");
    EXPECT_EQ(speaker().musicVolume(), 0.7f);
    EXPECT_EQ(speaker().effectsVolume(), 0.4f);
    EXPECT_FALSE(Child::sees("Panel_Board"));

    child.pressBack();
    EXPECT_TRUE(Child::sees("Button_Restart"));
    // The back key opens the board and then closes it again; only a running game can score
    // afterwards.
    child.pressBack();
    playUntil(playWell, [] { return game()->getScore() > 0; });
}

TEST_P(EachMiniGame, RunsWithEveryHookEmpty) {
    // Drops the sound hook that SetUp installed. The module is then opened without openModule,
    // which would install a result hook.
    MiniGTools::purgeInstance();
    stage().pushScene(MiniGame::loadMiniGame(true));
    choose(GetParam());
    playUntil(playWell, [] { return game()->getScore() > 0; });
    EXPECT_THAT(device.speaker().music(), IsEmpty());
    leave();
    EXPECT_THAT(device.speaker().effects(), IsEmpty());
}

TEST_P(EachMiniGame, CanBeLeftWhenItsFiguresAreDamaged) {
    // All three files are cut short whichever game is played, and before it starts, so that it
    // never loads a good copy.
    for (const char* file : {kHitMouseArmatureFile, kFindCatArmatureFile, kFishingSheet})
        device.provide(file, "{\"na");
    start(GetParam());
    for (int tap = 0; tap < 10; ++tap) {
        child.wait(1);
        child.tap(windowCenter());
    }
    leave();
    EXPECT_THAT(results, ElementsAre(MINI_GAME_RESULT_PLAYED));
    EXPECT_THAT(device.takeErrors(), testing::Not(IsEmpty()));
}

TEST_P(EachMiniGame, IsLeftAsFromItsBoardsWhenTheyAreDamaged) {
    device.provide("Minigames/Mini_Game_Pause.json", "{\"na");
    device.provide("Minigames/Mini_Game_GameOver.json", "");
    start(GetParam());
    child.wait(3);
    child.tap("Button_Pause");
    // With no board to show, pausing below the target leads back to the loading page, from which
    // the next game is chosen.
    EXPECT_TRUE(shown<MiniLoadingLayer>()) << "as from the pause board's Quit";

    choose(GetParam());
    // The game layer goes away as soon as the game is over, so isOver would read through a null
    // pointer here.
    playUntil(playBadly, [] { return !game(); });
    EXPECT_EQ(heard(EFFECT_MUSIC_GAMEOVER), 1);
    EXPECT_TRUE(shown<MiniLoadingLayer>()) << "as from the game-over board's Quit";
    child.wait(1);
    device.shoot("mini_" + key() + "_over_without_board");

    choose(GetParam());
    playUntil(playWell, [] { return game()->getScore() >= game()->getTarget(); });
    child.pressBack();
    EXPECT_FALSE(isInMiniGames());
    // Three games were started in this visit, but there is one result, earned by the last of them.
    EXPECT_THAT(results, ElementsAre(MINI_GAME_RESULT_REWARD));
    EXPECT_THAT(device.takeErrors(), testing::Not(IsEmpty()));
}

TEST_P(EachMiniGame, FitsEveryWindow) {
    inEveryWindow([this] {
        child.tapWhenReady("Img_MiniGame");
        child.wait(1.1f);
        device.shoot("mini_loading");
        child.waitToSee("Item_1");
        device.shoot("mini_list");
        // Items are numbered from 1 and games from 0, so game 2 is Item_3.
        child.tap(fmt::format("Item_{}", GetParam() + 1));
        device.shoot("mini_" + key() + "_preview");
        child.tap("Button_Start");
        child.wait(3.5f);
        device.shoot("mini_" + key() + "_start");
        playUntil(playWell, [] { return game()->getScore() >= 8; });
        child.wait(1.6f);
        device.shoot("mini_" + key());
        // Measured in the middle of play, to keep the cost of drawing a frame within bounds in
        // each window.
        EXPECT_LE(renderer().statistics().drawCalls, 80);
        child.tap("Button_Pause");
        child.wait(1.2f);
        device.shoot("mini_pause");
        EXPECT_TRUE(Child::canTouch("Button_Close") && Child::canTouch("Button_Restart"));
    });
}

// The key becomes part of the test's name, so keys must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(, EachMiniGame, testing::Values(MINI_GAME_HIT_MOUSE, MINI_GAME_FIND_CAT, MINI_GAME_FISHING),
                         [](const auto& test) { return miniGameDatas[test.param].key; });
