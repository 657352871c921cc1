/*
 * Checks how touches on and off a target become clicks and gestures. The fixture puts a manager on
 * a 100 by 100 panel and starts it listening, and its two callbacks append codes to clicks and
 * gestures. Both lists grow through a whole test, so later checks include what came before.
 */
#include "GUI/toys/CTouchManager.h"
#include "support/Child.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace FingerRecognizer;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Vec2 kOnTarget{150, 150};
constexpr Vec2 kElsewhere{700, 500};

class TouchManager : public testing::Test {
protected:
    TouchManager() {
        device.launch();
        auto* target = make<Panel>(Size{100, 100});
        target->setPosition({100, 100});
        stage().runningScene()->addChild(target);
        const auto onClick = [this](int code, Vec2 end) {
            clicks.push_back(code);
            clickPoint = end;
        };
        manager = CTouchManager::create(target, onClick, [this](int code) { gestures.push_back(code); });
        target->addChild(manager);
        manager->addTouchCallback();
    }

    void hold(Vec2 point, int steps) {
        device.touch(TouchPhase::Began, point);
        device.step(steps);
        device.touch(TouchPhase::Ended, point);
        device.step();
    }

    Device device;
    Child child{device};
    CTouchManager* manager = nullptr;
    std::vector<int> clicks;
    std::vector<int> gestures;
    Vec2 clickPoint;
};

} // namespace

TEST_F(TouchManager, ATapWaitsAFifthOfASecondForItsTwin) {
    // The click is still held back after 0.15 seconds and is out after 0.25, once it is too late
    // for a second tap.
    hold(kOnTarget, 2);
    device.wait(0.15f);
    EXPECT_THAT(clicks, IsEmpty());
    device.wait(0.1f);
    EXPECT_THAT(clicks, ElementsAre(INPUT_KIND_CLICK));
    // The manager counts y from the top of a window 640 high, so 150 comes back as 490.
    EXPECT_LT(distance(clickPoint, {150, 640 - 150}), 1);

    hold(kOnTarget, 2);
    hold(kOnTarget, 2);
    device.wait(1);
    EXPECT_THAT(clicks, ElementsAre(INPUT_KIND_CLICK, INPUT_KIND_DOUBLE_CLICK));
}

TEST_F(TouchManager, OffTheTargetOnlyAPressOfAFifthOfASecondCounts) {
    child.drag(kElsewhere, kElsewhere - Vec2{0, 300});
    EXPECT_THAT(gestures, ElementsAre(INPUT_KIND_UP_TO_DOWN_LINE));

    hold(kElsewhere, 11);
    child.drag(kElsewhere, kElsewhere - Vec2{300, 0}, 6000);
    device.wait(1);
    EXPECT_THAT(clicks, IsEmpty());
    EXPECT_EQ(gestures.size(), 1u);

    // At 60 steps a second, 12 steps make a fifth of a second. This click is there without a
    // further wait, unlike a short tap on the target.
    hold(kElsewhere, 12);
    EXPECT_THAT(clicks, ElementsAre(INPUT_KIND_CLICK));

    // Round a corner to the left and back again, like none of the known strokes.
    child.press(kElsewhere);
    for (const Vec2 offset : {Vec2{0, -300}, Vec2{-400, -300}, Vec2{0, -300}, Vec2{}})
        child.moveTo(kElsewhere + offset);
    child.release();
    EXPECT_THAT(gestures, ElementsAre(INPUT_KIND_UP_TO_DOWN_LINE, INPUT_KIND_NONE));
}

TEST_F(TouchManager, AWaitingTapIsForgottenWhenATouchIsCancelledOrListeningEnds) {
    hold(kOnTarget, 2);
    device.touch(TouchPhase::Began, kOnTarget);
    stage().input().cancelTouches();
    device.wait(1);

    hold(kOnTarget, 2);
    manager->removeTouchCallback();
    // A press of 30 steps would count as a click if the manager were still listening, and it also
    // outlasts the wait of the tap before it.
    hold(kOnTarget, 30);
    EXPECT_THAT(clicks, IsEmpty());
}
