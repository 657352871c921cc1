#include "Entity/ItemList.h"
#include "GUI/workshop/RepeatSprite.h"
#include "GUI/workshop/TailorForm.h"
#include "HandiworkTest.h"

using namespace engine;

namespace {

class TailoringTest : public HandiworkTest {
protected:
    static std::string target() {
        const Node* pot = shown<TailorForm>()->targetPot();
        return pot ? pot->name() : "";
    }

    void placeScissors() {
        playUntil(playTailoring, [] { return Child::canTouch(kScissorsGrip); });
        child.wait(1.5f);
    }

    void cutThrough(int piece, std::initializer_list<int> pots) {
        child.press(at("Img_Tool_Item2"));
        for (const int pot : pots)
            child.moveTo(at(fmt::format("Img_Pot{}_{}", piece, pot)));
    }
};

TEST_F(TailoringTest, EveryModelIsDrawnAndCutWithoutAMiss) {
    enterGame();
    for (const Model* model : ItemList::getInstance()->getModelList()) {
        SCOPED_TRACE(model->Key);
        show(WINDOW_ID_TAILOR, model->ID, model->ID);
        device.speaker().clear();
        EXPECT_EQ(Child::look("Img_Material3")->color(), model->Colors.at(static_cast<size_t>(model->ID) - 1));

        playUntilSeen(playTailoring, "Img_Line7");
        EXPECT_FALSE(Child::sees("Img_Line8"));
        shoot("tailor-drawing-" + model->Key);
        placeScissors();
        shoot("tailor-cutting-" + model->Key);
        playUntilSeen(playTailoring, kNext);

        for (int piece = 1; piece <= 4; ++piece) {
            EXPECT_FALSE(Child::sees(fmt::format("Img_Material{}", piece)));
            // The table counts every dot of the pattern.
            const int count = model->TailorPotCount.at(static_cast<size_t>(piece) - 1);
            EXPECT_TRUE(shown<TailorForm>()->search(fmt::format("Img_Pot{}_{}", piece, count)));
            EXPECT_FALSE(shown<TailorForm>()->search(fmt::format("Img_Pot{}_{}", piece, count + 1)));
        }
        EXPECT_EQ(timesHeard(RES_SOUND_ID_TOOL_MISS), 0);
        EXPECT_EQ(timesHeard(RES_SOUND_ID_STAR_DONE), 8 + 4);
        EXPECT_EQ(timesHeard(RES_SOUND_ID_ALL_DONE), 2);
    }
}

TEST_F(TailoringTest, LeadsOnToSewingInEveryWindow) {
    inEveryWindow([&] {
        show(WINDOW_ID_TAILOR, 2, 1);
        child.wait(2.5f);
        EXPECT_TRUE(Form::guide()->movingHand().isShown());
        shoot("tailor-start");
        playUntil(playTailoring, [] { return target() == "Img_Pot3_1"; });
        child.wait(1);
        cutThrough(3, {2, 3});
        shoot("tailor-work");
        child.release();
        playUntilSeen(playTailoring, kNext);
        child.wait(0.8f);
        shoot("tailor-done");
        child.tapWhenReady(kNext);
        waitForScreen(WINDOW_ID_SEWING);
    });
}

TEST_F(TailoringTest, APencilThatIsDroppedLosesNothing) {
    startAt(WINDOW_ID_TAILOR);
    // Taken out again while it flies back to its box, it stays in the hand.
    child.drag("Panel_Tool/Panel_Item1", {700, 100});
    child.drag("Panel_Tool/Panel_Item1", at("Img_Pot1"), 6000);
    child.wait(1);
    ASSERT_TRUE(Child::canTouch(kPencilGrip));

    child.drag(kPencilGrip, at("Img_Pot2"));
    child.wait(1);
    child.drag(kPencilGrip, at("Img_Pot8"));
    child.wait(1);
    EXPECT_EQ(timesHeard(RES_SOUND_ID_TOOL_MISS), 1);
    EXPECT_TRUE(Child::sees("Img_Line1"));
    EXPECT_FALSE(Child::sees("Img_Line2"));
    EXPECT_EQ(target(), "Img_Pot3");
    EXPECT_LT(distance(at("Img_Tool_Item1"), at("Img_Pot2")), 0.1f);
}

TEST_F(TailoringTest, AFailedStrokeUndoesAllButTheFirstDot) {
    startAt(WINDOW_ID_TAILOR);
    placeScissors();

    cutThrough(1, {2, 3, 4});
    EXPECT_EQ(Child::look("Img_Pot1_4")->color(), kGreen);
    EXPECT_EQ(device.speaker().loops().size(), 1U);
    child.release();
    child.wait(1);
    EXPECT_THAT(device.speaker().loops(), testing::IsEmpty());
    EXPECT_EQ(Child::look("Img_Pot1_1")->color(), kGreen);
    EXPECT_EQ(Child::look("Img_Pot1_4")->color(), kWhite);
    EXPECT_EQ(target(), "Img_Pot1_2");
    EXPECT_LT(distance(at("Img_Tool_Item2"), at("Img_Pot1_1")), 0.1f);

    // A short cut to the last dot is no cut.
    cutThrough(1, {7});
    child.release();
    child.wait(1);
    EXPECT_TRUE(Child::sees("Img_Material1"));
    EXPECT_EQ(timesHeard(RES_SOUND_ID_TOOL_MISS), 2);
}

TEST_F(TailoringTest, TheScissorsTakeNoTouchWhileAPieceFliesOff) {
    startAt(WINDOW_ID_TAILOR);
    placeScissors();
    cutThrough(1, {2, 3, 4, 5, 6, 7});
    child.release();
    child.tap(at("Img_Tool_Item2"));
    child.tap(at("Img_Tool_Item2"));
    child.wait(2);
    EXPECT_FALSE(Child::sees("Img_Material1"));
    EXPECT_TRUE(Child::sees("Img_Material2"));
    EXPECT_EQ(target(), "Img_Pot2_1");
}

TEST_F(TailoringTest, WithoutAPatternThatCanBeFinishedTheToolsStayInTheirBoxes) {
    device.provide("config/Model.json", R"([{"ID": 1, "LinePotCount": "{1,2}", "TailorPotCount": "{2000000000,-1}"}])");
    enterGame();
    for (const int model : {0, 1}) {
        show(WINDOW_ID_TAILOR, model, 99);
        child.wait(3);
        EXPECT_FALSE(Child::canTouch("Panel_Tool/Panel_Item1"));
        EXPECT_FALSE(Form::guide()->isGuideShowing());
    }
}

TEST_F(TailoringTest, ALineOfStitchesRunsFromPointToPoint) {
    enterGame();
    auto* line = RepeatSprite::create(kStitchPicture);
    const float tilePixels = line->picture().region.width;
    const float tile = line->width();
    line->placeSprite({10, 20}, {10, 20 + 2.5f * tile});
    EXPECT_FLOAT_EQ(line->rotation(), -90);
    EXPECT_FLOAT_EQ(line->picture().region.width, 2.5f * tilePixels);
    line->setBeginPos({50, 0});
    EXPECT_LT(distance(line->toWorld(line->size().at({1, 0.5f})), {10, 20 + 2.5f * tile}), 0.01f);

    EXPECT_EQ(RepeatSprite::create("imgs/none.png"), nullptr);
    EXPECT_EQ(device.takeErrors().size(), 1U);
}

} // namespace
