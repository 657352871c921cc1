// A tear is closed with three stitches.

#include "GUI/toys/ToyRepairForm.h"
#include "services/GTools.h"

using namespace engine;

namespace {

// Three stitches need Img_Repair_Dot1 to 3 and Img_Repair_Damage1 to 4, because one more picture
// shows the closed seam.
constexpr int kStitches = 3;
/// A stitch and the seam's fade must both be over within this time.
constexpr float kNeedleAway = 3;
constexpr float kStitchLeadIn = 0.5f;
constexpr float kSeamFade = 1;
constexpr float kStitchFigureScale = 1.5f;
constexpr float kStitchScale = 0.7f;
constexpr float kStitchTilt = -10;
constexpr int kStitchZ = 2;
constexpr int kStitchTag = 2000;

/// All that shows the colour of the thread.
struct Thread {
    const char* atRest;
    const char* inUse;
    const char* skeleton;
    const char* atlas;
};

// Toy 1 has a thread of its own, and every other id gets the second set.
Thread threadFor(int toyId) {
    if (toyId == 1) {
        return {"imgs/toy/prop/ui_toy_prop_3_0.png", "imgs/toy/prop/ui_toy_prop_3.png",
                "skeleton/button1/skeleton.json", "skeleton/button1/skeleton.atlas"};
    }
    return {"imgs/toy/prop/ui_toy_prop_2_0.png", "imgs/toy/prop/ui_toy_prop_2.png", "skeleton/button/skeleton.json",
            "skeleton/button/skeleton.atlas"};
}

void showAtOwnSize(Image* image, const char* picture) {
    image->setUsesPictureSize(true);
    image->setPicture(picture);
}

} // namespace

bool ToyRepairForm::prepareSewing() {
    // Asked before the tool is offered, so that a toy without a tear leaves the needle hidden.
    if (!toyPanel->search("Img_Repair_Damage1"))
        return false;
    needle = offerTool("Img_Neelde", &ToyRepairForm::onTouchNeedleCallback);
    if (!needle)
        return false;
    showAtOwnSize(needle, threadFor(toyID).atRest);
    showAtOwnSize(needle->find<Image>("Img_Neelde_Animation"), threadFor(toyID).inUse);
    _showStepGuide = &ToyRepairForm::showSewingStepGuide;
    return true;
}

void ToyRepairForm::onTouchNeedleCallback(TouchPhase phase) {
    if (phase == TouchPhase::Began) {
        showNeedleInUse(true);
    } else if (phase == TouchPhase::Moved) {
        // The first picture is the target for all three stitches, even after it has been hidden,
        // so the needle may touch the tear anywhere within it.
        if (GTools::toWorldRect(needle->find("Img_Neelde_Block")).intersects(GTools::toWorldRect(damagePicture(1))))
            makeStitch();
    } else {
        showNeedleInUse(false);
        sendToolHome(needle);
        showSewingStepGuide();
    }
}

void ToyRepairForm::showNeedleInUse(bool inUse) {
    needle->setOpacity(inUse ? 0 : 255);
    needle->find("Img_Neelde_Animation")->setVisible(inUse);
}

void ToyRepairForm::makeStitch() {
    // Puts the needle back to its look at rest, so that it does not return from its absence still
    // showing the picture in use.
    showNeedleInUse(false);
    needle->setVisible(false);
    // All stitches share one skeleton, so the needle has to stay away until the running one has
    // ended.
    restoreAndDisableWidget(needle, kNeedleAway);

    // Made at the first stitch and used again for the others.
    if (!stitchAnimation) {
        stitchAnimation = make<Skeleton>(threadFor(toyID).skeleton, threadFor(toyID).atlas, kStitchFigureScale);
        stitchAnimation->setTag(kStitchTag);
        stitchAnimation->setScale(kStitchScale);
        stitchAnimation->setRotation(kStitchTilt);
        toolsPanel->addChild(stitchAnimation, kStitchZ);
    }
    stitchAnimation->setVisible(false);
    // The count still holds the finished stitches, so the first one, at count 0, is placed on
    // Img_Repair_Dot1.
    stitchAnimation->setPosition(
        GTools::toWorldPoint(toyPanel->find(fmt::format("Img_Repair_Dot{}", stitchCount + 1))));
    stitchAnimation->runAction(sequence(delay(kStitchLeadIn), reveal(), call([] { playSound(RES_SOUND_ID_STITCH); })));
    stitchAnimation->play("animation", Loop::No, {.onComplete = [this] { onStitchEnded(); }});
}

void ToyRepairForm::onStitchEnded() {
    // If the animation ends before the lead-in of half a second, the pending reveal would
    // otherwise show the figure again.
    stitchAnimation->stopAllActions();
    stitchAnimation->setVisible(false);
    // The count goes up first: after the first stitch it is 1, so picture 1 is hidden and picture
    // 2 shown. After the third, picture 4 takes the place of picture 3.
    damagePicture(++stitchCount)->setVisible(false);
    Node* damage = damagePicture(stitchCount + 1);
    damage->setVisible(true);
    burstStars(GTools::toWorldPoint(damage));
    if (stitchCount < kStitches)
        return showSewingStepGuide();

    markRepaired();
    playSound(RES_SOUND_ID_STAR_DONE);
    // The last picture fades for one second, and only then does the toy fly home, without a trace
    // of the seam.
    damage->runAction(fadeOut(kSeamFade));
    delayExecute(this, kSeamFade, [this] { finishRepaireLayer(); });
}

/// The first shows the open tear, and each further one a stitch more.
Node* ToyRepairForm::damagePicture(int number) {
    return toyPanel->find(fmt::format("Img_Repair_Damage{}", number));
}

void ToyRepairForm::showSewingStepGuide() {
    // Leads to the first picture because that is where onTouchNeedleCallback looks for the needle.
    showSlideGuideSoon(worldHomeOf(needle), GTools::toWorldPoint(damagePicture(1)));
}
