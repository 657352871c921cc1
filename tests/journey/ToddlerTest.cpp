// HESTROW_TODDLER_SEEDS=100-199 runs other seeds than the usual ones; each thousand adds a turn at every stage.
// HESTROW_TODDLER_DIARY=1 prints every deed.

#include "journey/Toddler.h"

#include "GUI/hall/HallForm.h"
#include "GUI/hall/MatchGameForm.h"
#include "journey/Census.h"
#include "journey/JourneyTest.h"
#include "minigames/MiniBaseLayer.h"
#include "services/Permission.h"
#include "services/SoundManage.h"
#include "services/ZorvSDK.h"
#include "support/moves/MiniGameMoves.h"

#include <fmt/ranges.h>

#include <cstdlib>
#include <numeric>
#include <sstream>

using namespace engine;

namespace {

std::vector<int> seeds() {
    const char* range = std::getenv("HESTROW_TODDLER_SEEDS");
    std::istringstream text(range ? range : "1-4");
    int first = 0;
    int last = 0;
    text >> first;
    text.ignore() >> last;
    std::vector<int> list(std::max(last - first, 0) + 1);
    std::iota(list.begin(), list.end(), first);
    return list;
}

/// The last seconds of the match, or a mini game whose prize is there for the taking.
bool isGameDecided() {
    const auto* match = Child::lookFor<MatchGameForm>();
    const auto* miniGame = Child::lookFor<MiniBaseLayer>();
    return (match && match->timeLeft() <= 2) || (miniGame && miniGame->getScore() >= miniGame->getTarget());
}

/// Tells one stage of the day from another: the screen, how far it has come, and what takes touches on it.
std::string presentStage() {
    std::set<std::string> names;
    for (const Widget* widget : Child::lookForAll<Widget>()) {
        if (widget->isTouchEnabled())
            names.insert(widget->name().substr(0, widget->name().find_first_of("0123456789")));
    }
    const int screen = Form::gameScene() ? Form::gameScene()->getCurrentForm() : WINDOW_ID_NONE;
    return fmt::format("{} {} {} {} {}", OrdinaryPlayer::whereabouts(), screen, stage().isChanging(), isGameDecided(),
                       fmt::join(names, " "));
}

/// The ordinary player plays a day, and a toddler gets at the screen at each stage that is new.
class ToddlerTest : public JourneyTest, public testing::WithParamInterface<int> {
protected:
    ToddlerTest() {
        device.afterStep = [this](double) {
            ledger.watch();
            expectNoPopupTwice();
            showVideoIfAsked();
            if (isNextDay())
                toddler.letLoose(0);
            toddler.act();
        };
    }

    /// Neighbouring seeds differ in everything.
    void launchBySeed(int seed) {
        constexpr std::array<std::pair<int, int>, 3> kWindows{{{960, 640}, {800, 600}, {1000, 450}}};
        setWindow(kWindows[seed % 3].first, kWindows[seed % 3].second);
        setLanguage(seed % 5 == 3 ? Language::Chinese : Language::English);
        device.options().seed = seed;
        player.favouriteGame = static_cast<MINI_GAME_INDEX>(seed / 3 % MINI_GAME_COUNT);

        const bool hasAdvertisements = seed % 7 >= 4;
        for (const char* question : {"isNetworkAvailable", "canPlayVideo", "isNativeLoaded", "isNativeWithPop"})
            device.host().answer(question, hasAdvertisements);
        day = 1 + (seed + 7) % 8;
        launchOn(day, std::array{0, 45, 3000, 200, 3000}[seed % 5]);
        store().setBool(Permission::kShowAdsKey, true);
    }

    /// Sometimes the player looks on, and sometimes both have their hands on the screen.
    void romp() {
        toddler.letLoose(static_cast<float>(toddler.draw(1, 6)));
        const bool together = toddler.oneIn(3);
        while (!toddler.isCalm()) {
            if (together && !isNextDay())
                player.move();
            else
                device.step();
        }
        app().draw();
        // Now and then both wander off, and clocks run out.
        if (toddler.oneIn(12))
            child.wait(static_cast<float>(toddler.draw(5, 130)));
    }

    /// The toddler might also undo a dead end, so the player has to get off the screen alone.
    void proveTheWayOn() {
        const WINDOW_ID screen = currentScreen();
        const bool wasInMiniGames = isInMiniGames();
        player.playUntil([&] { return isNextDay() || currentScreen() != screen || isInMiniGames() != wasInMiniGames; });
    }

    bool isNextDay() const {
        const auto* hall = today() > day ? Child::lookFor<HallForm>() : nullptr;
        return hall && hall->phase() == HALL_PHASE_NONE && !stage().isChanging();
    }

    int day = 1;
    Toddler toddler{device, static_cast<unsigned>(GetParam())};

private:
    /// Two fingers may well raise two different questions. Gifts are the ledger's business.
    static void expectNoPopupTwice() {
        std::set<std::pair<WINDOW_ID, int>> open;
        for (const Node* node : stage().runningScene()->children()) {
            const auto* popup = dynamic_cast<const PopupForm*>(node);
            if (!popup || !popup->isVisible() || popup->isClosing() || popup->getWindowID() == WINDOW_ID_BUY_SUCCESS)
                continue;
            const auto* question = dynamic_cast<const AlertDialog*>(popup);
            if (!open.emplace(popup->getWindowID(), question ? question->getMsgID() : 0).second && !HasFailure())
                ADD_FAILURE() << "Pop-up " << popup->getWindowID() << " is open twice";
        }
    }

    void showVideoIfAsked() {
        if (device.host().count("playRewardVideo") > 0)
            finishWatchView();
        device.host().clear();
    }
};

TEST_P(ToddlerTest, TheDayCanStillBeFinished) {
    SCOPED_TRACE(fmt::format("HESTROW_TODDLER_SEEDS={}", GetParam()));
    launchBySeed(GetParam());

    std::map<std::string, int> stages;
    const auto isToddlersTurn = [&] {
        int& turns = stages[presentStage()];
        const bool isDue = turns == 0 || (turns <= GetParam() / 1000 && toddler.oneIn(8));
        turns += isDue ? 1 : 0;
        return isDue;
    };
    while (!HasFailure() && !isNextDay()) {
        player.playUntil([&] { return isNextDay() || isToddlersTurn(); });
        romp();
        if (toddler.oneIn(5))
            proveTheWayOn();
    }
    ASSERT_FALSE(HasFailure()) << "after " << device.seconds() << " s";
    fmt::print("{} stages in {:.0f} s of play\n", stages.size(), device.seconds());

    EXPECT_EQ(today(), day + 1);
    EXPECT_EQ(textOf("Label_Coin"), std::to_string(ledger.balance()));
    EXPECT_THAT(device.speaker().loops(), testing::IsEmpty());
    EXPECT_EQ(device.speaker().isMusicPlaying(), SoundManage::getInstance()->isSoundOn());
    EXPECT_GT(speaker().effectsVolume() * speaker().musicVolume(), 0);

    // Nothing is left over that a new start would not have.
    const Census afterwards = Census::take(device);
    launch();
    ASSERT_TRUE(player.playUntilMorning());
    afterwards.expectNoMoreThan(Census::take(device));
}

INSTANTIATE_TEST_SUITE_P(Seed, ToddlerTest, testing::ValuesIn(seeds()), testing::PrintToStringParamName());

} // namespace
