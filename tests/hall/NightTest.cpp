/*
 * Plays the night between two days, once as a player reaches it by closing the hall, and once as a
 * scene put on the stage directly. The first test presses back and taps during the night, then
 * checks that the sound was heard once and the day went from 1 to 2. The second follows the two
 * halves by the clock and compares the skeleton's clip with the device's language.
 */
#include "GUI/NightScene.h"
#include "HallTest.h"
#include "support/moves/ScreensMoves.h"
#include "support/moves/TitleMoves.h"

using namespace engine;

namespace {

class Night : public HallTest {
protected:
    /// The greetings lie over the street, so theirs is the topmost skeleton.
    static std::string clip() { return shown<NightSceneForm>() ? shown<Skeleton>()->clipName() : ""; }
};

TEST_F(Night, ItLiesBetweenClosingAndTheNextDayWhateverIsPressed) {
    openShop(1);
    Player::getInstance()->freeMatchDone = true;
    leaveAndReturn();
    child.waitToSee(kBoardButton);
    child.wait(2);
    child.tap(kBoardButton);
    child.waitUntil([] { return shown<NightSceneForm>() && !stage().isChanging(); });
    EXPECT_EQ(device.speaker().music(), "");

    child.pressBack();
    child.tap(windowCenter());
    EXPECT_EQ(device.host().count("ExitAD"), 0);
    // playNight is tried only when playLoading returns false, and the wait ends in the first round
    // where both do.
    child.waitUntil([this] { return !playLoading(child) && !playNight(child); });
    EXPECT_EQ(timesHeard(RES_SOUND_ID_NIGHT), 1);
    EXPECT_TRUE(hearsMusic(RES_SOUND_ID_MUSIC_HALL));
    EXPECT_EQ(day(), 2);
    doChores();
}

TEST_F(Night, DuskAndDawnArePlayedInThePlayersLanguage) {
    inEveryWindow([this] {
        const std::string language = device.options().language == Language::Chinese ? "cn" : "en";
        stage().replaceScene(NightScene::scene());
        child.wait(0.7f);
        device.shoot("night-dusk");
        // The waits add up from the start of the scene: dusk's clip is checked at 3.4 seconds,
        // dawn's at 7, and the hall at 9.
        child.wait(2.7f);
        device.shoot("night");
        EXPECT_EQ(clip(), "heizhuanbai_" + language);
        child.wait(3.6f);
        device.shoot("night-dawn");
        EXPECT_EQ(clip(), "baizhuanhei_" + language);
        child.wait(2);
        EXPECT_EQ(currentScreen(), WINDOW_ID_HALL);
    });
}

} // namespace
