/*
 * Lets the ordinary player go through a full day and through the three mini games, in several
 * window shapes and in two languages. The fixture hooks photographNewPlace into the player as a
 * detour, which records each new place by name and takes its picture. At the end the tests compare
 * those names with the places they expect, and check the day, the sales or the purse.
 */
#include "journey/JourneyTest.h"
#include "support/moves/MiniGameMoves.h"

using namespace engine;

namespace {

struct Setting {
    int width;
    int height;
    Language language = Language::English;
};

/// The game in each shape of window and each language. Leaves a picture of every screen that the player passes.
class DayTest : public JourneyTest, public testing::WithParamInterface<Setting> {
protected:
    DayTest() {
        setWindow(GetParam().width, GetParam().height);
        setLanguage(GetParam().language);
        player.detour = [this] { return photographNewPlace(); };
    }

    /// Waits for a screen's entrance to end, or for a mini game to be under way.
    bool photographNewPlace() {
        const std::string place = OrdinaryPlayer::whereabouts();
        // A place is noted on its first visit only, and false tells the caller that nothing was
        // done this time.
        if (!passed.insert(place).second)
            return false;
        const bool isMiniGame = place == "mini-mouse" || place == "mini-cat" || place == "mini-fishing";
        const bool isBrief = place == "start" || place == "hall-dusk" || place == "mini-loading";
        // Mini games and the match get 7 seconds, brief places such as "hall-dusk" 0.2, since they
        // could be over after more, and the rest 1.5.
        child.wait(isMiniGame || place == "match" ? 7 : isBrief ? 0.2f : 1.5f);
        // The place may have changed during the wait, and its picture would then carry the wrong
        // name. It still counts as passed and is not tried again.
        if (OrdinaryPlayer::whereabouts() == place)
            device.shoot("journey-" + place);
        return true;
    }

    std::set<std::string> passed;
};

TEST_P(DayTest, FromTheTitleToTheNextMorning) {
    launchOn(2);
    // The second day begins with the toys; the dressing room is visited for pleasure.
    ASSERT_TRUE(playUntilAt("hall-opening") && playUntilAt("hall-open"));
    child.tapWhenReady("Panel_Bar");
    ASSERT_TRUE(waitForScreen(WINDOW_ID_ACTOR_AVATAR));
    ASSERT_TRUE(player.finishDay());

    EXPECT_EQ(today(), 3);
    EXPECT_EQ(ledger.sales(), 2);
    // Further places may be passed as well, but a missing one fails the test.
    EXPECT_THAT(passed,
                testing::IsSupersetOf({"start",        "title",       "hall-clock-in", "hall-chore", "hall-preparation",
                                       "toys",         "repair",      "hall-opening",  "avatar",     "wish",
                                       "loading",      "body",        "fabric",        "tailoring",  "sewing",
                                       "stuffing",     "dressing",    "picture",       "scene",      "till",
                                       "well-done",    "match-entry", "match",         "medals",     "showcase",
                                       "hall-closing", "night"}));
}

TEST_P(DayTest, TheThreeMiniGamesAreWon) {
    launch();
    for (const MINI_GAME_INDEX game : {MINI_GAME_HIT_MOUSE, MINI_GAME_FIND_CAT, MINI_GAME_FISHING}) {
        child.tapWhenReady("Img_MiniGame");
        ASSERT_TRUE(child.waitUntil(isInMiniGames));
        player.favouriteGame = game;
        ASSERT_TRUE(player.playUntil([] { return !isInMiniGames(); }));
        child.waitToSee("Panel_Dismiss");
        // Called by hand, because the player has stopped at this point and makes no detours while
        // the panel is up.
        photographNewPlace();
        child.tap("Panel_Dismiss");
    }
    // Three prizes of 50 in a purse that began empty.
    EXPECT_EQ(coins(), 150);
    EXPECT_THAT(passed, testing::IsSupersetOf({"mini-list", "mini-preview", "mini-mouse", "mini-cat", "mini-fishing"}));
}

// The language is part of the name because 1280x720 occurs twice, and test names must be unique.
INSTANTIATE_TEST_SUITE_P(In, DayTest,
                         testing::Values(Setting{960, 640}, Setting{1024, 768}, Setting{1280, 720}, Setting{2400, 1080},
                                         Setting{1280, 720, Language::Chinese}),
                         [](const auto& test) {
                             return fmt::format("{}x{}{}", test.param.width, test.param.height,
                                                test.param.language == Language::Chinese ? "Chinese" : "");
                         });

} // namespace
