/*
 * Lets an ordinary player play through the first day up to the free match, then checks that the
 * evening passes through all its stations and ends on the morning of day 2.
 */
#include "GUI/hall/DayPlan.h"
#include "support/GameTest.h"
#include "support/OrdinaryPlayer.h"

namespace {

using WholeDayTest = GameTest;

TEST_F(WholeDayTest, TheFreeMatchEndsItAndTheNextBegins) {
    enterGame();
    OrdinaryPlayer player(child);
    ASSERT_TRUE(player.playUntil(WINDOW_ID_PREPARE_MATCH));
    EXPECT_EQ(DayPlan::today(), 1);

    std::vector<std::string> evening;
    // Used only to watch: it notes each new place once, and returning false leaves the player's
    // own course unchanged.
    player.detour = [&] {
        const std::string place = OrdinaryPlayer::whereabouts();
        if (place != "loading" && std::ranges::count(evening, place) == 0)
            evening.push_back(place);
        return false;
    };
    ASSERT_TRUE(player.finishDay());
    EXPECT_THAT(evening, testing::IsSupersetOf({"match", "medals", "showcase", "hall-closing", "night"}));
    EXPECT_EQ(textOf("Label_Day"), "2");
    device.shoot("contest-next-morning");
}

} // namespace
