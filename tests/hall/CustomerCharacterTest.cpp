/*
 * Follows a single customer through its visit: walking in, waiting with a wish, being served or
 * refused, and walking out. The fixture puts customers on a bare floor and counts two things, taps
 * passed to the callback and wishes announced by notification. Tests set the routes before
 * startGo, because the walk needs them. Taking the floor off the scene and putting it back plays
 * the part of leaving the hall, after which resumeVisit has to pick the visit up again.
 */
#include "Entity/PathList.h"
#include "Entity/RoleList.h"
#include "GUI/hall/RoleArmature.h"
#include "services/Notifications.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

constexpr int kWayIn = 1;
constexpr int kWayBack = 2;
constexpr int kNoRoute = 77;

/// Customers on an empty floor, which stands in for the hall.
class CustomerCharacterTest : public GameTest {
protected:
    // Also called in the middle of a test, to start again with a changed table; it then builds a
    // new scene and floor.
    void SetUp() override {
        launch();
        auto* scene = make<Scene>();
        stage().replaceScene(scene);
        _floor = make<Node>();
        scene->addChild(_floor);
        notifications().observe(_floor, Notify::kShowRoleGuide, [this](Object*) { ++wishesShown; });
        device.step(2);
    }

    RoleArmature* stand(int roleId, Vec2 position = {}) {
        RoleArmature* customer = RoleArmature::create(RoleList::getInstance()->getRoleByID(roleId), 1);
        customer->setPosition(position);
        customer->setTouchCallback([this](RoleArmature*, TouchPhase) { ++taps; });
        _floor->addChild(customer);
        return customer;
    }

    // Skips the walk: the customer stands at the end of its way in and has already announced its
    // wish once.
    RoleArmature* waitingCustomer() {
        RoleArmature* customer = stand(1);
        customer->setRoutes(kWayIn, kWayBack);
        customer->startGo();
        customer->finishWalkInstance();
        return customer;
    }

    void leaveAndComeBack(RoleArmature* customer) {
        // The parent has to be read before the floor is taken off it.
        Node* scene = _floor->parent();
        _floor->removeFromParent();
        scene->addChild(_floor);
        customer->resumeVisit();
    }

    static Vec2 endOf(int route) { return PathList::getInstance()->getPathListByID(route).back()->position; }
    // A point 90 above the customer's origin, where its body can be touched.
    static Vec2 tummyOf(const RoleArmature* customer) { return customer->worldPosition() + Vec2{0, 90}; }

    int taps = 0;
    int wishesShown = 0;

private:
    Node* _floor = nullptr;
};

TEST_F(CustomerCharacterTest, WalksInAndTakesTapsOnlyOnceItWaits) {
    RoleArmature* customer = stand(2);
    customer->setRoutes(kWayIn, kWayBack);
    customer->startGo();
    child.wait(0.2f);
    const Vec2 before = customer->position();
    child.wait(0.2f);
    // 20 units in 0.2 seconds are a pace of 100 per second.
    EXPECT_NEAR(distance(before, customer->position()), 20, 0.5f);
    EXPECT_EQ(customer->clipName(), "walk");

    // Sending it back while it is still walking in has no effect: it neither turns round nor takes
    // a tap, and it goes on to wait at the end of its way in.
    customer->startGoBack();
    child.tap(tummyOf(customer));
    EXPECT_EQ(taps, 0);
    EXPECT_FALSE(Child::sees("Image_Dialog"));

    ASSERT_TRUE(child.waitUntil([&] { return customer->isWaiting(); }));
    EXPECT_EQ(customer->position(), endOf(kWayIn));
    EXPECT_EQ(wishesShown, 1);
    child.wait(1);
    child.tap(tummyOf(customer));
    child.tap("Image_Dialog");
    EXPECT_EQ(taps, 2);

    // Boredom sets in after about ten seconds of waiting and changes the clip.
    child.wait(9.5f);
    EXPECT_EQ(customer->clipName(), "sway");

    leaveAndComeBack(customer);
    child.wait(1);
    EXPECT_TRUE(Child::canTouch("Image_Dialog"));
    // Coming back to a customer that waits announces its wish a second time.
    EXPECT_EQ(wishesShown, 2);
}

TEST_F(CustomerCharacterTest, OnceServedOrRefusedItTakesNoTapsNeverWaitsAgainAndLeaves) {
    for (const bool served : {true, false}) {
        for (const int interruptions : {0, 1, 2}) {
            SCOPED_TRACE(fmt::format("served: {}, hall left {} times", served, interruptions));
            RoleArmature* customer = waitingCustomer();
            // waitingCustomer has just caused one announcement, which must not count here.
            wishesShown = 0;
            served ? customer->happyAndGoBack() : customer->denyAndGoBack();
            // The opposite answer follows at once and must be ignored: the clip stays the one of
            // the first answer.
            served ? customer->denyAndGoBack() : customer->happyAndGoBack();
            child.tap(tummyOf(customer));
            EXPECT_EQ(customer->clipName(), served ? "glad" : "sorry");

            for (int i = 0; i < interruptions; ++i)
                leaveAndComeBack(customer);
            child.wait(1.2f);
            // The first return leaves it walking out in its mood. After two the clip is left open,
            // and just the end of the visit is checked.
            if (interruptions < 2) {
                EXPECT_EQ(customer->clipName(), served ? "skip" : "trudge");
            }

            child.waitUntil([&] { return customer->getRoleStatus() == ROLE_STATUS_READY; });
            // Even a return after it has gone must not start the visit over.
            leaveAndComeBack(customer);
            child.wait(1);
            EXPECT_EQ(customer->position(), endOf(kWayBack));
            EXPECT_FALSE(customer->isWaiting());
            // taps is not reset between rounds, so a tap let through in any earlier round shows
            // here as well.
            EXPECT_EQ(taps + wishesShown, 0);
        }
    }
}

TEST_F(CustomerCharacterTest, WithoutRoutesOrActionsItCanStillBeServedAndGoes) {
    EXPECT_EQ(RoleArmature::create(nullptr, 1), nullptr);
    device.provide("config/RoleAction.json", "[]");
    // The table has to be replaced before the launch, so the launch is repeated.
    SetUp();
    RoleArmature* customer = stand(3, {400, 100});
    customer->setRoutes(kNoRoute, kNoRoute);
    // With a route that leads nowhere there is no walk, and the customer takes taps where it
    // stands.
    customer->startGo();
    child.tap(tummyOf(customer));
    EXPECT_EQ(taps, 1);

    customer->happyAndGoBack();
    child.wait(1.1f);
    // With no way out to walk, it simply disappears after about a second.
    EXPECT_FALSE(customer->isShown());
}

TEST_F(CustomerCharacterTest, EveryCharacterHasEveryAction) {
    for (int id = 1; id <= 5; ++id) {
        RoleArmature* customer = stand(id, {id * 190.f, 120});
        std::set<std::string> clips;
        for (int action = ROLE_ACTION_STAND; action <= ROLE_ACTION_APPLAUD; ++action) {
            customer->playAnimationById(action, true);
            clips.insert(customer->clipName());
        }
        // The set drops repeated names, so two actions sharing a clip would make it too small. The
        // count takes ROLE_ACTION_STAND to be 0.
        EXPECT_EQ(clips.size(), ROLE_ACTION_APPLAUD + 1U) << "role " << id;
        // Mirrors the even ones, so that the picture shows dialogs and dolls in both directions.
        customer->setScaleX(id % 2 == 0 ? -1 : 1);
        customer->setDollModelID(id + 1);
        customer->setDollColorID(id);
        customer->setDollTextureID(id);
        customer->showDialog();
    }
    child.wait(1);
    device.shoot("characters");
}

} // namespace
