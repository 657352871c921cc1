/*
 * Tests the toy cabinet from the hall's tip to the well-done board, mostly by letting the ordinary
 * player's moves run. playUntil() drives the game until a condition holds, and the tests stop it
 * at chosen moments to look at the screen, the sounds and the store. Others go straight to the
 * cabinet, or build its form many times, to check its layout and which toys break.
 */
#include "Entity/ItemList.h"
#include "GUI/WelldoneForm.h"
#include "GUI/hall/HallForm.h"
#include "GUI/toys/ToyForm.h"
#include "GUI/toys/ToyRepairForm.h"
#include "support/GameTest.h"
#include "support/moves/HallMoves.h"
#include "support/moves/ScreensMoves.h"
#include "support/moves/ToyMoves.h"

#include <set>

using namespace engine;
using testing::ElementsAre;
using testing::EndsWith;

namespace {

constexpr int kToyDay = 2;

class Cabinet : public GameTest {
protected:
    /// Makes the ordinary moves until the goal is reached.
    bool playUntil(const std::function<bool()>& isReached) {
        // Gives up after 120 seconds on the device's clock. One move is made per round, the first
        // in this order whose screen answers; the final check tells a goal reached from time run
        // out.
        for (const double end = device.seconds() + 120; !isReached() && device.seconds() < end;) {
            if (!playLoading(child) && !playToyRepair(child) && !playToyCabinet(child) && !playHall(child) &&
                !playPopups(child))
                child.wait(0.25f);
        }
        return isReached();
    }

    // Reaches the cabinet as a player does, through the hall on the toy day. It asserts inside a
    // helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
    void followTheTipToTheCabinet() {
        launch();
        SaveManage::setIntSave(SAVE_ID_INT_GAME_DAYS, kToyDay);
        enterGame();
        ASSERT_TRUE(playUntil(shown<ToyForm>));
    }

    static std::vector<Image*> touchableToys() {
        auto toys = Child::lookForAll<Image>();
        std::erase_if(toys, [](Image* toy) { return !toy->name().starts_with("Item_") || !Child::canTouch(toy); });
        return toys;
    }
};

} // namespace

TEST_F(Cabinet, TheToyTaskLeadsFromItsTipToTheOpeningBoard) {
    ASSERT_NO_FATAL_FAILURE(followTheTipToTheCabinet());
    // Sounds from the way here are dropped, so that the counts below cover only the mending and
    // the board. The keys, too, are read before the moves change the cabinet.
    device.speaker().clear();
    std::vector<std::string> keys;
    for (const Image* copy : shown<ToyForm>()->toysToMend())
        keys.push_back(ItemList::getInstance()->getToyByID(copy->tag())->Key);

    ASSERT_TRUE(playUntil(shown<WelldoneForm>));
    child.wait(1.5f);
    device.shoot("toys-well-done");
    EXPECT_EQ(Child::lookForAll<WelldoneForm>().size(), 1u);
    EXPECT_EQ(timesHeard(RES_SOUND_ID_STAR_BURST), 1);
    EXPECT_EQ(timesHeard(RES_SOUND_ID_ALL_DONE), 1);
    // Each of the three toys mended must have left its key set in the store.
    EXPECT_EQ(std::ranges::count_if(keys, [](const std::string& key) { return store().getBool(key); }), 3);

    child.tapWhenReady("Btn_Close");
    child.waitToSee("Panel_Board_Down");
    EXPECT_EQ(currentScreen(), WINDOW_ID_HALL);
    ASSERT_TRUE(playUntil([] { return !Child::sees("Panel_Board_Down"); }));
    EXPECT_EQ(shown<HallForm>()->phase(), HALL_PHASE_OPEN);
    child.pressBack();
    EXPECT_TRUE(shown<AlertDialog>());
}

TEST_F(Cabinet, OnlyBrokenToysCanBeTappedAndTheHandPointsAtOne) {
    inEveryWindow([this] {
        goTo(WINDOW_ID_TOY);
        const auto broken = shown<ToyForm>()->toysToMend();
        ASSERT_EQ(broken.size(), 3u);
        // After 0.8 seconds no toy may be touched yet; after 3.2 in all, exactly the broken ones
        // may.
        child.wait(0.8f);
        EXPECT_THAT(touchableToys(), ElementsAre());
        child.wait(0.6f);
        device.shoot("toys-breaking");
        child.wait(1.8f);
        device.shoot("toys-cabinet");
        EXPECT_THAT(touchableToys(), testing::UnorderedElementsAreArray(broken));
        EXPECT_THAT(broken.back()->pictureName(), EndsWith("_broken.png"));
        const Node& hand = Form::guide()->tappingHand();
        EXPECT_TRUE(hand.isVisible());
        // The guide's hand must point at a toy that is really broken, whichever of the three it
        // chooses.
        EXPECT_THAT(broken, testing::Contains(Child::widgetAt(hand.position())));

        // Two fingers go down on two toys before either is lifted. Only one repair may open, and
        // it belongs to the last toy, whose finger is lifted first.
        child.press(broken.back(), 1);
        child.press(broken.front(), 2);
        child.release(1);
        child.release(2);
        child.wait(2.2f);
        device.shoot("toys-repair");
        EXPECT_EQ(Child::lookForAll<ToyRepairForm>().size(), 1u);
        EXPECT_THAT(touchableToys(), ElementsAre());

        // Stops as soon as the repair closes, before another toy is tapped, so the other two must
        // still be broken.
        ASSERT_TRUE(playUntil([] { return !shown<ToyRepairForm>(); }));
        device.shoot("toys-one-mended");
        EXPECT_THAT(touchableToys(), testing::UnorderedElementsAre(broken[0], broken[1]));
        EXPECT_THAT(broken.back()->pictureName(), testing::Not(EndsWith("_broken.png")));
    });
}

TEST_F(Cabinet, StandsBelowTheMenuBarInEveryWindow) {
    inEveryWindow([this] {
        goTo(WINDOW_ID_TOY);
        const Rect cabinet = Child::look("Img_Cabinets")->worldBounds();
        for (const char* item : {"Img_Calendar", "Btn_Hall", "Img_MiniGame", "Panel_AdBlock"}) {
            ASSERT_TRUE(Child::sees(item)) << item;
            EXPECT_FALSE(Child::look(item)->worldBounds().intersects(cabinet)) << item;
        }
        for (const Image* copy : shown<ToyForm>()->toysToMend())
            EXPECT_TRUE(cabinet.contains(copy->worldBounds().center()));
    });
}

TEST_F(Cabinet, AnyCopyOfAnyToyMayBreakButAlwaysOneOfEachPair) {
    enterGame();
    std::set<std::pair<int, std::string>> seen;
    for (int opening = 0; opening < 80; ++opening) {
        std::vector<int> pairs;
        for (const Image* copy : make<ToyForm>()->toysToMend()) {
            seen.emplace(copy->tag(), copy->name());
            // Tags 1 and 2 give pair 1, tags 3 and 4 pair 2, tags 5 and 6 pair 3. The expected 1,
            // 2, 3 therefore means one broken copy from each pair, in order.
            pairs.push_back((copy->tag() + 1) / 2);
        }
        EXPECT_THAT(pairs, ElementsAre(1, 2, 3));
    }
    // Tags 1 to 6 are the only ones that fit the pairs, so 18 sightings make three names to a tag
    // on average, gathered from 240 picks.
    EXPECT_EQ(seen.size(), 18u);
}

TEST_F(Cabinet, TheBackKeyRestsDuringARepairAndLeavingKeepsTheTaskOpen) {
    ASSERT_NO_FATAL_FAILURE(followTheTipToTheCabinet());
    ASSERT_TRUE(playUntil(shown<ToyRepairForm>));
    // The back key must raise no dialog during the repair, though it does so in the cabinet once
    // the repair is over.
    child.pressBack();
    EXPECT_FALSE(shown<AlertDialog>());

    ASSERT_TRUE(playUntil([] { return !shown<ToyRepairForm>(); }));
    child.pressBack();
    child.tapWhenReady("Btn_Yes");
    waitForScreen(WINDOW_ID_HALL);
    child.wait(3);
    EXPECT_EQ(shown<HallForm>()->phase(), HALL_PHASE_PREPARE);
    ASSERT_TRUE(playUntil(shown<ToyForm>));
    // One toy was mended before leaving, yet three wait again: a task that was left starts anew.
    EXPECT_EQ(shown<ToyForm>()->toysToMend().size(), 3u);
}

TEST_F(Cabinet, NoDamagedFileKeepsTheTaskFromEnding) {
    for (const char* file : {"config/Toy.json", "config/Item.json", "ui/UI_Toy.csb", "ui/UI_Module_StudyRoom_Toy.csb",
                             "ui/Node_Toy_Repair.csb", "animation/toy_break.json", "toy.plist"}) {
        launch();
        // The whole text is read before its first half takes its place, and is put back at the
        // end, so that only one file is damaged in each round.
        const std::string whole = files().read(file).value_or("");
        device.provide(file, whole.substr(0, whole.size() / 2));
        enterGame();
        goTo(WINDOW_ID_TOY);
        EXPECT_TRUE(playUntil(shown<WelldoneForm>)) << file;
        device.takeErrors();
        device.provide(file, whole);
    }
}
