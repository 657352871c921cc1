/*
 * Plays the mini games by touch and checks scores, clocks and states, then tries the fish band
 * with no game running. The three fixture names are aliases of one class, so they group the tests
 * and add no behaviour. A game test calls start first, finds live nodes with shown, and then moves
 * on by waiting for a span of time or for a condition. Where a rule depends on timing, the test
 * acts just before and just after the moment that matters.
 */
#include "MiniGameTest.h"
#include "minigames/findcat/MiniFindCatScene.h"
#include "minigames/fishing/MiniFishingScene.h"
#include "minigames/hitmouse/MiniHitMouseScene.h"

using namespace engine;

using HitMouse = MiniGameTest;
using FindCat = MiniGameTest;
using Fishing = MiniGameTest;

TEST_F(HitMouse, OnlyAMouseOnTheTappedLanesTargetIsHit) {
    start(MINI_GAME_HIT_MOUSE);
    ASSERT_TRUE(child.waitUntil(shown<Mouse>));
    // The RefPtr keeps the mouse alive after the scene drops it, so that its missing parent can
    // still be checked at the end.
    const RefPtr<Mouse> mouse = shown<Mouse>();
    const Vec2 lane{100, mouse->y()};
    // The other lane is taken 110 towards the middle, so that it stays inside the window.
    const Vec2 nextLane{100, mouse->y() + (mouse->y() < windowCenter().y ? 110 : -110)};

    // The first tap has the right lane but comes too early, and the second comes in time but on
    // the wrong lane. The mouse must run on after both.
    child.waitUntil([&] { return mouse->x() > 540; });
    child.tap(lane);
    child.waitUntil([&] { return mouse->x() > 600; });
    child.tap(nextLane);
    EXPECT_EQ(mouse->getState(), MOUSESTATE_RUN);

    // The second tap finds a mouse that is already hit, so the two together must pay one coin.
    child.tap(lane);
    child.tap(lane);
    child.wait(0.1f);
    device.shoot("mini_HitMouse_hit");
    child.wait(1.2f);
    EXPECT_EQ(textOf("Label_Coin"), "1");
    EXPECT_FALSE(mouse->parent());
}

TEST_F(HitMouse, AnEscapeCostsTime) {
    start(MINI_GAME_HIT_MOUSE);
    child.wait(2.4f + 6.5f);
    EXPECT_EQ(textOf("Label_Time"), "1:54");
    device.shoot("mini_HitMouse_escape");
    // The clock loses three seconds during a wait of one, so about two of them are the price of
    // the escape.
    child.wait(1);
    EXPECT_EQ(textOf("Label_Time"), "1:51");
}

TEST_F(FindCat, BoxesAreTappedWhereTheyAreDrawnAndOnlyAtRest) {
    start(MINI_GAME_FIND_CAT);
    playUntil(playFindCat, [] { return Child::lookForAll<Box>().size() == 4; });
    EXPECT_EQ(textOf("Label_Round"), "16");
    EXPECT_EQ(game()->getScore(), 36);
    child.wait(1);
    device.shoot("mini_FindCat_four");
    const auto* cat = shown<MiniFindCatScene>();
    // This tap does not wait for canPick. It must not use up the pick, as the checks below still
    // expect a box that can be chosen.
    child.tap(shown<Box>()->worldPosition());
    ASSERT_TRUE(child.waitUntil([&] { return cat->canPick(); }));
    child.wait(0.5f);

    const auto boxes = Child::lookForAll<Box>();
    // An empty box is the wrong choice, which is what ends the game below. The result is
    // dereferenced unchecked, so the four boxes must include an empty one.
    const Box* box = *std::ranges::find(boxes, BOXSTATE_EMPTY, &Box::getState);
    const Vec2 inwards{box->x() < windowCenter().x ? 1.0f : -1.0f, 0};
    // Widths are in the parent's units and taps in the window's. A box 100 wide at scale 0.5 gives
    // 25, so the taps land 30 outwards, a miss, and 20 inwards, a hit.
    const float halfWidth = box->width() / 2 * box->parent()->scaleX();
    child.tap(box->worldPosition() - inwards * (halfWidth + 5));
    EXPECT_FALSE(box->getSelected());
    child.tap(box->worldPosition() + inwards * (halfWidth - 5));
    EXPECT_TRUE(box->getSelected());

    child.wait(1.2f);
    device.shoot("mini_FindCat_wrong");
    EXPECT_EQ(std::ranges::count(boxes, "openCat", &Box::clipName), 1);
    child.wait(1);
    EXPECT_TRUE(isOver());
}

TEST_F(Fishing, ACastSurvivesAPauseAndTheLineSwingsOn) {
    start(MINI_GAME_FISHING);
    const auto* line = shown<FishingLine>();
    child.tap(windowCenter());
    EXPECT_FALSE(line->isOut()) << "during the countdown";

    child.wait(2.5f);
    child.tap(windowCenter());
    const float angle = line->rotation();
    child.wait(0.5f);
    // The first press pauses the game and the second resumes it, while the line is still out.
    child.pressBack();
    child.pressBack();
    child.wait(0.5f);
    EXPECT_EQ(line->rotation(), angle);
    // Waits for a looping sound first, so that the empty list at the end speaks of a loop that
    // stopped and not of one that never began.
    child.waitUntil([&] { return !device.speaker().loops().empty(); });
    child.waitUntil([&] { return shown<MiniFishingScene>()->canCast(); });
    child.wait(0.2f);
    EXPECT_NE(line->rotation(), angle);
    EXPECT_TRUE(device.speaker().loops().empty());
}

TEST_F(Fishing, ALandingAfterTheEndNeitherScoresNorAllowsACast) {
    start(MINI_GAME_FISHING);
    const auto* line = shown<FishingLine>();
    // It has to be a coin fish, as the other kinds would leave the score alone even if the late
    // landing counted.
    playUntil(playFishing, [&] { return line->getCatch() && line->getCatch()->data().kind == FISH_KIND_COINS; });
    device.shoot("mini_Fishing_catch");
    const int score = game()->getScore();
    game()->showGameOverPanel();
    child.wait(12);
    EXPECT_FALSE(line->isOut());
    EXPECT_TRUE(isOver());
    EXPECT_EQ(game()->getScore(), score);
    EXPECT_EQ(textOf("Label_Time"), "0:00");
    EXPECT_TRUE(device.speaker().loops().empty());
}

TEST_F(Fishing, EachCatchPaysWhatItsRowSays) {
    start(MINI_GAME_FISHING);
    const auto* fishing = shown<MiniFishingScene>();
    const auto* line = shown<FishingLine>();
    // Returning false once the game is over tells playUntil that no move is left.
    const auto castBlindly = [](Child& player) {
        player.tap(windowCenter());
        return !isOver();
    };
    for (std::set<FISH_KIND> kinds; kinds.size() < 3;) {
        // A fatal failure inside playUntil must leave the test here, or the next line would read a
        // catch that is not there.
        ASSERT_NO_FATAL_FAILURE(playUntil(castBlindly, [&] { return line->getCatch(); }));
        const FishLevelData& row = line->getCatch()->data();
        kinds.insert(row.kind);
        child.waitUntil([&] { return !line->isOut(); });
        // Score and clock are read when the line is back but before the catch is paid, so that the
        // difference is the pay alone.
        const int score = fishing->getScore();
        const int seconds = fishing->getSecondsLeft();

        child.wait(1.5f);
        const int gain = row.kind == FISH_KIND_COINS ? 0 : row.kind == FISH_KIND_TIME_BONUS ? row.value : -row.value;
        EXPECT_EQ(fishing->getScore() - score, row.kind == FISH_KIND_COINS ? row.value : 0);
        // The 1 taken off is for the time waited, and the clock is capped at 120: 118 left with a
        // bonus of 10 gives 127, so 120 is expected.
        EXPECT_NEAR(fishing->getSecondsLeft(), std::min(seconds + gain - 1, 120), 1);
    }
}

TEST(FishBand, KeepsEachFishClearOfTheLastAndFindsAPlaceForAGiant) {
    FishBand band;
    float last = band.chooseY(80);
    for (int fish = 0; fish < 200; ++fish) {
        const float y = band.chooseY(80);
        ASSERT_TRUE(y - 40 >= 100 && y + 40 <= 390) << y;
        // exchange hands back the previous y and stores the new one, so each fish is compared with
        // the one just before it.
        ASSERT_GE(std::abs(y - std::exchange(last, y)), 40);
    }
    // The band runs from 100 to 390. A height of 280 leaves 10 to spare, so the second such fish
    // cannot keep its distance and must still get a place; 290 fits exactly, and 500 is too tall
    // and stays at the lower bound, around 350.
    for (const float height : {280.0f, 280.0f, 290.0f, 500.0f})
        EXPECT_NEAR(band.chooseY(height), 100 + height / 2, 10);
}
