#include "GUI/BuySuccessForm.h"
#include "MiniGameTest.h"
#include "minigames/pages/MiniLoadingLayer.h"

using namespace engine;
using testing::ElementsAre;

using MiniPages = MiniGameTest;

TEST_F(MiniPages, LeavingTheListTellsWhetherAGameWasStartedInThisVisit) {
    start(MINI_GAME_FISHING);
    leave();

    openModule();
    child.pressBack();
    EXPECT_TRUE(shown<MiniLoadingLayer>());
    child.tapWhenReady("Item_2");
    child.pressBack();
    child.waitToSee("Item_2");
    child.pressBack();
    child.pressBack();
    EXPECT_FALSE(isInMiniGames());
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
    EXPECT_TRUE(advertisements.empty());
    child.pressBack();

    loaded = true;
    child.pressBack();
    child.wait(1.2f);
    device.shoot("mini_pause_parted");
    EXPECT_EQ(confirmed, 2);
    ASSERT_EQ(advertisements.size(), 1U);
    EXPECT_EQ(advertisements[0].top(), Child::look("Panel_Board_Top")->worldBounds().y);
    EXPECT_EQ(advertisements[0].y, Child::look("Panel_Board_Bottom")->worldBounds().top());
    EXPECT_TRUE(Child::canTouch("Button_Quit") && Child::canTouch("Button_Close"));
}

TEST_F(MiniPages, AFingerLeftOnThePauseButtonCannotPauseAGameThatIsOver) {
    start(MINI_GAME_FISHING);
    child.press("Button_Pause");
    child.waitUntil(isOver, 125);
    child.release();
    EXPECT_FALSE(Child::sees("Button_Restart"));
    child.pressBack();
    EXPECT_TRUE(shown<MiniLoadingLayer>());
}
