/*
 * Runs the shop's day with customers in it: they arrive one after another, tell their wish, are
 * served or refused and leave. When the day's quota is finished the free match is offered, and
 * after that match the shop closes and the calendar moves on. The tests steer this with the shared
 * hall helpers and with flags on the Player singleton. A finished free match, for one, is set by
 * hand and noticed when the hall is entered again. Many of them leave the hall halfway, because
 * pending steps must survive that.
 */
#include "hall/HallTest.h"

#include "Entity/Role.h"
#include "GUI/hall/DollRender.h"

#include <limits>
#include <set>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kDayOfFour = 8;

bool isOutOfSight(const RoleArmature* customer) {
    // The way out ends beyond the left edge; 200 leaves room for the width of the figure.
    return customer->worldPosition().x < -200;
}

} // namespace

using HallCustomers = HallTest;

TEST_F(HallCustomers, ComeEveryTenSecondsUpToTheQuotaWithThePlannedWishes) {
    openShop(3);
    child.wait(2);
    device.shoot("hall-door");
    // Stops at 9.5 seconds, just short of the second arrival; one more second takes it past the
    // ten.
    child.wait(7.5f);
    EXPECT_EQ(hall().customers().size(), 1U);
    child.wait(1);
    EXPECT_EQ(hall().customers().size(), 2U);
    // At 45.5 seconds a fourth and a fifth customer would have come if the quota of three did not
    // hold.
    child.wait(35);

    std::set<int> roles;
    std::vector<int> models;
    for (const RoleArmature* visitor : hall().customers()) {
        roles.insert(visitor->role()->ID);
        models.push_back(visitor->getDollModelID());
    }
    EXPECT_EQ(roles.size(), 3U);
    EXPECT_THAT(models, ElementsAre(2, 3, 1));
}

TEST_F(HallCustomers, LeavingTheHallEndsAWalkAndShutsTheDoor) {
    openShop(1);
    const Node* door = hall().find("Img_DoorLeft");
    // Catches the door half open, while the customer is still on its way in.
    child.waitUntil([door] { return door->scaleX() < 0.5f; });
    leaveAndReturn();
    EXPECT_TRUE(customer(0)->isWaiting());
    EXPECT_EQ(door->scaleX(), 1);
}

TEST_F(HallCustomers, FourWaitWithoutHidingEachOtherOrAZoneInAnyWindow) {
    inEveryWindow([this] {
        startDay(kDayOfFour);
        hall().initTestData();
        child.wait(2);
        device.shoot("hall-opening");
        child.tap(kBoardButton);
        // Four arrivals ten seconds apart take some 30 seconds; the rest lets the last one walk to
        // its place.
        child.wait(47);
        device.shoot("hall-full");

        ASSERT_EQ(hall().customers().size(), 4U);
        for (RoleArmature* visitor : hall().customers()) {
            for (Node* part : {visitor->find("Panel_Role"), visitor->find("Image_Dialog")})
                EXPECT_EQ(Child::widgetAt(*Spot(part).point()), part);
        }
        for (Node* zone : Child::look("Panel_Touch")->children()) {
            const Rect box = zone->worldBounds();
            EXPECT_TRUE(box.x >= 0 && box.right() <= windowSize().width) << zone->name();
            EXPECT_EQ(Child::widgetAt(zone->toWorld(zone->size().at({0.5f, 0.4f}))), zone) << zone->name();
        }
        hearWish(0);
        device.shoot("hall-wish");
    });
}

TEST_F(HallCustomers, TheWishShowsTheDollAndClosingItDecidesNothing) {
    openShop(2);
    waitForCustomer(0);
    // The hint comes after about three seconds without a touch and has to point at the customer's
    // body, not at a zone.
    child.wait(3.1f);
    ASSERT_TRUE(Form::guide()->tappingHand().isVisible());
    EXPECT_EQ(Child::widgetAt(Form::guide()->tappingHand().position()), customer(0)->getBody());

    hearWish(0);
    EXPECT_FALSE(Form::guide()->isGuideShowing());
    const auto* doll = shown<DollRender>();
    EXPECT_THAT((std::array{doll->modelId, doll->colorId, doll->textureId}), ElementsAre(3, 3, 3));
    answerWish("Btn_Close");
    // Closing the form is no answer, so the same customer can be served afterwards.
    EXPECT_EQ(hall().customersFinished(), 0);
    EXPECT_TRUE(customer(0)->isWaiting());

    serve(0);
    EXPECT_EQ(hall().customersFinished(), 1);
}

TEST_F(HallCustomers, TwoFingersOpenOneThing) {
    openShop(1);
    waitForCustomer(1);
    // Three fingers go down before any is lifted: 0 on the toys, 1 and 2 on the two customers.
    child.press("Panel_Toy", 0);
    child.press(customer(0)->getBody(), 1);
    child.press(customer(1)->getBody(), 2);
    // Finger 1 is lifted first and opens the first customer's wish. The other two then end over an
    // open form and must bring neither a second form nor the toy screen.
    for (const int finger : {1, 0, 2})
        device.touch(TouchPhase::Ended,
                     *Spot(finger ? customer(finger - 1)->getBody() : Child::look("Panel_Toy")).point(), finger);
    child.wait(1);
    EXPECT_EQ(Child::lookForAll<CustomNeedForm>().size(), 1U);
    EXPECT_EQ(currentScreen(), WINDOW_ID_HALL);
}

TEST_F(HallCustomers, TheRefusedAndTheServedLeaveAndAreCountedOnce) {
    openShop(3);
    refuse(0);
    EXPECT_FALSE(Child::canTouch(customer(0)->getBody()));
    child.wait(2);
    device.shoot("hall-refused");

    serve(1);
    leaveAndReturn();
    // Reports the job of a customer already served once more; the count below must stay at 2.
    Player::getInstance()->currentHero = customer(1);
    notifications().post(Notify::kFinishJob);
    child.wait(15);
    EXPECT_EQ(hall().customersFinished(), 2);
    EXPECT_TRUE(isOutOfSight(customer(0)));
    EXPECT_TRUE(isOutOfSight(customer(1)));
    // Two of three customers are done, so the free match must not be offered yet.
    EXPECT_THAT(tippedZones(), IsEmpty());
}

TEST_F(HallCustomers, ThePreviewBoardCanSendACustomerHome) {
    openShop(1);
    waitForCustomer(0);
    // The dialog is opened directly, without a wish heard before, so the customer it is about has
    // to be set by hand.
    Player::getInstance()->currentHero = customer(0);
    hall().showEnterModuleDialog();
    child.wait(0.5f);
    child.tap("Img_Center/Btn_Exit");
    child.wait(0.5f);
    EXPECT_TRUE(customer(0)->isDismissed());
    EXPECT_FALSE(Child::sees("Panel_Pop"));
}

TEST_F(HallCustomers, TheFreeMatchFollowsTheLastJobEvenIfTheHallIsLeftAtOnce) {
    for (const bool served : {true, false}) {
        for (const bool leaves : {true, false}) {
            openShop(1);
            refuse(0);
            served ? serve(1) : refuse(1);
            // The offer comes about two seconds after the last answer. Leaving within that time
            // must not lose it, so both ways of ending the day are tried with and without leaving.
            EXPECT_FALSE(Player::getInstance()->freeMatchOffered);
            if (leaves)
                leaveAndReturn();
            child.wait(2.1f);
            EXPECT_TRUE(Player::getInstance()->freeMatchOffered);
            EXPECT_THAT(tippedZones(), ElementsAre("Panel_JoinGame"));
        }
    }
    device.shoot("hall-free-match");
}

TEST_F(HallCustomers, ADayLeftForTheTitleTakesItsFreeMatchWithIt) {
    openShop(1);
    refuse(0);
    refuse(1);
    child.waitUntil([] { return Player::getInstance()->freeMatchOffered; });
    // Goes back to the title and in again; the offer belonged to the day that was given up.
    child.pressBack();
    child.tapWhenReady("Btn_Yes");
    child.tapWhenReady("Panel_2");
    child.waitToSee("Img_CheckIn_Page");
    EXPECT_FALSE(Player::getInstance()->freeMatchOffered);
}

TEST_F(HallCustomers, AfterTheFreeMatchTheShopClosesAndTheNextDayDawns) {
    constexpr int kLastDay = std::numeric_limits<int>::max();
    // The last day has no successor and stays, since adding 1 would overflow. A saved -5 counts as
    // day 1, so day 2 follows.
    for (const auto& [today, tomorrow] : {std::pair{kLastDay, kLastDay}, {-5, 2}, {1, 2}}) {
        openShop(today);
        Player::getInstance()->freeMatchDone = true;
        leaveAndReturn();
        child.waitToSee(kBoardButton);
        // The day has already changed when the board appears. The same check after the tap makes
        // sure that it does not change twice.
        EXPECT_EQ(day(), tomorrow);
        child.wait(2);
        device.shoot("hall-closing");

        child.tap(kBoardButton);
        child.waitToSee("Img_CheckIn_Page", 30);
        EXPECT_EQ(day(), tomorrow);
        EXPECT_FALSE(Player::getInstance()->freeMatchDone);
    }
}

// Leaving the hall stops what it has put off: the beat before the closing board, and the dusk after it.
TEST_F(HallCustomers, AHallLeftAsItClosesStillLeadsToTheNextDayAndTurnsTheCalendarOnce) {
    for (const bool isBoardClosed : {false, true}) {
        SCOPED_TRACE(isBoardClosed ? "in the dusk" : "before the board");
        openShop(1);
        Player::getInstance()->freeMatchDone = true;
        // This return starts the closing. The one below interrupts the wait for the board, the
        // later one the dusk after it.
        leaveAndReturn();
        if (!isBoardClosed)
            leaveAndReturn();
        child.tapWhenReady(kBoardButton);
        if (isBoardClosed) {
            child.waitUntil([] { return !Child::sees("Panel_Board_Down"); });
            leaveAndReturn();
        }
        child.waitToSee("Img_CheckIn_Page", 30);
        EXPECT_EQ(day(), 2);
    }
}

TEST_F(HallCustomers, ADayEndsWhateverItsPlan) {
    const struct {
        const char* table;
        std::size_t customers;
    } plans[] = {
        {"[]", 0},
        {R"([{"ID": 1, "CustomCount": 9, "CustomerTask": "{1,2,3,4,5}", "PrepareTask": "{77}"}])", 4},
        {R"([{"ID": 1, "CustomCount": 3, "CustomerTask": "{77,2,3}", "IsCustomerControl": 1, "IsModelControl": 1,
              "RandDollModel": "{99}"}])",
         2},
    };
    for (const auto& [table, customers] : plans) {
        device.provide("config/DailyTask.json", table);
        startDay(1);
        playUntil([] { return hall().phase() == HALL_PHASE_OPEN; });
        for (std::size_t index = 0; index < customers; ++index)
            refuse(index);
        // Longer than the ten seconds between arrivals, so a customer too many would have turned
        // up by now.
        child.wait(12);
        EXPECT_EQ(hall().customers().size(), customers) << table;
        EXPECT_THAT(tippedZones(), ElementsAre("Panel_JoinGame")) << table;
    }
}
