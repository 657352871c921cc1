#include "Entity/ItemList.h"
#include "journey/Census.h"
#include "journey/JourneyTest.h"

using namespace engine;

namespace {

/// More than anything costs.
constexpr int kPlenty = 130;
constexpr int kFirstDayOfChance = 4;

class WeekTest : public JourneyTest {
protected:
    /// Plays the morning, and answers the screen that the day's preparation leads to.
    WINDOW_ID playUntilPreparation() {
        if (!playUntilAt("hall-preparation"))
            return WINDOW_ID_NONE;
        const int moduleId = Child::look("Panel_Tips")->children().front()->tag();
        return static_cast<WINDOW_ID>(ItemList::getInstance()->getModuleByID(moduleId)->WindowID.front());
    }

    void leaveForTitle() {
        child.pressBack();
        child.tapWhenReady("Btn_Yes");
        child.waitUntil([] { return OrdinaryPlayer::frontScreen() == WINDOW_ID_HOME; });
    }

    /// The task is drawn by chance, so the day is begun again until it is the match. That one is worth its fee.
    WINDOW_ID prepareWithPaidMatch() {
        for (int tries = 0; tries < 40 && playUntilPreparation() != WINDOW_ID_PREPARE_MATCH; ++tries)
            leaveForTitle();
        player.playUntil(WINDOW_ID_PREPARE_MATCH);
        child.tapWhenReady("Btn_Go");
        child.tapWhenReady("Panel_Sell/Btn_Yes");
        return waitForScreen(WINDOW_ID_MATCH_GAME) ? WINDOW_ID_PREPARE_MATCH : WINDOW_ID_NONE;
    }

    /// Buys the first thing in sight that bears a coin lock, once a day.
    bool shop() {
        const Node* lock = _lastShoppingDay < today() && coins() >= kPlenty ? Child::look("Img_Lock2") : nullptr;
        if (!lock || !child.tryTap(lock->parent()))
            return false;
        _lastShoppingDay = today();
        child.tapWhenReady("Img_Unlock_Item");
        return true;
    }

    void playMiniGameFromMenu() {
        child.tapWhenReady("Img_MiniGame");
        child.wait(1);
        player.playUntil(WINDOW_ID_BUY_SUCCESS);
    }

    /// Closes the game, starts it again, and expects the morning of the same day with the same purse.
    void restart() {
        const int day = today();
        launch();
        ASSERT_TRUE(player.playUntilMorning());
        EXPECT_EQ(textOf("Label_Day"), std::to_string(day));
        EXPECT_EQ(textOf("Label_Coin"), std::to_string(ledger.balance()));
    }

private:
    int _lastShoppingDay = 0;
};

// The restarts lie before the second morning and after the eighth, since they would sweep away whatever had piled up.
TEST_F(WeekTest, EightDaysFromAFreshStore) {
    launch();
    player.detour = [this] { return shop(); };
    ASSERT_TRUE(player.playUntil(WINDOW_ID_WELLDONE));
    restart();

    std::set<WINDOW_ID> preparations;
    Census secondMorning{};
    int customers = ledger.sales();
    for (int day = 1; day <= 8; ++day) {
        SCOPED_TRACE(fmt::format("day {}", day));
        ASSERT_EQ(today(), day);
        if (day == 2)
            secondMorning = Census::take(device);
        if (day == 8) {
            Census::take(device).expectNoMoreThan(secondMorning);
            restart();
        }

        preparations.insert(day == kFirstDayOfChance ? prepareWithPaidMatch() : playUntilPreparation());
        if (day == 5)
            playMiniGameFromMenu();
        ASSERT_TRUE(player.finishDay());

        customers += ItemList::getInstance()->getDailyTaskByDay(day)->CustomCount;
        EXPECT_EQ(ledger.sales(), customers);
        EXPECT_EQ(textOf("Label_Coin"), std::to_string(ledger.balance()));
    }

    EXPECT_THAT(preparations, testing::UnorderedElementsAre(WINDOW_ID_ACTOR_AVATAR, WINDOW_ID_TOY_REPAIR,
                                                            WINDOW_ID_REWARD_SHOW, WINDOW_ID_PREPARE_MATCH));
    auto totals = ledger.totals();
    EXPECT_EQ(totals["mini game"], 50);
    EXPECT_EQ(totals["fee"], -30);
    EXPECT_LT(totals["unlock"], -kPlenty);
}

} // namespace
