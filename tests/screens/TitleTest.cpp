/*
 * Drives the real game from launch through the title and into the hall, checking what is shown,
 * what is heard and what the host is asked for. The fixture has no set-up of its own, so each test
 * starts the app through launch, openTitle, enterGame or inEveryWindow. Waits run on the device's
 * stepped time, so the short timings do not depend on the speed of the machine. A second openTitle
 * within a test is a fresh launch over the same store.
 */
#include "GUI/GameSceneLoadingForm.h"
#include "GUI/HomeForm.h"
#include "GUI/LoadingForm.h"
#include "minigames/MiniSounds.h"
#include "services/SoundManage.h"
#include "support/GameTest.h"
#include "support/moves/MiniGameMoves.h"
#include "support/moves/ScreensMoves.h"
#include "support/moves/TitleMoves.h"

using namespace engine;

namespace {

class TitleTest : public GameTest {
protected:
    void openTitle() {
        launch();
        waitForTitle();
    }

    void waitForTitle() {
        // Both conditions are needed: the form is up for a while before Panel_2 takes a touch.
        child.waitUntil([] { return shown<HomeForm>() && Child::canTouch("Panel_2"); }, 5, "the title");
    }

    void playIntoTheHall() {
        // The condition itself plays: it runs once a step, and playTitle gets its turn only when
        // playLoading answers false.
        child.waitUntil([this] { return !playLoading(child) && !playTitle(child); });
        EXPECT_EQ(currentScreen(), WINDOW_ID_HALL);
    }
};

TEST_F(TitleTest, ALaunchLeadsThroughTheTitleIntoTheHallOnce) {
    launch();
    child.wait(0.4f);
    EXPECT_TRUE(shown<LoadingForm>());
    child.wait(0.2f);
    ASSERT_TRUE(shown<HomeForm>());
    EXPECT_TRUE(hearsMusic(RES_SOUND_ID_MUSIC_HOME));
    child.wait(0.8f);
    // About 1.4 s after the launch the title is up but can't be started yet.
    EXPECT_FALSE(Child::canTouch("Panel_2"));
    EXPECT_EQ(device.host().count("showOnLoadAds"), 1);

    child.wait(0.3f);
    // Kept as a point, because a point is pressed whatever lies there, while a node that can't be
    // reached would fail the test.
    const Vec2 start = Child::look("Panel_2")->worldPosition();
    child.tap(start);
    child.wait(0.5f);
    device.shoot("title-start");
    child.tap(start);
    child.tap("Img_MiniGame");
    EXPECT_TRUE(shown<HomeForm>());
    child.wait(0.6f);
    EXPECT_EQ(currentScreen(), WINDOW_ID_HALL);
    EXPECT_EQ(timesHeard(RES_SOUND_ID_START), 1);
}

TEST_F(TitleTest, TheSoundSwitchIsKeptAndBringsBackTheTitlesOwnMusic) {
    openTitle();
    EXPECT_FALSE(Child::sees("Btn_SoundOff"));
    child.tap("Btn_SoundOn");
    EXPECT_EQ(device.speaker().music(), "");

    // The new launch has to read the switch back from the store.
    openTitle();
    EXPECT_FALSE(Child::sees("Btn_SoundOn"));
    EXPECT_EQ(device.speaker().music(), "");
    // With the game scene as the default, the home music below can't come from that default.
    SoundManage::getInstance()->setDefaultScene(SoundManage::kSceneGame);
    child.tap("Btn_SoundOff");
    EXPECT_TRUE(Child::sees("Btn_SoundOn"));
    EXPECT_TRUE(hearsMusic(RES_SOUND_ID_MUSIC_HOME));
}

TEST_F(TitleTest, TheParentsPageAndTheExitPromptAreTheHosts) {
    launch();
    child.pressBack();
    EXPECT_EQ(device.host().count("ExitAD"), 1);
    waitForTitle();
    child.pressBack();
    EXPECT_EQ(device.host().count("ExitAD"), 2);
    child.tap("Btn_Parent");
    EXPECT_EQ(device.host().count("showParentsMail"), 1);
}

TEST_F(TitleTest, TheMiniGamesReturnToTheTitleAndItsMusic) {
    // This comes before the launch, so the app meets these files in front of the baked ones.
    for (const MusicEffect& sound : musicDatas)
        device.provide(sound.oggFile(), "");
    openTitle();
    const int before = coins();
    child.tap("Img_MiniGame");
    child.waitUntil(isInMiniGames);
    EXPECT_FALSE(hearsMusic(RES_SOUND_ID_MUSIC_HOME));
    child.waitUntil([this] { return !playMiniGames(child); }, 120, "a win");
    child.wait(1);
    device.shoot("title-prize");
    EXPECT_TRUE(hearsMusic(RES_SOUND_ID_MUSIC_HOME));
    EXPECT_EQ(coins(), before + 50);

    // Pop-ups go first, since playIntoTheHall makes only the loading and title moves.
    child.waitUntil([this] { return !playPopups(child); });
    playIntoTheHall();
}

TEST_F(TitleTest, TheHallIsLeftForTheTitleAndEnteredAgain) {
    enterGame();
    child.wait(1);
    child.pressBack();
    child.tapWhenReady("Btn_Yes");
    waitForTitle();
    EXPECT_TRUE(hearsMusic(RES_SOUND_ID_MUSIC_HOME));
    playIntoTheHall();
}

TEST_F(TitleTest, TheTitleAndTheLoadingScreenFitEveryWindow) {
    inEveryWindow([this] {
        Form::showWinForm(WINDOW_ID_ACTOR_AVATAR);
        child.wait(2.9f);
        EXPECT_TRUE(shown<GameSceneLoadingForm>());
        device.shoot("loading");

        // Launching again ends the game that inEveryWindow entered, but the window size stays in
        // the device's options.
        openTitle();
        child.wait(2.5f);
        device.shoot("title");
        for (const char* button : {"Panel_2", "Btn_SoundOn", "Btn_Parent", "Img_MiniGame"})
            EXPECT_TRUE(Child::canTouch(button)) << button;
        EXPECT_FALSE(Child::sees("Btn_MoreGame"));
        child.wait(5.3f);
        device.shoot("title-door");
    });
}

} // namespace
