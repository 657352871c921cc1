/*
 * Checks what surrounds the games: the list, the pause board, the hall behind the module and the
 * results of whole visits. Most tests open the module alone and move by back key and buttons; one
 * goes through the hall to see that it resumes. Results pile up over the visits of one test, so
 * their order and number show what each visit reported.
 */
#include "GUI/BuySuccessForm.h"
#include "GUI/hall/HallForm.h"
#include "MiniGameTest.h"
#include "minigames/pages/MiniLoadingLayer.h"
#include "support/moves/HallMoves.h"

#include <random>

using namespace engine;
using testing::ElementsAre;

using MiniPages = MiniGameTest;

TEST_F(MiniPages, LeavingTheListTellsWhetherAGameWasStartedInThisVisit) {
    start(MINI_GAME_FISHING);
    leave();

    openModule();
    // Pressed right after opening, the back key does not leave the module.
    child.pressBack();
    EXPECT_TRUE(shown<MiniLoadingLayer>());
    child.tapWhenReady("Item_2");
    child.pressBack();
    child.waitToSee("Item_2");
    child.pressBack();
    child.pressBack();
    EXPECT_FALSE(isInMiniGames());
    // The game of the first visit does not count for the second, which only looked at a preview.
    EXPECT_THAT(results, ElementsAre(MINI_GAME_RESULT_PLAYED, MINI_GAME_RESULT_NOT_PLAYED));
}

TEST_F(MiniPages, ABoardPartsForANativeAdvertisement) {
    std::vector<Rect> advertisements;
    int confirmed = 0;
    bool loaded = false;
    miniTools().nativeAdLoadedCallback = [&] { return loaded; };
    miniTools().showNativeAdCallback = [&](const Rect& box) { advertisements.push_back(box); };
    miniTools().randomPopAvailableCallback = [] { return true; };
    miniTools().popConfirmCallback = [&] { ++confirmed; };
    start(MINI_GAME_FIND_CAT);

    child.pressBack();
    child.wait(1.2f);
    // The first pause finds no advertisement loaded, so none is asked for. The second back press
    // resumes the game, so that it can be paused again.
    EXPECT_TRUE(advertisements.empty());
    child.pressBack();

    loaded = true;
    child.pressBack();
    child.wait(1.2f);
    device.shoot("mini_pause_parted");
    // The confirm hook runs at both pauses, but only the second one shows an advertisement.
    EXPECT_EQ(confirmed, 2);
    ASSERT_EQ(advertisements.size(), 1U);
    // y is the lower edge and top() the upper one, so the advertisement exactly fills the gap
    // between the two halves of the board.
    EXPECT_EQ(advertisements[0].top(), Child::look("Panel_Board_Top")->worldBounds().y);
    EXPECT_EQ(advertisements[0].y, Child::look("Panel_Board_Bottom")->worldBounds().top());
    EXPECT_TRUE(Child::canTouch("Button_Quit") && Child::canTouch("Button_Close"));
}

TEST_F(MiniPages, AFingerLeftOnThePauseButtonCannotPauseAGameThatIsOver) {
    start(MINI_GAME_FISHING);
    child.press("Button_Pause");
    // The finger stays down until the game is over, so the button is released only when pausing no
    // longer makes sense.
    child.waitUntil(isOver, 125);
    child.release();
    EXPECT_FALSE(Child::sees("Button_Restart"));
    child.pressBack();
    EXPECT_TRUE(shown<MiniLoadingLayer>());
}

TEST_F(MiniPages, TheHallWaitsDuringAVisitAndCarriesOnAfterIt) {
    enterGame();
    HallForm* hall = shown<HallForm>();
    playUntil(playHall, [] { return Child::canTouch("Img_Mop") || Child::canTouch("Img_Cleaner"); });

    child.tapWhenReady("Img_MiniGame");
    choose(MINI_GAME_HIT_MOUSE);
    child.wait(10);
    leave();
    child.wait(0.5f);
    device.shoot("mini_back_in_the_hall");
    // The same form as before the visit, so the hall was kept and not built anew.
    EXPECT_EQ(shown<HallForm>(), hall);
    EXPECT_TRUE(hearsMusic(RES_SOUND_ID_MUSIC_GAME));
    EXPECT_EQ(coins(), 0);
    EXPECT_FALSE(shown<BuySuccessForm>());

    EXPECT_FALSE(hall->checkFinishClean());
    playUntil(playHall, [] { return currentScreen() != WINDOW_ID_HALL; });
    EXPECT_TRUE(hall->checkFinishClean()) << "the tip to the day's first task comes after the chores";
}

TEST_F(MiniPages, AToddlerGetsOneResultAVisitAndLeavesNothingBehind) {
    std::mt19937 whim(5);
    // The braces fix the order of the two draws, x before y. With the fixed seed, the toddler does
    // the same in every run.
    const auto anywhere = [&] { return windowSize().at({whim() % 100 / 100.0f, whim() % 100 / 100.0f}); };
    // Counted before the first visit, so a single node left over by any visit shows up.
    const int nodes = Node::liveCount();
    for (std::size_t visit = 1; visit <= 30; ++visit) {
        openModule();
        for (int act = 0; act < 300 && isInMiniGames(); ++act) {
            // The second finger stays down while the first one taps, and perhaps while the back
            // key is pressed.
            child.press(anywhere(), 1);
            if (whim() % 20 == 0)
                child.pressBack();
            child.tap(anywhere());
            child.release(1);
            device.step(whim() % 30);
        }
        // Does nothing if the taps have already led out of the module.
        leave();
        child.wait(0.1f);
        ASSERT_EQ(results.size(), visit);
        ASSERT_EQ(speaker().effectsVolume(), 1);
        ASSERT_TRUE(device.speaker().loops().empty());
        ASSERT_EQ(Node::liveCount(), nodes);
    }
    // Makes sure that some of the random visits got as far as starting a game.
    EXPECT_THAT(results, testing::Contains(MINI_GAME_RESULT_PLAYED));
}
