/*
 * Plays toy repairs by simulated touch and checks what is seen, heard and reported. A test calls
 * open, whose callback writes into answers, then works the needle, rag or chips itself or lets
 * playToyRepair do it. The length of answers matters as much as its content: a single true means
 * that the repair ended once and did not report again. Torn, dirty and chipped toys have tests of
 * their own, and the last test feeds in table rows that cannot be played.
 */
#include "GUI/Item/ItemWidget.h"
#include "GUI/toys/ToyRepairForm.h"
#include "support/GameTest.h"
#include "support/moves/ToyMoves.h"

#include <algorithm>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// These are the IDs that the tests hand to open. The order counts: the first two toys are torn,
// the next two dirty and the last two chipped, and one test relies on toyId >= kRobot.
enum ToyId : int { kElephant = 1, kDinosaur, kDuck, kRocket, kRobot, kTrain };

class Repair : public GameTest {
protected:
    /// Opens a repair over a cabinet in which nothing breaks, and waits for its tray. It stays when it has answered.
    void open(int toyId) {
        answers.clear();
        goTo(WINDOW_ID_TOY);
        Form* cabinet = Form::gameScene()->currentScreen();
        cabinet->pause();
        auto* repair = ToyRepairForm::create({600, 200}, toyId);
        repair->setCallBack([this](bool repaired) { answers.push_back(repaired); });
        cabinet->addChild(repair, Form::kEffectZ);
        child.wait(2.1f);
    }

    /// Plays to the end, and goes on poking at it for a while.
    void expectItEndsOnce() {
        // The end is fixed once, 20 seconds ahead on the device's clock, and an answer does not
        // stop the loop, so a second report would be caught. Nothing here moves that clock except
        // playToyRepair.
        for (const double end = device.seconds() + 20; device.seconds() < end;)
            playToyRepair(child);
        EXPECT_THAT(answers, ElementsAre(true));
    }

    static bool handSlides() { return Form::guide()->movingHand().isVisible(); }

    static double dirtyShare() {
        // Rubbed spots are the pixels whose alpha is 0, so a result of 0.25 means that a quarter
        // of the target still holds dirt.
        const Bitmap dirt = shown<RenderTarget>()->read();
        const auto dirty = std::ranges::count_if(dirt.pixels(), [](Color pixel) { return pixel.a != 0; });
        return static_cast<double>(dirty) / static_cast<double>(dirt.pixels().size());
    }

    std::vector<bool> answers;
};

} // namespace

TEST_F(Repair, EachToyCanBeRepairedByTouch) {
    const auto tears = [](int toyId) { return toyId == kElephant || toyId == kDinosaur; };
    for (int toyId = kElephant; toyId <= kTrain; ++toyId) {
        SCOPED_TRACE(toyId);
        open(toyId);
        device.speaker().clear();
        device.shoot(fmt::format("toys-repair-{}", toyId));
        child.wait(0.8f);
        EXPECT_TRUE(handSlides());
        EXPECT_THAT(answers, IsEmpty());
        expectItEndsOnce();
        EXPECT_FALSE(handSlides());
        EXPECT_EQ(timesHeard(RES_SOUND_ID_STITCH), tears(toyId) ? 3 : 0);
        EXPECT_EQ(timesHeard(RES_SOUND_ID_CHIP_IN), toyId >= kRobot ? 3 : 0);
        EXPECT_EQ(timesHeard(RES_SOUND_ID_STAR_DONE), 1);
    }
}

TEST_F(Repair, ATearTakesThreeStitchesAndAMissBringsTheGuideBack) {
    open(kElephant);
    const Vec2 home = Child::look("Img_Neelde")->position();
    child.press("Img_Neelde");
    child.moveTo({800, 560});
    child.wait(1);
    EXPECT_FALSE(handSlides());
    device.shoot("toys-needle");
    child.release();
    child.wait(1);
    EXPECT_EQ(Child::look("Img_Neelde")->position(), home);
    EXPECT_TRUE(handSlides());

    child.tap("Img_Neelde");
    child.wait(1);
    EXPECT_TRUE(handSlides()) << "after a mere tap too";

    for (int stitch = 1; stitch <= 3; ++stitch) {
        ASSERT_TRUE(child.waitUntil([] { return Child::canTouch("Img_Neelde"); }));
        const std::string tear = fmt::format("Img_Repair_Damage{}", stitch);
        child.drag("Img_Neelde", tear);
        child.wait(1.3f);
        device.shoot(fmt::format("toys-stitch-{}", stitch));
        child.wait(0.5f);
        EXPECT_FALSE(Child::sees(tear));
    }
    EXPECT_TRUE(Child::sees("Img_Face_Glad"));
    // Whichever comes first ends the wait. Had the needle returned first, answers would still be
    // empty and the next check would fail.
    child.waitUntil([this] { return Child::sees("Img_Neelde") || !answers.empty(); });
    EXPECT_THAT(answers, ElementsAre(true)) << "the needle came back for a fourth stitch";
}

TEST_F(Repair, MostOfTheDirtHasToGoButNotAll) {
    for (const int toyId : {kDuck, kRocket}) {
        SCOPED_TRACE(toyId);
        open(toyId);
        const double atFirst = dirtyShare();
        // The loop below stops under 0.1, so from 0.45 at least 0.35 has to go, which is 78
        // percent of the dirt.
        EXPECT_GT(atFirst, 0.45) << "so that at least three quarters of it must be rubbed away";
        EXPECT_LT(atFirst, 0.7) << "so that some may stay";

        // Strokes across the toy, each a little higher than the last.
        const Rect box = shown<RenderTarget>()->worldBounds();
        double left = atFirst;
        // The glad face must stay away while a tenth or more of the pixels is dirty, and must be
        // there once the share has dropped below that, with some dirt left.
        for (float y = box.y; left >= 0.1 && y < box.top(); y += 20) {
            EXPECT_FALSE(Child::sees("Img_Face_Glad")) << left;
            child.wait(0.6f);
            child.press("Img_Rag");
            child.moveTo({box.right() + 60, y});
            child.moveTo({box.center().x, y});
            if (left > 0.3)
                device.shoot(fmt::format("toys-rubbing-{}", toyId));
            child.moveTo({box.x, y});
            child.release();
            left = dirtyShare();
        }
        EXPECT_GT(left, 0);
        EXPECT_TRUE(Child::sees("Img_Face_Glad"));
        expectItEndsOnce();
    }
}

TEST_F(Repair, RubbingIsHeardOnlyOverTheDirtAndNeverTwiceAtOnce) {
    open(kDuck);
    const Rect box = shown<RenderTarget>()->worldBounds();
    const auto rubAt = [this](Vec2 point, int steps) {
        for (int step = 0; step < steps; ++step) {
            // The offset switches between 0 and 4, so the finger keeps moving while it stays on
            // the same spot, with one device step for each move.
            device.touch(TouchPhase::Moved, point + Vec2{step % 2 * 4.0f, 0});
            device.step();
        }
    };
    child.press("Img_Rag");
    rubAt({box.right() + 40, box.y}, 10);
    EXPECT_EQ(timesHeard(RES_SOUND_ID_RUB), 0);
    // 45 steps over the dirt give one sound, and the second starts somewhere in the next 10, so
    // the sounds follow one another.
    rubAt(box.center(), 45);
    EXPECT_EQ(timesHeard(RES_SOUND_ID_RUB), 1);
    rubAt(box.center(), 10);
    EXPECT_EQ(timesHeard(RES_SOUND_ID_RUB), 2);

    child.release();
    child.wait(0.55f);
    child.press("Img_Rag");
    rubAt(box.center(), 1);
    EXPECT_EQ(timesHeard(RES_SOUND_ID_RUB), 3) << "a new stroke is heard at once";
}

TEST_F(Repair, AChipFitsOnlyItsOwnHoleAndTwoFingersMayFinishTogether) {
    open(kTrain);
    const auto chips = Child::lookForAll<ItemWidget>();
    ASSERT_EQ(chips.size(), 3u);
    const auto holeOf = [&](int i) { return chips[i]->getTargetWidget()->worldPosition(); };
    const auto farthest = [&](int a, int b) {
        return distance(holeOf(0), holeOf(a)) > distance(holeOf(0), holeOf(b)) ? a : b;
    };

    // The wrong hole is the one farther from chip 0's own, so that the drop cannot pass for a near
    // hit on the right one.
    child.drag(chips[0]->parent(), holeOf(farthest(1, 2)), 1e6);
    child.wait(1);
    EXPECT_EQ(chips[0]->parent()->position(), chips[0]->getDefaultPosition());
    EXPECT_TRUE(std::ranges::none_of(chips, [](ItemWidget* chip) { return chip->getTargetWidget()->isVisible(); }));

    child.drag(chips[0]->parent(), holeOf(0));
    child.wait(0.4f);
    EXPECT_TRUE(chips[0]->getTargetWidget()->isVisible());
    device.shoot("toys-chip-in");

    for (const int finger : {1, 2})
        child.press(chips[finger]->parent(), finger);
    // Both moves are sent without a device step between them, so the two chips reach their holes
    // together.
    for (const int finger : {1, 2})
        device.touch(TouchPhase::Moved, holeOf(finger), finger);
    for (const int finger : {1, 2})
        child.release(finger);
    child.wait(1.2f);
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(Repair, WhatCannotBePlayedCountsAsRepaired) {
    for (const char* keys : {
             R"("Type": 2, "Node_Name": "Panel_Robot", "PartCount": 2)",
             R"("Type": 2, "Node_Name": "Panel_Duck", "PartCount": 2000000000)",
             R"("Type": 7, "Node_Name": "Panel_Robot")",
             R"("Type": 1, "Node_Name": "Panel_Duck", "RepiareMask": "")",
             R"("Type": 0, "Node_Name": "Panel_Duck")",
             R"("Type": 0, "Node_Name": "Panel_Nowhere")",
         }) {
        device.provide("config/Toy.json", fmt::format(R"([{{"ID": 1, {}}}])", keys));
        enterGame();
        open(1);
        // No touch has been made: open cleared answers and waited 2.1 seconds, and the repair must
        // have reported true by itself in that time.
        EXPECT_THAT(answers, ElementsAre(true)) << keys;
    }
}
