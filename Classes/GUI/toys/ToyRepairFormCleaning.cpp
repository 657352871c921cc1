// Dirt is painted into a render target, and the rag erases it there.

#include "Entity/Toy.h"
#include "GUI/toys/ToyRepairForm.h"
#include "services/GTools.h"
#include "services/SoundManage.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kBrushRadius = 30;
constexpr int kBrushSegments = 50;
/// A share of the whole dirt picture, its clear parts included.
constexpr float kCleanBelow = 0.1f;
constexpr float kRubSoundSeconds = 0.8f;
constexpr const char* kRubSoundTimer = "rubSound";
constexpr float kAdmireSeconds = 0.5f;

} // namespace

bool ToyRepairForm::prepareCleaning() {
    hideSubWidgetByName(toyPanel, "Img_Repair_Mask");
    auto* dirt = make<Sprite>(toy->RepiareMask);
    // A picture of no size would give a target without pixels, and checkRagCleanFinish divides by
    // their number.
    if (dirt->size().isEmpty())
        return false;
    rag = offerTool("Img_Rag", &ToyRepairForm::onTouchRagCallback);
    if (!rag)
        return false;
    ragDot = rag->find("Img_Rag_Dot");

    // Puts the picture's corner on the target's origin, so that the whole of it falls inside.
    dirt->setAnchor({});
    dirtTarget = make<RenderTarget>(static_cast<int>(dirt->width()), static_cast<int>(dirt->height()));
    dirtTarget->paint(*dirt);
    toyPanel->addChild(dirtTarget);

    brush = make<DrawNode>();
    brush->addDisc({}, kBrushRadius, kBrushSegments, kTransparent);
    // Replacing writes the disc's zero alpha over the dirt; with ordinary blending a transparent
    // disc would change nothing.
    brush->setBlend(kBlendReplace);
    _showStepGuide = &ToyRepairForm::showCleaningStepGuide;
    return true;
}

void ToyRepairForm::onTouchRagCallback(TouchPhase phase) {
    const bool isHeld = phase == TouchPhase::Began || phase == TouchPhase::Moved;
    rag->find("Particle_Suds")->setVisible(isHeld);
    // The first touch only shows the suds; erasing starts with the first move. A cancelled touch
    // counts as a release.
    if (phase == TouchPhase::Moved)
        rub();
    else if (!isHeld)
        onRagReleased();
}

void ToyRepairForm::rub() {
    // The toy is moved and scaled, so the rubbing point goes through world coordinates into the
    // target's own.
    brush->setPosition(dirtTarget->toLocal(GTools::toWorldPoint(ragDot)));
    dirtTarget->paint(*brush);
    // Only the sound depends on this test, the erasing does not. The flag keeps the sound from
    // starting again at every move until the timer or a release clears it.
    if (checkCollision(rag, dirtTarget) && !rubSoundPlaying) {
        rubSoundPlaying = true;
        playSound(RES_SOUND_ID_RUB);
        timers().once(kRubSoundTimer, kRubSoundSeconds, [this] { stopDirtySound(); });
    }
}

void ToyRepairForm::onRagReleased() {
    // A timer left running could clear the flag in the middle of the next rub and start the sound
    // too early.
    timers().cancel(kRubSoundTimer);
    stopDirtySound();
    SoundManage::getInstance()->stopSound();
    sendToolHome(rag);
    // Tested on release and not at every move, since it reads back and counts the whole picture.
    if (!checkRagCleanFinish())
        return showCleaningStepGuide();

    markRepaired();
    dirtTarget->runAction(fadeOut(kAdmireSeconds));
    burstStars(GTools::toWorldPoint(toyNode));
    playSound(RES_SOUND_ID_STAR_DONE);
    delayExecute(this, kAdmireSeconds, [this] { finishRepaireLayer(); });
}

bool ToyRepairForm::checkRagCleanFinish() const {
    const Bitmap dirt = dirtTarget->read();
    const auto dirty = std::ranges::count_if(dirt.pixels(), [](Color pixel) { return pixel.a != 0; });
    // Of 20000 pixels fewer than 2000 may be left; exactly 2000 is not enough. A faint pixel
    // weighs as much as an opaque one.
    return static_cast<float>(dirty) / static_cast<float>(dirt.pixels().size()) < kCleanBelow;
}

void ToyRepairForm::showCleaningStepGuide() {
    showSlideGuideSoon(worldHomeOf(rag), GTools::toWorldPoint(toyNode));
}
