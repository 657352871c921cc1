/*
 * Checks how a medal turns into a prize: the odds and coin ranges of each place, which rewards may
 * be drawn, and that the prize is handed over once. MedalGivingForm::makeReward reads the place
 * from Player::medalLevel and leaves its result in rewardId or coinsEarned, so the level has to be
 * set before every draw. Won rewards show up as permissions on their keys.
 */
#include "Entity/ItemList.h"
#include "Entity/RoleList.h"
#include "GUI/hall/MedalGivingForm.h"
#include "GUI/hall/RoleArmature.h"
#include "services/Permission.h"
#include "services/Player.h"
#include "support/GameTest.h"
#include "support/moves/ContestMoves.h"

#include <set>

using namespace engine;
using testing::ElementsAre;

namespace {

class MedalTest : public GameTest {
protected:
    struct Prizes {
        double rewardShare = 0;
        std::set<int> rewards;
        std::set<int> coins;
    };

    // Draws without opening the screen, but needs a started game for the reward table. The level
    // it sets stays in Player afterwards, and the next visit to the medal screen uses it.
    static Prizes drawMany(MATCH_PLACE place) {
        constexpr int kDraws = 2000;
        Player* player = Player::getInstance();
        player->medalLevel = place;
        Prizes prizes;
        for (int draw = 0; draw < kDraws; ++draw) {
            MedalGivingForm::makeReward();
            // A draw gives either a reward or coins, never both and never nothing.
            EXPECT_NE(player->rewardId == 0, player->coinsEarned == 0);
            if (player->rewardId == 0) {
                prizes.coins.insert(player->coinsEarned);
            } else {
                prizes.rewards.insert(player->rewardId);
                prizes.rewardShare += 1.0 / kDraws;
            }
        }
        return prizes;
    }

    // Goes through the whole reward table, so a reward unlocked by any earlier step counts too.
    static int rewardsWon() {
        return static_cast<int>(std::ranges::count_if(ItemList::getInstance()->getRewards(), [](const Rewards* reward) {
            return Permission::getInstance()->getItemPermission(reward->Key);
        }));
    }
};

TEST_F(MedalTest, ThePlaceDecidesTheStandTheOddsAndTheCoins) {
    const struct {
        MATCH_PLACE place;
        const char* stand;
        double odds;
        int least, most;
    } cases[] = {{MATCH_PLACE_FIRST, "Img_RolePos2", 0.5, 90, 120},
                 {MATCH_PLACE_SECOND, "Img_RolePos1", 0.4, 50, 90},
                 {MATCH_PLACE_THIRD, "Img_RolePos3", 0.2, 20, 50}};
    enterGame();
    for (const auto& [place, stand, odds, least, most] : cases) {
        const Prizes prizes = drawMany(place);
        // With 2000 draws at odds of 0.5 the standard deviation is about 0.011, so 0.04 leaves
        // room for chance but still tells 0.4 from 0.5.
        EXPECT_NEAR(prizes.rewardShare, odds, 0.04);
        // Both limits belong to the range and must really turn up. At odds of 0.5 about 1000 draws
        // give coins, spread over 90 to 120.
        EXPECT_EQ(*prizes.coins.begin(), least);
        EXPECT_EQ(*prizes.coins.rbegin(), most);

        goTo(WINDOW_ID_MEDAL_GIVING);
        const auto roles = Child::lookForAll<RoleArmature>();
        ASSERT_EQ(roles.size(), 3u);
        for (const RoleArmature* role : roles)
            EXPECT_EQ(role->position() == shown<MedalGivingForm>()->find(stand)->position(), role->role()->ID == 5);
    }
}

TEST_F(MedalTest, OnlyMatchRewardsStillLockedAreDrawnWhateverGapsTheIdsHave) {
    // The table must be in place before launch. Only GetType 1 can be won in a match, and the wide
    // gaps between 40, 70 and 900 would expose a draw that picks a number instead of a row.
    device.provide("config/Rewards.json", R"([
        {"ID": 2, "Key": "free", "GetType": 0}, {"ID": 3, "Key": "sold", "GetType": 2},
        {"ID": 40, "Key": "a", "GetType": 1}, {"ID": 70, "Key": "b", "GetType": 1}, {"ID": 900, "Key": "c", "GetType": 1}])");
    launch();
    Permission* permission = Permission::getInstance();
    permission->unlockItemPermission("b");
    EXPECT_THAT(drawMany(MATCH_PLACE_FIRST).rewards, ElementsAre(40, 900));

    permission->unlockItemPermission("a");
    permission->unlockItemPermission("c");
    // With nothing left to win the set is empty, and by the check in drawMany each draw then gave
    // coins.
    EXPECT_THAT(drawMany(MATCH_PLACE_FIRST).rewards, ElementsAre());
}

TEST_F(MedalTest, ThePrizeIsGrantedOnceWhenItIsShown) {
    enterGame();
    // The coin round comes first, because a reward won in the other round would stay unlocked and
    // spoil the count of zero.
    for (const bool wantsCoins : {true, false}) {
        Player* player = Player::getInstance();
        player->medalLevel = MATCH_PLACE_FIRST;
        // The prize is drawn at random on each visit, so the screen is opened again until the
        // wanted kind comes up.
        do
            goTo(WINDOW_ID_MEDAL_GIVING);
        while ((player->rewardId == 0) != wantsCoins);
        setCoins(0);
        const int prizeCoins = player->coinsEarned;
        child.wait(1.5f);
        // Pressing back before the prize is shown must neither grant nor skip it.
        child.pressBack();
        EXPECT_EQ(coins() + rewardsWon(), 0);

        // The point is taken once, so the twenty taps go on at the same place whatever happens to
        // the button. However many get through, the prize is granted once.
        const Vec2 arrow = *Spot("Btn_Next").point();
        for (int taps = 0; taps < 20; ++taps)
            child.tap(arrow);
        child.wait(1);
        device.shoot(wantsCoins ? "prize-coins" : "prize-reward");
        while (playMedals(child)) {
        }
        EXPECT_EQ(currentScreen(), WINDOW_ID_REWARD_SHOW);
        EXPECT_EQ(coins(), prizeCoins);
        EXPECT_EQ(rewardsWon(), wantsCoins ? 0 : 1);
    }
}

} // namespace
