/*
 * Drives the menu bar through the screens of the game and checks what it shows, where its buttons
 * lead and what it ignores. Most tests go to a screen, or have the bar take the present one for
 * another, then tap with use and read the outcome from currentScreen or question. Many of them
 * press two buttons together, change the screen under a finger or send the back key at a bad
 * moment, because a button's effect comes some time after its tap. The rest cover loading, the
 * drop-down, the day and coin boards, and the badge.
 */
#include "GUI/GameSceneLoadingForm.h"
#include "GUI/WelldoneForm.h"
#include "services/GTools.h"
#include "services/Player.h"
#include "services/SoundManage.h"
#include "support/GameTest.h"
#include "support/moves/MiniGameMoves.h"
#include "support/moves/ScreensMoves.h"

using namespace engine;

namespace {

class MenuBarTest : public GameTest {
protected:
    /// Taps one of the bar's buttons, and waits for what it does.
    void use(const char* button) {
        // The button may still be on its way in, so the tap waits for it. The pause afterwards
        // covers the delay before the button acts.
        child.tapWhenReady(button);
        child.wait(0.8f);
    }

    /// The message of the one dialog that is open; 0 when there is none.
    static int question() {
        const auto dialogs = Child::lookForAll<AlertDialog>();
        // Two dialogs at once fail the test here but do not end it, so the first one's message is
        // still returned.
        EXPECT_LE(dialogs.size(), 1u);
        return dialogs.empty() ? 0 : dialogs.front()->getMsgID();
    }

    /// A word for each thing that the bar shows, and for each advertisement that the host was asked for.
    std::string whatLiesOver() {
        // The order here is the order of words in the expected strings. The pop-up needs exactly
        // one request since the host was last cleared, so a second one would make its word
        // disappear.
        const std::pair<const char*, bool> things[] = {
            {" menu", Child::sees("Btn_Open")},
            {" hall", Child::sees("Btn_Hall")},
            {" back", Child::sees("Panel_GameMenu/Btn_Back")},
            {" coins", Child::sees("Img_Coin_Bg")},
            {" games", Child::sees("Img_MiniGame")},
            {" banner", device.host().shows("showBannerAD", "hideBannerAD")},
            {" pop-up", device.host().count("showPopAD") == 1},
        };
        std::string words;
        for (const auto& [word, isThere] : things)
            words += isThere ? word : "";
        // Cuts the leading space, so that " hall coins" becomes "hall coins"; an empty string
        // stays empty.
        return words.erase(0, 1);
    }

    /// Has the bar take the present screen for another, so that no order is needed to be there.
    static void pretendToBeOn(WINDOW_ID id) {
        // The id is set before the menu is shown, so that the bar lays out its buttons for that
        // screen.
        Form::gameScene()->setCurrentForm(id);
        Form::navMenu()->showGameMenu();
    }
};

TEST_F(MenuBarTest, AScreenComesAfterFourSecondsOfLoadingInWhichNothingAnswers) {
    enterGame();
    // Ids outside the range of screens are ignored, and the hall stays.
    for (const int nonsense : {-1, 50})
        Form::gameScene()->showWinForm(nonsense);
    EXPECT_EQ(currentScreen(), WINDOW_ID_HALL);
    const Form* hall = Form::gameScene()->currentScreen();

    Form::showWinForm(WINDOW_ID_TOY);
    child.wait(3);
    // A request in the middle of loading starts it again. Two seconds later the bar stands at 50
    // percent of four seconds, where it would be full had the first three counted.
    Form::showWinForm(WINDOW_ID_MODEL_SELECTED);
    child.wait(2);
    child.pressBack();
    EXPECT_NEAR(Child::look<LoadingBar>("Loadbar_Loading")->percent(), 50, 2);
    EXPECT_FALSE(shown<NavMenuForm>());
    EXPECT_EQ(question(), 0);
    // This makes 4.1 seconds since the second request, just past the end of loading.
    child.wait(2.1f);
    EXPECT_FALSE(shown<GameSceneLoadingForm>());
    EXPECT_TRUE(Child::canTouch("Btn_Hall"));
    EXPECT_FALSE(Child::sees("Btn_Back"));

    // The hall comes back without a loading screen, and it has to be the same form as before and
    // not a new one.
    Form::showWinForm(WINDOW_ID_HALL);
    EXPECT_EQ(Form::gameScene()->currentScreen(), hall);
}

TEST_F(MenuBarTest, EachScreenGetsItsButtonsItsCoinBoardAndItsAdvertisements) {
    // The rows must stay in this order, as the mini games are used up on the way down the list.
    const std::pair<WINDOW_ID, const char*> screens[] = {
        {WINDOW_ID_MODEL_SELECTED, "hall coins games"},
        {WINDOW_ID_TEXTURE_SELECTED, "hall back coins games banner"},
        {WINDOW_ID_TAILOR, "hall back coins games"},
        {WINDOW_ID_SEWING, "hall back coins games"},
        {WINDOW_ID_FILL, "hall back coins games banner"},
        {WINDOW_ID_DRESS_UP, "hall back coins games"},
        {WINDOW_ID_PICTURE, "hall back coins games"},
        {WINDOW_ID_SCENE_SELECT, "hall back coins games banner"},
        {WINDOW_ID_PREPARE_MATCH, "hall coins games banner"},
        {WINDOW_ID_MEDAL_GIVING, "games banner pop-up"},
        {WINDOW_ID_REWARD_SHOW, "hall coins games"},
        {WINDOW_ID_TOY, "hall games"},
        // From here on the mini games are gone for the day.
        {WINDOW_ID_ACTOR_AVATAR, "hall coins banner"},
        {WINDOW_ID_MATCH_GAME, "banner"},
        {WINDOW_ID_CHECKOUT, "coins"},
        {WINDOW_ID_HALL, "menu coins banner"},
    };
    enterGame();
    for (const auto& [id, expected] : screens) {
        Player::getInstance()->dollModelId = 1;
        // Forgets the calls of the screen before, so that the banner and the pop-up are judged for
        // this one alone.
        device.host().clear();
        goTo(id);
        EXPECT_EQ(whatLiesOver(), expected) << "screen " << id;
    }
}

TEST_F(MenuBarTest, TheArrowAndTheBackButtonWalkTheWorkshop) {
    const struct {
        WINDOW_ID from, next, back;
    } cases[] = {{WINDOW_ID_TEXTURE_SELECTED, WINDOW_ID_TAILOR, WINDOW_ID_MODEL_SELECTED},
                 {WINDOW_ID_SCENE_SELECT, WINDOW_ID_CHECKOUT, WINDOW_ID_PICTURE}};
    for (const auto& [from, next, back] : cases) {
        // The two halves each start from a neutral screen, since the arrow has led away by the
        // time the back button is tried.
        goTo(WINDOW_ID_PAY_CHECK);
        pretendToBeOn(from);
        Form::navMenu()->showNext();
        EXPECT_TRUE(playNextArrow(child));
        EXPECT_EQ(currentScreen(), next);

        goTo(WINDOW_ID_PAY_CHECK);
        pretendToBeOn(from);
        use("Btn_Back");
        // Refusing must leave the player on the screen, and the question must come again at the
        // next tap.
        use("Btn_No");
        EXPECT_EQ(currentScreen(), from);
        use("Btn_Back");
        EXPECT_EQ(question(), MESSAGE_ID_LAST_STEP);
        use("Btn_Yes");
        EXPECT_EQ(currentScreen(), back);
    }
}

TEST_F(MenuBarTest, GoingToTheHallAsksFirstAndDropsTheOrderUnlessNothingIsLost) {
    goTo(WINDOW_ID_MODEL_SELECTED);
    // Any value but 0 will do; it shows below that the order was dropped.
    Player::getInstance()->dollColorId = 3;
    use("Btn_Hall");
    EXPECT_EQ(question(), MESSAGE_ID_EXIT_GAME);
    use("Btn_Yes");
    EXPECT_EQ(currentScreen(), WINDOW_ID_HALL);
    EXPECT_EQ(Player::getInstance()->dollColorId, 0);

    // From this screen nothing would be lost, so the button leads to the hall without a question.
    goTo(WINDOW_ID_ACTOR_AVATAR);
    use("Btn_Hall");
    EXPECT_EQ(currentScreen(), WINDOW_ID_HALL);
}

TEST_F(MenuBarTest, TheBackKeyReachesOnlyTheTopmostForm) {
    goTo(WINDOW_ID_MODEL_SELECTED);
    // The second and third press find the question open. They must neither close it nor put
    // another on top, which question would report.
    for (int press = 0; press < 3; ++press) {
        child.pressBack();
        child.wait(0.5f);
        EXPECT_EQ(question(), MESSAGE_ID_LAST_STEP);
    }
    use("Btn_Yes");
    EXPECT_EQ(currentScreen(), WINDOW_ID_HALL);
}

TEST_F(MenuBarTest, AClosedWellDoneBoardGivesTheBackKeyUp) {
    enterGame();
    int closed = 0;
    // The board is given a callback here, and it is the callback that leads on to the hall.
    make<WelldoneForm>([&closed] {
        ++closed;
        Form::showWinForm(WINDOW_ID_HALL);
    })->show();
    child.wait(1.5f);
    // While the board is up it takes the back key and does nothing with it, and the bar is away.
    child.pressBack();
    EXPECT_EQ(question(), 0);
    EXPECT_FALSE(shown<NavMenuForm>());

    // The path picks out the board's own button, as other layouts have a Btn_Close too.
    use("Panel_Board_Down/Btn_Close");
    EXPECT_EQ(closed, 1);
    // The key has to reach the bar again, which now asks about leaving the hall.
    child.pressBack();
    EXPECT_EQ(question(), MESSAGE_ID_EXIT_HALL);
}

TEST_F(MenuBarTest, ManyFingersAndTheBackKeyTogetherDoOneThing) {
    goTo(WINDOW_ID_MODEL_SELECTED);
    int wentOn = 0;
    Form::navMenu()->showNext([&wentOn] { ++wentOn; }, 510);
    EXPECT_EQ(Child::look("Btn_Next")->x(), 510);
    // Finger 1 is already on the hall button when the arrow is tapped. Its release and the back
    // key both come after the arrow has been chosen, so neither may open a question.
    child.press("Btn_Hall", 1);
    child.tap("Btn_Next");
    child.release(1);
    child.pressBack();
    child.wait(1);
    EXPECT_EQ(wentOn, 1);
    EXPECT_EQ(question(), 0);
}

TEST_F(MenuBarTest, AButtonPressedOnOneScreenAndReleasedOnTheNextDoesNothing) {
    // The till hides the bar's buttons, and the tailoring step shows them again.
    for (const auto& [from, next] :
         {std::pair{WINDOW_ID_SCENE_SELECT, WINDOW_ID_CHECKOUT}, {WINDOW_ID_TEXTURE_SELECTED, WINDOW_ID_TAILOR}}) {
        goTo(WINDOW_ID_PAY_CHECK);
        pretendToBeOn(from);
        Form::navMenu()->showNext();
        // This finger stays down while the screen changes, and is lifted on the next one.
        child.press("Btn_Hall", 1);
        child.tap("Btn_Next");
        EXPECT_TRUE(waitForScreen(next));
        // On the tailoring step the button is back under the finger, so the release would count if
        // the old press were still remembered.
        EXPECT_EQ(Child::sees("Btn_Hall"), next == WINDOW_ID_TAILOR);
        child.release(1);
        child.wait(1);
        EXPECT_EQ(question(), 0) << "on screen " << next;
    }
}

TEST_F(MenuBarTest, AButtonDoesNotActOnceAnotherScreenHasComeBeforeItsTime) {
    goTo(WINDOW_ID_TEXTURE_SELECTED);
    child.tap("Panel_GameMenu/Btn_Back");
    // The new screen is asked for between the tap and the button's delayed effect, which must then
    // be dropped.
    Form::showWinForm(WINDOW_ID_HALL);
    child.wait(1);
    EXPECT_EQ(question(), 0) << "in the hall";
}

TEST_F(MenuBarTest, AButtonHiddenUnderTheFingerDoesNothing) {
    goTo(WINDOW_ID_MODEL_SELECTED);
    child.press("Btn_Hall");
    // The button goes while it is held, so the release below has nothing left to act on.
    Form::navMenu()->showNoneMenu();
    child.release();
    child.wait(1);
    EXPECT_EQ(question(), 0);
}

TEST_F(MenuBarTest, TheDropDownSwitchesTheSoundAndClosesAtATouchElsewhere) {
    goTo(WINDOW_ID_PAY_CHECK);
    Form::navMenu()->showHallMenu();
    use("Btn_Open");
    EXPECT_FALSE(Child::sees("Btn_SoundOff"));
    // The buttons are named after the present state and not after what they do: Btn_SoundOn is
    // seen while the sound is on, and tapping it turns the sound off.
    use("Btn_SoundOn");
    EXPECT_FALSE(SoundManage::getInstance()->isSoundOn());

    child.tap("Btn_SoundOff");
    // The touch beside the items comes straight after the switch. The menu must close and the
    // sound must still come on.
    child.tap(windowCenter());
    child.wait(1.1f);
    EXPECT_TRUE(SoundManage::getInstance()->isSoundOn());
    for (const char* item : {"Btn_Home", "Btn_SoundOn", "Btn_SoundOff", "Btn_Capture", "Btn_Close"})
        EXPECT_FALSE(Child::sees(item)) << item;
    // Whatever catches touches elsewhere while the menu is open must be gone again.
    EXPECT_TRUE(Child::canTouch("Img_MiniGame"));

    use("Btn_Open");
    for (const char* item : {"Btn_Home", "Btn_SoundOn", "Btn_Capture"})
        EXPECT_TRUE(Child::canTouch(item)) << item;
}

TEST_F(MenuBarTest, TheBoardsShowTheDayAndCountCoinsAsTheyArrive) {
    goTo(WINDOW_ID_PAY_CHECK);
    // The day is kept between 1 and 99, so -4 shows as 1 and 150 as 99.
    for (const auto& [saved, shows] : {std::pair{-4, "1"}, {37, "37"}, {150, "99"}}) {
        SaveManage::setIntSave(SAVE_ID_INT_GAME_DAYS, saved);
        Form::navMenu()->refresh();
        EXPECT_EQ(textOf("Label_Day"), shows);
    }

    // The coins are saved at once, but the label waits for the flying ones: it still reads 0 after
    // 1.3 seconds and 20 after 2.7.
    SaveManage::addCoins(20);
    Form::navMenu()->playAddCoinAnimation(windowCenter(), 5, 20);
    child.wait(1.3f);
    EXPECT_EQ(textOf("Label_Coin"), "0");
    EXPECT_EQ(textOf("Label_AddCoin"), "+20");
    child.wait(1.4f);
    EXPECT_EQ(textOf("Label_Coin"), "20");
    // The flying coins must be removed when they have arrived.
    EXPECT_FALSE(shown<Sprite>());
}

TEST_F(MenuBarTest, TheFirstTapOnTheBadgesPlaceOpensTheMiniGamesAndTheBadgeComesEveryFortySeconds) {
    goTo(WINDOW_ID_PAY_CHECK);
    // Gives null when the place is hidden as well as when it holds no skeleton, so one check
    // covers both.
    const auto badge = [] {
        const Node* place = Form::navMenu()->find("Panel_AdBlock");
        return place->isShown() ? dynamic_cast<Skeleton*>(place->childByTag(100)) : nullptr;
    };
    EXPECT_FALSE(badge());
    // The place answers a tap before any badge has been seen on it.
    child.tap("Panel_AdBlock");
    child.waitUntil(isInMiniGames);
    // leaveMiniGames makes one move per call and returns false when there is nothing more to
    // leave.
    child.waitUntil([this] { return !leaveMiniGames(child); });
    EXPECT_FALSE(Child::sees("Panel_AdBlock"));

    ASSERT_TRUE(child.waitUntil([&] { return badge() != nullptr; }, 3, "the badge"));
    // The gap is measured on the machine's clock, because the trip into the mini games takes a
    // time that the test does not know.
    const auto shownAt = GTools::currentMachineTime();
    device.shoot("menu-bar-badge-appearing");
    EXPECT_EQ(badge()->clipName(), "xiaoyouxi_chuxian");
    // While the badge is still appearing it takes no touch; a second later it stands and does.
    EXPECT_FALSE(Child::canTouch("Panel_AdBlock"));
    child.wait(1);
    EXPECT_EQ(badge()->clipName(), "xiaoyouxi_stand");
    device.shoot("menu-bar-badge");

    child.tap("Panel_AdBlock");
    child.waitUntil(isInMiniGames);
    child.waitUntil([this] { return !leaveMiniGames(child); });
    // The badge is looked for 38 seconds after it was last seen and again 5 seconds later, so its
    // return must fall between 38 and about 43 seconds.
    child.waitUntil([shownAt] { return GTools::currentMachineTime() - shownAt >= 38; }, 40);
    EXPECT_FALSE(Child::sees("Panel_AdBlock"));
    child.wait(5);
    EXPECT_TRUE(Child::canTouch("Panel_AdBlock"));
}

} // namespace
