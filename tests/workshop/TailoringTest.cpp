#include "Entity/ItemList.h"
#include "GUI/workshop/RepeatSprite.h"
#include "GUI/workshop/TailorForm.h"
#include "HandiworkTest.h"

#include <numeric>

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

    void cutThrough(int piece, const std::vector<int>& pots) {
        child.press(at("Img_Tool_Item2"));
        for (const int pot : pots)
            child.moveTo(at(fmt::format("Img_Pot{}_{}", piece, pot)));
    }

    /// The last dot of a piece of the first model's pattern.
    static int lastDot(int piece) { return ItemList::getInstance()->getModelById(1)->TailorPotCount.at(piece - 1); }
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
        EXPECT_THAT(menuBarOver("Img_Mat"), testing::IsEmpty());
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
    cutThrough(1, {lastDot(1)});
    child.release();
    child.wait(1);
    EXPECT_TRUE(Child::sees("Img_Material1"));
    EXPECT_EQ(timesHeard(RES_SOUND_ID_TOOL_MISS), 2);
}

TEST_F(TailoringTest, TheScissorsTakeNoTouchWhileAPieceFliesOff) {
    startAt(WINDOW_ID_TAILOR);
    placeScissors();
    std::vector<int> allDots(static_cast<size_t>(lastDot(1)) - 1);
    std::iota(allDots.begin(), allDots.end(), 2);
    cutThrough(1, allDots);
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

/// The pencil's outline alone, as the screen draws it, so that each dot can be held against it.
class Outline {
public:
    Outline(Device& device, Node* screen, int model) {
        Node* pattern = screen->search(fmt::format("Panel_Content{}", model));
        for (const char* part : {"Panel_Material", "Img_Print", "Panel_DrawPot", "Panel_TailorPot"})
            pattern->find(part)->setVisible(false);
        pattern->find("Panel_DrawLine")->setVisible(true);
        for (const auto& line : pattern->find("Panel_DrawLine")->children())
            line->setVisible(true);
        screen->search("Node_Halo")->setVisible(false);
        Form::guide()->setVisible(false);
        _picture = device.capture();
    }

    /// Whether the drawn line passes within a few points of a point of the world.
    bool passesNear(Vec2 point) const {
        const float pixels = kReach * view().pixelsPerPoint();
        const Vec2 middle = view().toPixel(point);
        for (float dy = -pixels; dy <= pixels; ++dy)
            for (float dx = -pixels; dx <= pixels; ++dx)
                if (dx * dx + dy * dy <= pixels * pixels && isInk(middle + Vec2{dx, dy}))
                    return true;
        return false;
    }

    /// Whether the dotted line from one dot to the next, which the scissors follow, keeps to the drawn line.
    bool runsAlong(Vec2 from, Vec2 to) const {
        const int samples = static_cast<int>(distance(from, to) / kReach) + 1;
        for (int sample = 0; sample <= samples; ++sample)
            if (!passesNear(from + (to - from) * (static_cast<float>(sample) / static_cast<float>(samples))))
                return false;
        return true;
    }

    static constexpr float kReach = 4;

private:
    bool isInk(Vec2 pixel) const {
        const Color c = _picture.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
        return std::abs(c.r - kInk.r) + std::abs(c.g - kInk.g) + std::abs(c.b - kInk.b) < 40;
    }

    static constexpr Color kInk{91, 58, 74};
    Bitmap _picture;
};

TEST_F(TailoringTest, EveryModelsCuttingLineFollowsItsOutline) {
    enterGame();
    for (const Model* model : ItemList::getInstance()->getModelList()) {
        SCOPED_TRACE(model->Key);
        show(WINDOW_ID_TAILOR, model->ID, 0);
        child.wait(1);
        const Outline outline(device, shown<TailorForm>(), model->ID);
        for (int piece = 1; piece <= 4; ++piece) {
            const int count = model->TailorPotCount.at(static_cast<size_t>(piece) - 1);
            for (int pot = 2; pot <= count; ++pot) {
                const Vec2 from = at(fmt::format("Img_Pot{}_{}", piece, pot - 1));
                const Vec2 to = at(fmt::format("Img_Pot{}_{}", piece, pot));
                EXPECT_TRUE(outline.runsAlong(from, to))
                    << "between dots " << pot - 1 << " and " << pot << " of piece " << piece;
            }
        }
        for (int pot = 1; pot <= std::ssize(model->LinePotCount); ++pot)
            EXPECT_TRUE(outline.passesNear(at(fmt::format("Img_Pot{}", pot)))) << "pencil dot " << pot;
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
