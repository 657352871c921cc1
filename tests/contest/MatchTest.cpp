/*
 * Drives the candy match through its screens as a player would, and checks the entry fee, clock,
 * basket, scoring, pause and result. Tests that need a running match call startMatch, which
 * returns only once the countdown is over; the others start at the entry screen or inside the
 * countdown itself. The entry tests read and write the purse and the free match flags that the
 * Player singleton holds, so these are set after the screen is reached and before the button is
 * pressed.
 */
#include "GUI/hall/MatchGameForm.h"
#include "services/Player.h"
#include "support/GameTest.h"
#include "support/moves/ContestMoves.h"

#include <set>

using namespace engine;

namespace {

class MatchTest : public GameTest {
protected:
    // Waits for the Playing state, because input during the countdown has no effect. The plain
    // pointer is meant for use while the match is on screen; a caller that reads it later must
    // hold a RefPtr.
    MatchGameForm* startMatch() {
        goTo(WINDOW_ID_MATCH_GAME);
        auto* match = shown<MatchGameForm>();
        child.waitUntil([&] { return match->state() == MatchGameForm::State::Playing; });
        return match;
    }

    // The purse is filled before the tap, so the fee is judged against exactly this sum. The
    // question that Btn_Go raises is then answered with the given button.
    void answerFee(int purse, const char* button) {
        setCoins(purse);
        child.tapWhenReady("Btn_Go");
        answer(button);
    }

    void answer(const char* button) {
        child.tapWhenReady(button);
        child.wait(0.6f);
    }

    static float basketX() { return Child::look("Img_Basket")->x(); }

    /// Whether the clock and a falling item both stand still for three seconds.
    bool standsStill(const MatchGameForm& match) {
        // Needs at least one item on its way. The RefPtr keeps that item readable even if the
        // match drops it during the three seconds.
        const RefPtr item = match.items().back();
        const std::pair before(match.timeLeft(), item->y());
        child.wait(3);
        // An exact comparison of floats is right here: one frame of movement in either value makes
        // the pairs differ.
        return before == std::pair(match.timeLeft(), item->y());
    }
};

TEST_F(MatchTest, TheFreeEntryCostsNothingAndIsUsedUp) {
    goTo(WINDOW_ID_PREPARE_MATCH);
    setCoins(100);
    Player::getInstance()->freeMatchOffered = true;
    // While the free match is on offer, the paying button must be out of reach.
    EXPECT_FALSE(Child::canTouch("Btn_Go"));

    while (playMatchEntry(child)) {
    }
    EXPECT_EQ(currentScreen(), WINDOW_ID_MATCH_GAME);
    EXPECT_EQ(coins(), 100);
    EXPECT_FALSE(Player::getInstance()->freeMatchOffered);
    EXPECT_TRUE(Player::getInstance()->freeMatchDone);
}

TEST_F(MatchTest, ThePaidEntryTakesThirtyCoinsFromWhoHasThemAndAgrees) {
    goTo(WINDOW_ID_PREPARE_MATCH);
    // One coin short of the fee: agreeing brings up the message about missing coins and leaves the
    // purse at 29.
    answerFee(29, "Btn_Yes");
    ASSERT_TRUE(shown<AlertDialog>());
    EXPECT_EQ(shown<AlertDialog>()->getMsgID(), MESSAGE_ID_NOT_ENOUGH_COINS);
    answer("Btn_OK");
    EXPECT_EQ(coins(), 29);

    // Exactly the fee is in the purse, so only the answer No can be what keeps the coins and the
    // screen as they are.
    answerFee(30, "Btn_No");
    EXPECT_EQ(coins(), 30);
    EXPECT_EQ(currentScreen(), WINDOW_ID_PREPARE_MATCH);

    answerFee(30, "Btn_Yes");
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(currentScreen(), WINDOW_ID_MATCH_GAME);
    // Paying must not use up the free match.
    EXPECT_FALSE(Player::getInstance()->freeMatchDone);
}

TEST_F(MatchTest, AChildWhoChasesCandyWinsAMedalInEveryWindow) {
    inEveryWindow([&] {
        goTo(WINDOW_ID_PREPARE_MATCH);
        child.wait(1);
        device.shoot("match-entry");

        // Held by a RefPtr because stars() is still read after the medal screen has taken over
        // from the match.
        const RefPtr match = startMatch();
        // Stops at 62 points, just past the first star at 60, so that the picture shows a match in
        // progress. The clock ends the loop if the score is never reached.
        while (match->score() < 62 && match->timeLeft() > 0)
            playMatch(child);
        device.shoot("match");
        while (playMatch(child)) {
        }
        ASSERT_TRUE(waitForScreen(WINDOW_ID_MEDAL_GIVING));
        // Three stars give level 1 and one star gives level 3, so a lower number is the better
        // medal.
        EXPECT_EQ(Player::getInstance()->medalLevel, 4 - match->stars());
        child.wait(2.5f);
        device.shoot("medals");
    });
}

TEST_F(MatchTest, AMatchWithoutAStarOffersAnotherTryOrTheHall) {
    for (const auto& [button, screen] :
         {std::pair{"Btn_Again", WINDOW_ID_PREPARE_MATCH}, {"Btn_Continue", WINDOW_ID_HALL}}) {
        MatchGameForm* match = startMatch();
        // Holding the arrow keeps the basket at the left edge, where it catches too little for a
        // star.
        child.press("Img_Arrow_Left");
        child.wait(59.5f);
        // After 59.5 seconds of play the clock must still read one second, not zero.
        EXPECT_EQ(textOf("Label_1") + ":" + textOf("Label_2"), "00:01");
        child.release();
        child.waitToSee("Panel_Result", 3);
        EXPECT_EQ(match->stars(), 0);
        child.wait(0.5f);
        device.shoot("match-lost");
        answer(button);
        EXPECT_EQ(currentScreen(), screen);
    }
}

TEST_F(MatchTest, TheBasketFollowsArrowsAndFingerWithinItsBandOnceThePlayHasBegun) {
    goTo(WINDOW_ID_MATCH_GAME);
    const float middle = basketX();
    // Drag, arrow and pause all come during the countdown, and none may move the basket or pause
    // the match.
    child.drag("Img_Basket", Vec2{200, 120});
    child.tap("Img_Arrow_Right");
    child.tap("Img_Pause");
    child.wait(0.5f);
    device.shoot("match-countdown");
    EXPECT_EQ(basketX(), middle);
    EXPECT_FALSE(Child::sees("Img_Resume"));

    child.wait(3);
    child.drag("Img_Basket", Vec2{300, 120});
    child.wait(0.5f);
    EXPECT_NEAR(basketX(), 300, 20);
}

TEST_F(MatchTest, TheBasketStopsShortOfTheArrowsAndCatchesWhateverFalls) {
    inEveryWindow([&] {
        MatchGameForm* match = startMatch();
        const Rect left = Child::look("Img_Arrow_Left")->worldBounds();
        const Rect right = Child::look("Img_Arrow_Right")->worldBounds();
        // Left and right end of the catching zone, each measured with the basket pushed fully to
        // that side. Items must fall between the two, or the basket could not get them.
        float reach[2] = {};
        for (const char* arrow : {"Img_Arrow_Left", "Img_Arrow_Right"}) {
            child.press(arrow);
            child.wait(1.5f);
            child.release();
            // Compared as a string, since comparing two char pointers would compare addresses.
            const bool toLeft = arrow == std::string("Img_Arrow_Left");
            const Rect basket = Child::look("Img_Basket")->worldBounds();
            // Against the arrow, and no further.
            EXPECT_NEAR(toLeft ? basket.x : basket.right(), toLeft ? left.right() : right.x, 20) << arrow;
            EXPECT_TRUE(toLeft ? basket.x >= left.right() : basket.right() <= right.x) << arrow;
            const Rect zone = Child::look("Panel_Basket")->worldBounds();
            reach[toLeft ? 0 : 1] = toLeft ? zone.x : zone.right();
            device.shoot(toLeft ? "match-left" : "match-right");
        }
        for (int waves = 0; waves < 20; ++waves) {
            child.wait(1);
            for (const Image* item : match->items())
                EXPECT_TRUE(item->x() >= reach[0] && item->x() <= reach[1]) << item->x();
        }
    });
}

TEST_F(MatchTest, TheScoreStaysOnTheBarAndEachStarIsEarnedOnce) {
    MatchGameForm* match = startMatch();
    // Each row builds on the score the row before left. Taking 8 from 3 stops at 0, and adding 16
    // to 90 stops at 100. Falling from 60 to 50 keeps the star, and coming back past 60 does not
    // award it again.
    const struct {
        int points, score, stars;
    } catches[] = {{3, 3, 0},   {-8, 0, 0}, {59, 59, 0}, {1, 60, 1}, {-10, 50, 1},
                   {24, 74, 1}, {1, 75, 2}, {14, 89, 2}, {1, 90, 3}, {16, 100, 3}};
    for (const auto& [points, score, stars] : catches) {
        match->addScores(points);
        EXPECT_EQ(match->find<LoadingBar>("LoadingBar_Match")->percent(), score);
        EXPECT_EQ(match->stars(), stars) << "at " << score;
        EXPECT_EQ(Child::sees("Img_Lv_2/Img_Star"), stars >= 2) << "at " << score;
    }
}

TEST_F(MatchTest, WavesGrowAndQuickenWithTheScore) {
    // Each score stands next to a limit: 9 and 10, 29 and 30, 49 and 50. Over the 2400 steps
    // below, 20 waves mean one every 120 steps and 40 waves one every 60.
    const struct {
        int score, waves;
        std::set<long> sizes;
    } levels[] = {{9, 20, {1}}, {10, 20, {2}}, {29, 20, {2}}, {30, 40, {2, 3}}, {49, 40, {2, 3}}, {50, 40, {3, 4}}};
    for (const auto& [score, waves, sizes] : levels) {
        MatchGameForm* match = startMatch();
        // With the basket far below the screen nothing is caught, so the score stays at the level
        // under test.
        Child::look("Img_Basket")->setY(-1000);
        match->addScores(score);
        child.wait(0.5f);

        std::vector<long> seen;
        for (int step = 0; step < 40 * 60; ++step) {
            // The references keep removed items alive. Otherwise a new item could get the address
            // of a freed one and be taken for an old one.
            const std::vector<RefPtr<Image>> before(match->items().begin(), match->items().end());
            device.step();
            const auto isNew = [&](Image* item) { return std::ranges::count(before, item, &RefPtr<Image>::get) == 0; };
            if (const long count = std::ranges::count_if(match->items(), isNew))
                seen.push_back(count);
        }
        // One wave more or less is allowed, because the counting may begin anywhere between two
        // waves.
        EXPECT_NEAR(seen.size(), waves, 1) << "at " << score;
        EXPECT_EQ(std::set(seen.begin(), seen.end()), sizes) << "at " << score;
    }
}

TEST_F(MatchTest, ACatchCountsOnceAndABombTakesPointsAway) {
    // The row, set as the item's tag, decides what the item is worth. From 9 points, row 5 adds 6
    // to make 15 and row 7 takes 8 to leave 1.
    const struct {
        int row, score;
        RES_SOUND_ID sound;
    } catches[] = {{5, 15, RES_SOUND_ID_CATCH_CANDY}, {7, 1, RES_SOUND_ID_CATCH_BOMB}};
    for (const auto& [row, score, sound] : catches) {
        MatchGameForm* match = startMatch();
        child.waitUntil([&] { return !match->items().empty(); });
        match->addScores(9);
        Image* item = match->items().front();
        // Without this the fall would go on and carry the item away from the place it is put.
        item->stopAllActions();
        item->setTag(row);
        item->setPosition(Child::look("Panel_Basket")->worldBounds().center());
        // The item lies in the basket for many frames, yet the score and the sound must change for
        // one catch only.
        child.wait(0.5f);
        EXPECT_EQ(match->score(), score);
        EXPECT_EQ(timesHeard(sound), 1);
    }
}

TEST_F(MatchTest, ThePauseHoldsClockAndItemsAlsoAfterNotLeaving) {
    MatchGameForm* match = startMatch();
    child.wait(0.5f);
    answer("Img_Pause");
    EXPECT_TRUE(standsStill(*match));
    device.shoot("match-paused");

    child.tap("Img_Home");
    answer("Btn_No");
    // Declining to leave returns to the pause, not to the running match.
    EXPECT_TRUE(standsStill(*match));

    child.tap("Img_Resume");
    EXPECT_FALSE(standsStill(*match));

    answer("Img_Pause");
    child.tap("Img_Home");
    answer("Btn_Yes");
    EXPECT_EQ(currentScreen(), WINDOW_ID_HALL);
}

TEST_F(MatchTest, TheLeaveQuestionHoldsTheMatchUntilItIsAnswered) {
    MatchGameForm* match = startMatch();
    answer("Btn_Back");
    EXPECT_TRUE(standsStill(*match));
    answer("Btn_No");
    EXPECT_FALSE(standsStill(*match));

    // Pause and Back at once: the pause outlasts the question.
    child.tap("Img_Pause");
    child.tap("Btn_Back");
    answer("Btn_No");
    EXPECT_TRUE(Child::canTouch("Img_Resume"));
    EXPECT_TRUE(standsStill(*match));
}

TEST_F(MatchTest, BackInTheLastMomentOpensNoQuestionOverTheResult) {
    MatchGameForm* match = startMatch();
    child.press("Img_Arrow_Left");
    child.waitUntil([&] { return match->state() == MatchGameForm::State::Over; }, 61);
    child.release();
    child.wait(1.7f);
    // The result is already up when Back is pressed, so it must remain the only dialog.
    answer("Btn_Back");
    EXPECT_TRUE(shown<SimpleDialog>());
    EXPECT_FALSE(shown<AlertDialog>());
}

} // namespace
