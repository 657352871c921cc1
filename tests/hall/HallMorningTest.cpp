/*
 * Plays the morning in the hall: the card is stamped, litter or puddles are cleared, the day's
 * zone is tipped and visited, and the opening board lets customers in. These steps form a chain in
 * which a later one is locked until the earlier one is done, and the tests poke at the later ones
 * too soon to prove it. Others interrupt the chain by changing screens or scenes and check that it
 * goes on without a repeat.
 */
#include "hall/HallTest.h"

#include "Entity/SoundList.h"
#include "support/OrdinaryPlayer.h"

#include <set>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

using HallMorning = HallTest;

TEST_F(HallMorning, TheCardIsStampedByALongSwipeDownOnly) {
    startDay(1);
    child.wait(1.2f);
    EXPECT_TRUE(Form::guide()->movingHand().isVisible());
    device.shoot("hall-clock-in");

    const Vec2 card = *Spot("Img_CheckIn_Page").point();
    // Up is positive, so these are 110 up, 98 down and 200 sideways, and none may stamp the card.
    // The 102 down that follows does: the limit lies between 98 and 102.
    for (const Vec2 swipe : {Vec2{0, 110}, Vec2{0, -98}, Vec2{200, 0}})
        child.drag(card, card + swipe);
    EXPECT_TRUE(Child::canTouch("Img_CheckIn_Page"));

    child.drag(card, card + Vec2{0, -102});
    EXPECT_FALSE(Child::canTouch("Img_CheckIn_Page"));
    EXPECT_FALSE(Form::guide()->isGuideShowing());
    child.wait(1.5f);
    device.shoot("hall-clock-in-stamp");
    child.wait(2.4f);
    EXPECT_THAT(textOf("Label_CheckIn_Time"), testing::MatchesRegex("[0-9]{2}/[0-9]{2}"));
    device.shoot("hall-clock-in-done");
}

TEST_F(HallMorning, EitherChoreIsDonePieceByPiece) {
    std::set<std::string> toolsUsed;
    // The chore depends on the seed, so seeds are tried until both tools have come up. Twenty is
    // the bound in case one never does.
    for (int seed = 0; seed < 20 && toolsUsed.size() < 2; ++seed) {
        device.options().seed = seed;
        startDay(1);
        playUntil([] { return !Child::sees("Img_CheckIn_Page"); });
        const bool litter = Child::sees("Panel_Dirty");
        const std::string tool = litter ? "Img_Mop" : "Img_Cleaner";
        const std::string piece = litter ? "Img_Laji_" : "Img_Water_";
        // insert reports false for a tool already seen, and that day is skipped.
        if (!toolsUsed.insert(tool).second)
            continue;
        child.wait(1.3f);
        device.shoot(litter ? "hall-litter" : "hall-puddles");
        // Just the tool that fits the day's mess can be taken.
        EXPECT_FALSE(Child::canTouch(litter ? "Img_Cleaner" : "Img_Mop"));

        const Vec2 home = Child::look(tool)->position();
        child.drag(tool, piece + "1");
        child.wait(0.6f);
        EXPECT_FALSE(Child::sees(piece + "1"));
        // A tool that is let go returns to its place by itself, within the 0.6 seconds waited
        // above.
        EXPECT_LT(distance(Child::look(tool)->position(), home), 1);
        EXPECT_TRUE(Form::guide()->movingHand().isVisible());
        // With the first piece gone, the guide must move on to the second.
        EXPECT_EQ(Form::guide()->indicator().position(), Child::look(piece + "2")->worldPosition());

        // Zones are closed while the chore is unfinished, so this tap leads nowhere and the phase
        // stays as it was.
        child.tap("Panel_Bar");
        child.wait(1);
        EXPECT_EQ(currentScreen(), WINDOW_ID_HALL);
        EXPECT_EQ(hall().phase(), HALL_PHASE_NONE);

        doChores();
        EXPECT_FALSE(Child::sees(tool));
        // The looping sound of the cleaning has to stop with it.
        EXPECT_THAT(device.speaker().loops(), IsEmpty());
    }
    EXPECT_EQ(toolsUsed.size(), 2U);
}

TEST_F(HallMorning, OnlyTheTippedZoneOpensAndThenTheShopDoes) {
    const struct {
        int day;
        const char* zone;
        WINDOW_ID window;
    } days[] = {{1, "Panel_Bar", WINDOW_ID_ACTOR_AVATAR}, {3, "Panel_RewardShow", WINDOW_ID_REWARD_SHOW}};
    for (const auto& [number, zone, window] : days) {
        startDay(number);
        doChores();
        child.wait(1);
        EXPECT_THAT(tippedZones(), ElementsAre(zone));
        device.shoot(fmt::format("hall-tip-day-{}", number));
        // A zone without the tip must not open, even though the chores are done.
        child.tapWhenReady("Panel_JoinGame");
        child.wait(1);
        EXPECT_EQ(currentScreen(), WINDOW_ID_HALL);

        child.tap(zone);
        waitForScreen(window);
        child.tapWhenReady("Btn_Hall");
        child.waitToSee(kBoardButton);
        EXPECT_THAT(tippedZones(), IsEmpty());
        // Nobody comes in before the board has been dealt with; playUntil does that below.
        EXPECT_THAT(hall().customers(), IsEmpty());
        playUntil([] { return hall().customers().size() == 1; });
        EXPECT_EQ(hall().phase(), HALL_PHASE_OPEN);
    }
}

TEST_F(HallMorning, EachThingThatHappensIsHeardOnceAndInOrder) {
    // The order of this list is the order expected. A new sound in the morning belongs at its
    // place in it.
    const auto sounds = {RES_SOUND_ID_VOICE_NEW_DAY,  RES_SOUND_ID_CLOCK_IN,        RES_SOUND_ID_ALL_DONE,
                         RES_SOUND_ID_VOICE_CLEAN_UP, RES_SOUND_ID_STAR_DONE,       RES_SOUND_ID_VOICE_DRESS_ME,
                         RES_SOUND_ID_SHOP_SIGN,      RES_SOUND_ID_VOICE_SHOP_OPEN, RES_SOUND_ID_VOICE_WELCOME};
    startDay(1);
    OrdinaryPlayer(child).playUntil([] { return !hall().customers().empty(); });
    child.wait(2);

    std::vector<std::string> expected;
    for (const RES_SOUND_ID sound : sounds)
        expected.push_back(SoundList::getInstance()->getSoundByID(sound)->soundFile());
    auto heard = device.speaker().effects();
    // Sounds not listed are dropped, but repeats of listed ones stay, so a sound played twice
    // fails the comparison just as a wrong order does.
    std::erase_if(heard, [&](const std::string& file) { return std::ranges::count(expected, file) == 0; });
    EXPECT_EQ(heard, expected);
}

TEST_F(HallMorning, TheToyTaskStaysUntilTheToysAreMended) {
    startDay(2);
    doChores();
    child.tapWhenReady("Panel_Toy");
    waitForScreen(WINDOW_ID_TOY);
    goTo(WINDOW_ID_HALL);
    child.wait(2);
    // A visit to the toys is not enough. The tip is still there on return and goes with the
    // notification that they are mended.
    EXPECT_THAT(tippedZones(), ElementsAre("Panel_Toy"));

    notifications().post(Notify::kFinishPrepareToy);
    EXPECT_THAT(tippedZones(), IsEmpty());
    playUntil([] { return hall().customers().size() == 1; });
}

TEST_F(HallMorning, AZoneTappedJustBeforeTheTipAppearsStaysAlive) {
    startDay(1);
    playUntil([] { return !Child::sees("Panel_Pop"); });
    // Taps in each frame until the phase changes, so that one tap falls right before the tip. The
    // zone must still open afterwards.
    while (hall().phase() == HALL_PHASE_NONE) {
        child.tryTap("Panel_Bar");
        device.step();
    }
    child.tapWhenReady("Panel_Bar", 2);
    waitForScreen(WINDOW_ID_ACTOR_AVATAR);
}

TEST_F(HallMorning, ComingBackFromAnotherSceneBringsOneOpeningBoard) {
    startDay(1);
    doChores();
    child.tapWhenReady("Panel_Bar");
    waitForScreen(WINDOW_ID_ACTOR_AVATAR);
    goTo(WINDOW_ID_HALL);
    child.wait(0.5f);
    // Covers the hall half a second after the return, while the board is still to come.
    stage().pushScene(make<Scene>());
    child.wait(2);
    stage().popScene();
    child.waitToSee(kBoardButton);
    // The reference keeps the button alive, so it can still be asked if a second board has
    // replaced the first. It must be the same button that is shown three seconds later.
    const RefPtr<Node> button = Child::look(kBoardButton);
    child.wait(3);
    EXPECT_TRUE(button->isShown());
}

TEST_F(HallMorning, TheOpenBoardStandsClearOfTheMenuBarInEveryWindow) {
    inEveryWindow([this] {
        hall().initTestData();
        child.wait(1.5f);
        // Lists the parts of the menu bar that lie over the board's title.
        EXPECT_THAT(menuBarOver("Panel_Board_Up/Img_Title"), IsEmpty());
    });
}

TEST_F(HallMorning, TheDayBoardMakesRoomForAnAdvertisement) {
    // The answers have to be in place before the day starts, so that the board finds an
    // advertisement ready when it is built.
    device.host().answer("isNativeWithPop", true);
    device.host().answer("isNativeLoaded", true);
    startDay(1);
    hall().initTestData();
    child.wait(1.5f);
    const Rect gap = Child::look("Panel_Board")->worldBounds();
    // The panel's bounds are the space kept free: the title begins at or above its upper edge, and
    // the button ends at or below its lower one.
    EXPECT_GE(Child::look("Img_Title")->worldBounds().y, gap.top());
    EXPECT_LE(Child::look(kBoardButton)->worldBounds().top(), gap.y);
    EXPECT_TRUE(Child::canTouch(kBoardButton));
}
