/*
 * Walks through the picker screens by touch and checks what ends up in the order and on the doll,
 * when the next arrow and the guiding hand appear, and how the screens cope with going back or
 * with empty tables. startAt opens one step with body 1 already ordered, and goOnTo leaves it by
 * the arrow. Several waits lie just before and just after the moment at which something is due, so
 * their lengths belong together.
 */
#include "GUI/UIGuideForm.h"
#include "GUI/hall/DollRender.h"
#include "services/Player.h"
#include "support/GameTest.h"
#include "support/moves/PickerMoves.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr const char* kNext = "Panel_GameMenu/Btn_Next";

class PickerTest : public GameTest {
protected:
    static Player& order() { return *Player::getInstance(); }

    void startAt(WINDOW_ID step) {
        enterGame();
        order().dollModelId = 1;
        goTo(step);
    }

    void goOnTo(WINDOW_ID step) {
        child.tapWhenReady(kNext);
        waitForScreen(step);
    }

    void shoot(const std::string& name) {
        // The wait lets the screen settle before the picture, and so also before the touches that
        // follow the call.
        child.wait(1.5f);
        device.shoot("workshop-" + name);
    }

    void wear(int type, int place) {
        child.tap(fmt::format("Panel_Tab{}", type));
        child.tap(fmt::format("Panel_Item/Panel_Item{}", place));
    }

    static bool handTaps(const std::string& name) {
        const Node& hand = Form::guide()->tappingHand();
        return hand.isShown() && Child::look(name)->worldBounds().contains(hand.worldPosition());
    }
};

TEST_F(PickerTest, TheChoicesTravelFromStepToStepInEveryWindow) {
    inEveryWindow([&] {
        goTo(WINDOW_ID_MODEL_SELECTED);
        shoot("body-start");
        EXPECT_FALSE(Child::sees(kNext));
        // Picking 3 and then 2 has to move the mark, not add a second one.
        child.tap("Panel_Item3");
        child.tap("Panel_Item2");
        shoot("body-chosen");
        EXPECT_TRUE(arrowLeavesClear("Panel_Content"));
        EXPECT_TRUE(Child::sees("Panel_Item2/Img_Select"));
        EXPECT_FALSE(Child::sees("Panel_Item3/Img_Select"));

        goOnTo(WINDOW_ID_TEXTURE_SELECTED);
        shoot("fabric-start");
        tapListRow(child, kFabricList, 5);
        tapListRow(child, kColorList, 2);
        shoot("fabric-chosen");
        EXPECT_TRUE(Child::canTouch(kNext));
        EXPECT_TRUE(arrowLeavesClear("Img_Pedestal"));

        // This goes straight to dressing without the arrow and leaves out the tailoring, sewing
        // and stuffing between.
        goTo(WINDOW_ID_DRESS_UP);
        shoot("dress-start");
        // The pairs are tab and place. Tab 3 is used twice and the later hat stays, so the doll
        // read below has eyes 3, mouth 1, hat 2, cloth 2 and decoration 1.
        for (const auto& [type, place] : {std::pair{1, 3}, {2, 1}, {3, 1}, {3, 2}, {5, 1}, {4, 2}})
            wear(type, place);
        shoot("dress-chosen");

        goOnTo(WINDOW_ID_PICTURE);
        shoot("picture-start");
        tapListRow(child, kOnlyList, 2);
        shoot("picture-chosen");
        child.tap("Img_Photo");
        shoot("photo");
        child.tap("Btn_Close");
        // A backdrop was picked in the studio, but the order's picture stays untouched until the
        // scene step.
        EXPECT_EQ(order().pictureIndex, 0);

        goOnTo(WINDOW_ID_SCENE_SELECT);
        shoot("scene-start");
        tapListRow(child, kOnlyList, 3);
        shoot("scene-chosen");
        EXPECT_TRUE(Child::canTouch(kNext));

        const DollRender& doll = *shown<DollRender>();
        EXPECT_THAT((std::array{doll.modelId, doll.textureId, doll.colorId}), ElementsAre(2, 5, 2));
        EXPECT_THAT((std::array{doll.eyesId, doll.mouthId, doll.hatId, doll.clothId, doll.decoId}),
                    ElementsAre(3, 1, 2, 2, 1));
        EXPECT_EQ(order().pictureIndex, 3);
    });
}

TEST_F(PickerTest, TheOrderTakesTheFabricWithADyeAndDyesWaitForTheirGlide) {
    startAt(WINDOW_ID_TEXTURE_SELECTED);
    EXPECT_FALSE(Child::canTouch("Img_ItemBg/Panel_Row7"));
    EXPECT_TRUE(tapListRow(child, kFabricList, 3));
    child.wait(1.5f);
    // A fabric alone is not yet in the order; the dye tapped below brings both in, as 3 and 5.
    EXPECT_EQ(order().dollTextureId, 0);
    EXPECT_FALSE(Child::sees(kNext));
    EXPECT_TRUE(Child::sees("Img_To2") && !Child::sees("Img_To1"));

    tapListRow(child, kColorList, 5);
    EXPECT_EQ(order().dollTextureId, 3);
    EXPECT_EQ(order().dollColorId, 5);
    EXPECT_TRUE(Child::sees(kNext));
    EXPECT_TRUE(Child::sees("Img_To1"));
}

TEST_F(PickerTest, TheHandShowsWhatToTapUntilItIsTapped) {
    const std::pair<WINDOW_ID, const char*> hints[] = {{WINDOW_ID_MODEL_SELECTED, "Panel_Item1"},
                                                       {WINDOW_ID_TEXTURE_SELECTED, "Img_ItemBg/Panel_Row1"},
                                                       {WINDOW_ID_DRESS_UP, "Panel_Item1"},
                                                       {WINDOW_ID_PICTURE, "Img_Photo"}};
    for (const auto& [step, target] : hints) {
        SCOPED_TRACE(step);
        startAt(step);
        // There is no hand at 1.8 seconds, but one at 3.3. The 4 seconds after the tap outlast
        // that, so a hand that came back would be seen.
        child.wait(1.8f);
        EXPECT_FALSE(Form::guide()->isGuideShowing());
        child.wait(1.5f);
        EXPECT_TRUE(handTaps(target));
        child.tap(target);
        child.wait(4);
        EXPECT_FALSE(Form::guide()->isGuideShowing());
    }
}

TEST_F(PickerTest, TheOptionalStepsOfferTheArrowAfterASecondClearOfTheirLists) {
    for (const auto& [step, fromRight] :
         {std::pair{WINDOW_ID_DRESS_UP, 450}, {WINDOW_ID_PICTURE, 200}, {WINDOW_ID_SCENE_SELECT, 200}}) {
        SCOPED_TRACE(step);
        startAt(step);
        child.wait(0.8f);
        EXPECT_FALSE(Child::sees(kNext));
        // 0.8 and 1.1 seconds stand on either side of the one second after which the arrow is due.
        child.wait(0.3f);
        ASSERT_TRUE(Child::canTouch(kNext));
        EXPECT_NEAR(Child::look(kNext)->worldPosition().x, windowSize().width - fromRight, 0.1f);
    }
}

TEST_F(PickerTest, ClothesHangLowerHoweverOftenTheTabsAreSwitched) {
    startAt(WINDOW_ID_DRESS_UP);
    const Node* slot = Child::look("Panel_Item6");
    const float home = slot->y();
    // Tab 4 lowers the slot by 70, and a second tap on it must not make that 140. Tabs 1 and 5 put
    // it back.
    for (const int tab : {4, 4, 1, 4, 5}) {
        child.tap(fmt::format("Panel_Tab{}", tab));
        EXPECT_FLOAT_EQ(slot->y(), tab == 4 ? home - 70 : home);
    }
}

TEST_F(PickerTest, GoingBackAStepAsksForTheBodyAgain) {
    startAt(WINDOW_ID_TEXTURE_SELECTED);
    child.tap("Btn_Back");
    child.tapWhenReady("Btn_Yes");
    waitForScreen(WINDOW_ID_MODEL_SELECTED);
    // The wait makes sure that the arrow is missing rather than late.
    child.wait(1);
    EXPECT_FALSE(Child::sees(kNext));

    child.tap("Panel_Item3");
    goOnTo(WINDOW_ID_TEXTURE_SELECTED);
    EXPECT_EQ(shown<DollRender>()->modelId, 3);
}

TEST_F(PickerTest, EmptyTablesLeaveThePickersStanding) {
    device.provide("config/Model.json", "[]");
    device.provide("config/Decoration.json", "[]");
    for (const WINDOW_ID step : {WINDOW_ID_MODEL_SELECTED, WINDOW_ID_TEXTURE_SELECTED, WINDOW_ID_DRESS_UP,
                                 WINDOW_ID_PICTURE, WINDOW_ID_SCENE_SELECT}) {
        goTo(step);
        // After 4 seconds the hint is due as well, so the guide is also tried on screens whose
        // tables are empty.
        child.wait(4);
        child.tap(windowCenter());
        EXPECT_TRUE(Child::canTouch("Btn_Hall")) << step;
    }
}

} // namespace
