/*
 * Plays the sewing and stuffing machines from the first touch to the next screen. Sewing has two
 * stages: the thread is brought in until Node_Arrow appears, then the fabric is pushed so that the
 * needle gets from Img_Pot1 to Img_Pot8. Progress is read from the needle's distance to a pot,
 * from the number of RepeatSprite strips and from the appearance of the next arrow.
 */
#include "GUI/workshop/RepeatSprite.h"
#include "HandiworkTest.h"
#include "ScreenMetrics.h"

using namespace engine;
using testing::IsEmpty;

namespace {

class MachinesTest : public HandiworkTest {
protected:
    static float needleDistance(int pot) {
        return distance(at("Panel_NeedleParent"), at(fmt::format("Img_Pot{}", pot)));
    }
};

TEST_F(MachinesTest, TheSeamIsSewnInAQuarterOfAMinuteInEveryWindow) {
    inEveryWindow([&] {
        show(WINDOW_ID_SEWING, 3, 2);
        shoot("sewing-thread");
        playUntilSeen(playSewing, "Node_Arrow");
        EXPECT_LT(needleDistance(1), 0.1f);
        shoot("sewing-start");

        const double start = device.seconds();
        // Four of the seven strips mark a seam that is about half done, which is when the picture
        // is taken.
        playUntil(playSewing, [] { return Child::lookForAll<RepeatSprite>().size() == 4; });
        shoot("sewing-work");
        playUntilSeen(playSewing, kNext);
        EXPECT_NEAR(device.seconds() - start, 15, 3);
        const auto stitches = Child::lookForAll<RepeatSprite>();
        ASSERT_EQ(stitches.size(), 7U);
        // Eight pots need seven strips, one for each stretch between neighbours. The front of the
        // list is the last stretch, whose right end must meet pot 8.
        const Node* last = stitches.front();
        EXPECT_LT(distance(last->toWorld(last->size().at({1, 0.5f})), at("Img_Pot8")), 0.1f);
        EXPECT_THAT(device.speaker().loops(), IsEmpty());
        child.wait(0.8f);
        shoot("sewing-done");
        child.tapWhenReady(kNext);
        waitForScreen(WINDOW_ID_FILL);
    });
}

TEST_F(MachinesTest, TheFabricMovesOnlyWhenThreadedAndPushedTheRightWay) {
    startAt(WINDOW_ID_SEWING);
    const Vec2 home = at("Panel_Line");
    // Neither dropping the thread in the wrong place nor pushing the unthreaded fabric may shift
    // the thread from its home.
    child.drag("Panel_Line", {300, 100});
    child.drag({900, 150}, {700, 150});
    EXPECT_LT(distance(at("Panel_Line"), home), 0.1f);

    playUntilSeen(playSewing, "Node_Arrow");
    for (const Vec2 wrongWay : {Vec2{200, 0}, Vec2{0, 200}})
        child.drag({500, 200}, Vec2{500, 200} + wrongWay);
    EXPECT_LT(needleDistance(1), 0.1f);

    child.press({500, 200});
    // The finger covers 300 units within a single step, but the needle has to end up just 10 from
    // the pot, so the fabric's speed has a limit.
    for (int move = 1; move <= 10; ++move)
        device.touch(TouchPhase::Moved, {500 - 30.0f * static_cast<float>(move), 200});
    device.step();
    EXPECT_NEAR(needleDistance(1), 10, 0.1f);
}

TEST_F(MachinesTest, TheSeamCanBeFinishedWhateverItsTableSays) {
    // Two rows share ID 1 and the second has a Director of 77, yet one drag has to finish the seam
    // and sound the end once.
    device.provide("config/PotPath.json", R"([{"ID": 1, "Director": 1}, {"ID": 1, "Director": 77}])");
    startAt(WINDOW_ID_SEWING);
    playUntilSeen(playSewing, "Node_Arrow");
    child.drag({300, 200}, {700, 200}, 20);
    EXPECT_TRUE(Child::sees(kNext));
    EXPECT_EQ(timesHeard(RES_SOUND_ID_ALL_DONE), 1);
}

TEST_F(MachinesTest, GoingBackAStepAsksFirstAndStartsThatStepAnew) {
    startAt(WINDOW_ID_SEWING);
    playUntilSeen(playSewing, "Node_Arrow");
    child.pressBack();
    child.tapWhenReady("Btn_Yes");
    waitForScreen(WINDOW_ID_TAILOR);
    EXPECT_TRUE(Child::canTouch("Panel_Tool/Panel_Item1"));
    playUntil(playTailoring, [] { return currentScreen() == WINDOW_ID_SEWING; });
    waitForScreen(WINDOW_ID_SEWING);
    EXPECT_TRUE(Child::canTouch("Panel_Line"));
}

TEST_F(MachinesTest, OnePressStuffsTheDollInEveryWindow) {
    constexpr const char* kButton = "Img_MashinePart5";
    inEveryWindow([&] {
        show(WINDOW_ID_FILL, 1, 3);
        shoot("fill-start");
        EXPECT_FALSE(Child::canTouch(kButton));
        child.tapWhenReady(kButton);
        EXPECT_NEAR(at("Panel_Doll").x, GAME_DEFAULT_W / 2, 0.1f);
        EXPECT_FALSE(Child::canTouch(kButton));

        const auto* bar = Child::look<LoadingBar>("LoadBar_1");
        child.wait(1.5f);
        // Half full after 1.5 seconds means about 3 seconds for the whole bar.
        EXPECT_NEAR(bar->percent(), 50, 5);
        EXPECT_TRUE(Child::sees("Panel_Mianhua"));
        shoot("fill-work");

        playUntilSeen(playStuffing, kNext);
        EXPECT_EQ(bar->percent(), 100);
        EXPECT_FALSE(Child::sees("Panel_Mianhua"));
        EXPECT_THAT(device.speaker().loops(), IsEmpty());
        child.wait(0.8f);
        shoot("fill-done");
        EXPECT_TRUE(arrowLeavesClear("Img_Bed"));
        child.tapWhenReady(kNext);
        waitForScreen(WINDOW_ID_DRESS_UP);
    });
}

} // namespace
