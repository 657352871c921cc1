/*
 * Tries the parts that forms are built from: registration by window id, the delayed hint and its
 * hand, the guarded button, the draggable sticker and the list cell. Each test adds its node to an
 * otherwise empty game scene, touches it near kSpot, and reads the result from a counter or from
 * the node itself.
 */
#include "GUI/DecorateNode.h"
#include "GUI/ListItemNode.h"
#include "GUI/UIManager.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

constexpr Vec2 kSpot{300, 200};

class HintingScreen : public Form {
public:
    HintingScreen() : Form(WINDOW_ID_PAY_CHECK) {}
    // Called when the hint is due. Pointing at kSpot lets a test recognise the hint by the hand's
    // position.
    void onScheduleGuide(UIGuideForm& hand) override { hand.showClick(kSpot); }
};

/// A game scene with no screen in it.
class FormTest : public GameTest {
protected:
    FormTest() { goTo(WINDOW_ID_PAY_CHECK); }

    template <class T, class... Arguments>
    static T* add(Arguments&&... arguments) {
        T* node = make<T>(std::forward<Arguments>(arguments)...);
        // The scene keeps the node, and the tests merely borrow the pointer.
        stage().runningScene()->addChild(node, 1);
        return node;
    }
};

TEST_F(FormTest, ADyingFormLeavesItsSuccessorRegistered) {
    Form* first = add<HintingScreen>();
    Form* second = add<HintingScreen>();
    // Both forms share one id and the second has taken it over, so the first must not clear the
    // entry as it goes.
    first->removeFromParent();
    device.step();
    EXPECT_EQ(UIManager::findForm(WINDOW_ID_PAY_CHECK), second);
    second->removeFromParent();
    device.step();
    // Ids that no form holds, negative and very large ones among them, must give null.
    for (const int id : {-7, -1, 16, 49, 1000})
        EXPECT_EQ(UIManager::findForm(static_cast<WINDOW_ID>(id)), nullptr) << id;
}

TEST_F(FormTest, TheHintComesTwoSecondsAfterTheLastCallAndNeedsNoHand) {
    Form* screen = add<HintingScreen>();
    for (int call = 0; call < 2; ++call) {
        // The second call starts the two seconds afresh. No hint is seen for 3.8 seconds in all,
        // and it appears 2.1 seconds after the last call.
        screen->showGuide();
        child.wait(1.9f);
        EXPECT_FALSE(Form::guide()->isGuideShowing());
    }
    child.wait(0.2f);
    EXPECT_EQ(Form::guide()->tappingHand().position(), kSpot);
    EXPECT_TRUE(Form::guide()->isGuideShowing());

    // The new scene has no guide. The wait of 3 seconds runs past the moment of the hint, which
    // must do nothing there.
    stage().replaceScene(make<Scene>());
    device.step(2);
    ASSERT_EQ(Form::guide(), nullptr);
    add<HintingScreen>()->showGuide();
    child.wait(3);
}

TEST_F(FormTest, TheHandSlidesRestsAndStartsAgainAndShowsOneHintAtATime) {
    UIGuideForm& guide = *Form::guide();
    guide.showClick(kSpot);
    guide.showSlideGuide({100, 100}, {500, 400});
    // A line of one point leads nowhere, so the slide before it goes on.
    guide.showLinePot({kSpot});
    EXPECT_FALSE(guide.tappingHand().isVisible());
    // The slide is 500 long and 200 of it are done after 0.5 seconds, which puts x at 260. It ends
    // after 1.25 seconds and rests for one, so at 2.5 seconds the next round is 0.25 seconds old
    // and x is 180.
    for (const auto& [wait, x] : {std::pair{0.5f, 260}, {1.5f, 500}, {0.5f, 180}}) {
        child.wait(wait);
        EXPECT_NEAR(guide.movingHand().x(), x, 8);
    }

    guide.showLinePot({kSpot, kSpot}); // A round that takes no time must not hang.
    child.wait(0.1f);
    guide.showIndicator(kSpot);
    EXPECT_FALSE(guide.movingHand().isVisible());
}

TEST_F(FormTest, AButtonActsOnReleaseAndThenRests) {
    int presses = 0;
    auto* button = add<Image>("imgs/common/button/play.png");
    button->setPosition(kSpot);
    Form::onPress(button, [&presses] { ++presses; });
    // The hint lies right over the button and must not catch its touches.
    Form::guide()->showClick(kSpot);

    child.drag(kSpot, windowCenter());
    EXPECT_EQ(presses, 0);
    child.tap(kSpot);
    // Comes within kTapGuard of the first tap, so it does not count.
    child.tap(kSpot);
    EXPECT_EQ(presses, 1);
    child.wait(Form::kTapGuard);
    child.tap(kSpot);
    EXPECT_EQ(presses, 2);
}

TEST_F(FormTest, AStickerIsDraggedUntilATapOpensItForResizing) {
    int moves = 0;
    auto* sticker = add<DecorateNode>(make<Sprite>("imgs/common/cell.png"), make<Node>(), 50.0f);
    sticker->setPosition(kSpot);
    sticker->addTouchEventListener([&moves](DecorateNode*, TouchPhase phase) { moves += phase == TouchPhase::Moved; });
    // Starts 80 to the right of the middle and ends 190 straight below it, which is a quarter
    // turn.
    const auto pullOutside = [this] { child.drag(kSpot + Vec2{80, 0}, kSpot + Vec2{0, -190}); };

    pullOutside();
    EXPECT_EQ(moves, 0);
    child.drag(kSpot, kSpot + Vec2{40, 0});
    EXPECT_GT(moves, 0);
    child.tap(kSpot);
    pullOutside();
    // The finger ends about 2.4 times as far out as it began, yet the scale must come to 1.5.
    EXPECT_FLOAT_EQ(sticker->getScale(), 1.5f);
    EXPECT_NEAR(sticker->getRotation(), 90, 1);
}

TEST_F(FormTest, AListCellShowsItsMarksAndTellsATapFromAScroll) {
    int taps = 0;
    const ListItemNode::Cell cell{"imgs/common/ui_common_4.png", {120, 120}, UNLOCK_BY_COIN, false, true, 3};
    add<ListItemNode>(cell, [&taps] { ++taps; })->setPosition(kSpot);
    EXPECT_TRUE(Child::sees("Img_Lock_Coin") && Child::sees("Img_Select"));
    EXPECT_FALSE(Child::sees("Img_Lock_Vedio") || Child::sees("Img_New"));
    EXPECT_EQ(textOf("Text_Count"), "3");

    // The finger goes down and up inside the cell but travels 30 between, which makes it a scroll.
    child.drag(kSpot + Vec2{60, 30}, kSpot + Vec2{60, 60});
    EXPECT_EQ(taps, 0);
    child.tap("Panel_Parent");
    EXPECT_EQ(taps, 1);
}

} // namespace
