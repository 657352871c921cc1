/*
 * Puts the pop-ups through the same checks: they block the window, can be left, and survive a
 * broken layout. The kPopups table creates them by name, and two tests walk through it, so a new
 * row is covered by both. The other tests check the sounds of the well-done board and whether the
 * menu bar can be reached in windows of different shapes.
 */
#include "Entity/ItemList.h"
#include "GUI/BuySuccessForm.h"
#include "GUI/SimpleDialog.h"
#include "GUI/UnlockItemForm.h"
#include "GUI/UnlockTipForm.h"
#include "GUI/VideoGetGiftForm.h"
#include "GUI/VideoRewardForm.h"
#include "GUI/WelldoneForm.h"
#include "services/Player.h"
#include "support/GameTest.h"
#include "support/moves/ScreensMoves.h"

using namespace engine;

namespace {

using PopupTest = GameTest;

PopupForm* prizeDialog(int rewardId) {
    // The dialog takes its prize from Player, so both fields are set before it is created. With an
    // id of 0 it shows the coins.
    Player::getInstance()->rewardId = rewardId;
    Player::getInstance()->coinsEarned = 100;
    return SimpleDialog::createRewardDialog({});
}

// The creators are plain function pointers, so the lambdas capture nothing, and those that make a
// derived form name PopupForm* as their return type. Each call builds a new pop-up, which the
// repeated runs depend on.
const std::pair<const char*, PopupForm* (*)()> kPopups[] = {
    {"question", []() -> PopupForm* { return AlertDialog::createDialog(MESSAGE_ID_EXIT_GAME, true); }},
    {"notice", []() -> PopupForm* { return AlertDialog::createDialog(MESSAGE_ID_NOT_ENOUGH_COINS, false); }},
    {"watch", []() -> PopupForm* { return AlertDialog::createWatchVideoDialog({}); }},
    {"rate", []() -> PopupForm* { return AlertDialog::createRateDialog({}); }},
    {"fee", []() -> PopupForm* { return SimpleDialog::createSellDialog(MESSAGE_ID_MATCH_FEE, 30, {}); }},
    {"result", []() -> PopupForm* { return SimpleDialog::createResultDialog({}); }},
    {"join", []() -> PopupForm* { return SimpleDialog::createJoinGameDialog(MESSAGE_ID_JOIN_MATCH, {}); }},
    {"prize-coins", [] { return prizeDialog(0); }},
    {"prize-trophy", [] { return prizeDialog(ItemList::getInstance()->getRewards().front()->ID); }},
    {"unlock",
     []() -> PopupForm* {
         return make<UnlockItemForm>(UNLOCK_KIND_MODEL, ItemList::getInstance()->getModelList().back()->ID);
     }},
    {"unlock-tip", []() -> PopupForm* { return make<UnlockTipForm>(); }},
    {"reward", []() -> PopupForm* { return BuySuccessForm::create("imgs/common/ui_reward_0.png", 1, {}, 40); }},
    {"video-offer", []() -> PopupForm* { return make<VideoRewardForm>(); }},
    {"gifts", []() -> PopupForm* { return make<VideoGetGiftForm>(); }},
    {"well-done", []() -> PopupForm* { return make<WelldoneForm>([] { Form::showWinForm(WINDOW_ID_HALL); }); }},
};

TEST_F(PopupTest, EveryPopUpBlocksTheWholeWindowAndCanBeLeft) {
    inEveryWindow([this] {
        goTo(WINDOW_ID_MODEL_SELECTED);
        for (const auto& [name, create] : kPopups) {
            SCOPED_TRACE(name);
            // The reference keeps the pop-up alive after it closes, so that isShown can still be
            // asked.
            const RefPtr<PopupForm> popup = create();
            popup->show();
            child.wait(1.4f);
            device.shoot(fmt::format("popup-{}", name));
            // Two opposite corners, given as fractions of the window, stand for its whole area.
            for (const Vec2 corner : {Vec2{0.01f, 0.99f}, Vec2{0.99f, 0.01f}}) {
                const Node* touched = Child::widgetAt(windowSize().at(corner));
                // Climbs from the touched widget to its ancestors. It stops at the pop-up if that
                // caught the touch, and ends with null if something outside it did.
                while (touched && touched != popup)
                    touched = touched->parent();
                EXPECT_EQ(touched, popup.get());
            }
            // The loop ends when playPopups finds nothing more to do. The limit of 40 keeps a
            // pop-up that cannot be left from hanging the test.
            for (int move = 0; move < 40 && playPopups(child); ++move) {
            }
            EXPECT_FALSE(popup->isShown());
        }
    });
}

TEST_F(PopupTest, TheWellDoneBoardChimesAtOnceAndPraisesHalfASecondLater) {
    goTo(WINDOW_ID_PAY_CHECK);
    // Adds up all the praising voices, as the test does not know which of them will be spoken.
    const auto praises = [this] {
        int heard = 0;
        for (int id = RES_SOUND_ID_VOICE_PRAISE_FIRST; id <= RES_SOUND_ID_VOICE_PRAISE_LAST; ++id)
            heard += timesHeard(static_cast<RES_SOUND_ID>(id));
        return heard;
    };
    make<WelldoneForm>()->show();
    child.wait(0.4f);
    EXPECT_EQ(timesHeard(RES_SOUND_ID_WELL_DONE), 1);
    EXPECT_EQ(praises(), 0);
    // Now 0.6 seconds have passed, so the praise due at half a second must have come, and come
    // once.
    child.wait(0.2f);
    EXPECT_EQ(praises(), 1);
}

TEST_F(PopupTest, DamagedLayoutsAreReportedAndCrashNothing) {
    for (const char* layout : {"Loading", "NavMenu", "Guide", "MessageBox", "Simple_Dialog", "UnlockItem", "UnlockTip",
                               "Reward_Video", "Reward_Video_GetGift", "WellDone"})
        device.provide(fmt::format("ui/UI_{}.csb", layout), R"({"children": [)");
    goTo(WINDOW_ID_MODEL_SELECTED);
    for (const auto& [name, create] : kPopups) {
        create()->show();
        // A form without its layout may have no button to tap, so the back key is tried instead.
        child.pressBack();
        child.wait(1);
    }
    // The well-done board is the last row of kPopups, so an error that names its layout also shows
    // that the loop got to the end.
    EXPECT_THAT(device.takeErrors(), testing::Contains(testing::HasSubstr("UI_WellDone.csb")));
}

TEST_F(PopupTest, TheMenuBarIsInReachInEveryWindow) {
    inEveryWindow([this] {
        // Five digits give the coin board a long number to hold while its distance from the
        // calendar is checked.
        setCoins(12345);
        goTo(WINDOW_ID_MODEL_SELECTED);
        Form::gameScene()->setCurrentForm(WINDOW_ID_TEXTURE_SELECTED); // A step with a back button.
        Form::navMenu()->showGameMenu();
        Form::navMenu()->showNext();
        child.wait(3);
        device.shoot("menu-bar");
        for (const char* button : {"Btn_Hall", "Btn_Back", "Btn_Next", "Img_MiniGame"})
            EXPECT_TRUE(Child::canTouch(button)) << button;
        EXPECT_FALSE(Child::look("Img_Calendar")->worldBounds().intersects(Child::look("Img_Coin_Bg")->worldBounds()));

        // Changes the same bar to the hall's set of buttons, which has the drop-down.
        Form::navMenu()->showHallMenu();
        child.tap("Btn_Open");
        child.wait(0.6f);
        device.shoot("menu-bar-drop-down");
        for (const char* button : {"Btn_Close", "Btn_Home", "Btn_SoundOn", "Btn_Capture"})
            EXPECT_TRUE(Child::canTouch(button)) << button;
    });
}

} // namespace
