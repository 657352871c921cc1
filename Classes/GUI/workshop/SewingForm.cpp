/*
 * Runs the seam in two phases, which showThreadedMachine() switches: dragging the thread's end to
 * the eye, then moving the fabric by touches on the large panel. Nodes are found first, the dots
 * are collected next, and only then does the hint start, since it reads both. While sewing, each
 * accepted move goes through feedFabric(); on arrival it raises _segment and calls updatePot(),
 * which starts the next row of stitches or finishes the step. _segment indexes the dots as well as
 * the table of directions.
 */
#include "GUI/workshop/SewingForm.h"

#include "Entity/ItemList.h"
#include "GUI/UIGuideForm.h"
#include "GUI/workshop/Handiwork.h"
#include "GUI/workshop/RepeatSprite.h"
#include "services/GTools.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr const char* kLayout = "ui/UI_Sewing.csb";
constexpr const char* kMachineThread[] = {"Img_Mashine3", "Img_Mashine6"};

constexpr float kThreadLead = 0.2f;
constexpr float kThreadReturnTime = 0.2f;
constexpr Vec2 kThreadPull{200, 0};
constexpr float kThreadPullTime = 1;
constexpr float kMagnifierCloseTime = 0.5f;

constexpr int kSeamId = 1;
constexpr int kPotCount = 8;
constexpr int kStitchZ = 5;
/// How far one move of the finger carries the fabric.
constexpr float kFeed = 1;

constexpr Vec2 kShowOffPlace{-240, 206};
constexpr float kShowOffScale = 0.68f;
constexpr float kShowOffTime = 0.8f;

// These values are compared with the Director numbers in the table, so a name inserted before the
// end would change the meaning of existing data.
enum Director { kUp, kRight, kLeft, kUpRight, kUpLeft };

/// Whether a finger that has come this way pushes the fabric on. Where the table names no direction, any will do.
bool pushesAlong(const PotPath* step, Vec2 push) {
    // A missing step becomes -1, which matches no case. Zero doesn't count as movement: a push of
    // (30, 0) passes kRight but fails kUpRight.
    switch (step ? step->Director : -1) {
    case kUp: return push.y > 0;
    case kRight: return push.x > 0;
    case kLeft: return push.x < 0;
    case kUpRight: return push.x > 0 && push.y > 0;
    case kUpLeft: return push.x < 0 && push.y > 0;
    default: return true;
    }
}

} // namespace

bool SewingForm::init() {
    createUI();
    initData();
    showLine();
    hideBanner();
    return true;
}

void SewingForm::createUI() {
    loadRoot(kLayout);
    fillWindow(find("Img_Bg"));

    _fabric = find("Panel_Content");
    _potPanel = _fabric->find("Panel_LinePot");
    _machine = find("Panel_Needle");
    _needlePoint = _machine->find("Panel_NeedleParent");
    _arrow = _needlePoint->find("Node_Arrow");
    GTools::autoLayoutNode(_fabric, AUTO_LAYOUT_CENTER_X);
    GTools::autoLayoutNode(_machine, AUTO_LAYOUT_CENTER_X);
    _touchPanel = find<Widget>("Panel_Touch");
    _touchPanel->setTouchHandler([this](Widget*, TouchPhase phase) { onTouchContentCallBack(phase); });

    _threadingPanel = find("Panel_LineToNeedle");
    _magnifier = _threadingPanel->find("Panel_Parent");
    GTools::autoLayoutNode(_magnifier, AUTO_LAYOUT_CENTER_X, AUTO_LAYOUT_TOP);
    _eye = _magnifier->find("Panel_Collision");
    _threadEnd = _magnifier->find<Widget>("Panel_Line");
    rememberHome(_threadEnd);
    _threadEnd->setTouchHandler([this](Widget*, TouchPhase phase) { onThreadTouch(phase); });

    _timeline = make<Timeline>(kLayout);
    _machine->runAction(_timeline.get());
    _timeline->play("idle", Loop::No);
}

void SewingForm::initData() {
    _path = ItemList::getInstance()->getPotPathListByID(kSeamId);
    _pots = Handiwork::numbered(_potPanel, "Img_Pot", kPotCount);

    auto* material = _fabric->find<Image>("Img_Material");
    if (const Model* model = Handiwork::chosenModel()) {
        material->setPicture(fmt::format("imgs/tailor/{}/cutout.png", model->ID));
        _fabric->find<Image>("Img_Print")->setPicture(fmt::format("imgs/tailor/{}/print.png", model->ID));
    }
    Handiwork::dye(material);
    Handiwork::dye(_magnifier->find("Img_Line"));
    for (const char* name : kMachineThread)
        Handiwork::dye(_machine->find(name));
}

void SewingForm::onScheduleGuide(UIGuideForm& hand) {
    // The hand slides from the target dot back to the present one, because the fabric moves and
    // the needle doesn't: the target has to be brought to where the present dot lies.
    if (_threaded)
        hand.showSlideGuide(targetPot()->worldPosition(), fromPot()->worldPosition());
    else
        hand.showSlideGuide(_threadEnd->worldPosition(), _eye->worldPosition());
}

void SewingForm::showLine() {
    showThreadedMachine(false);
    showGuide();
}

void SewingForm::showThreadedMachine(bool threaded) {
    _threaded = threaded;
    _threadingPanel->setVisible(!threaded);
    _needlePoint->setVisible(threaded);
    // The large panel takes touches only once the thread is in, so the fabric can't be fed during
    // threading.
    _touchPanel->setTouchEnabled(threaded);
    for (const char* name : kMachineThread)
        _machine->find(name)->setVisible(threaded);
}

void SewingForm::onThreadTouch(TouchPhase phase) {
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        restoreWidgetPosition(_threadEnd, kThreadReturnTime);
        showGuide();
        return;
    }
    if (phase == TouchPhase::Began) {
        playSound(RES_SOUND_ID_BUTTON);
        // A flight home from an earlier release may still be running and would pull against the
        // finger.
        _threadEnd->stopAllActions();
    }
    cancelGuide();
    moveToFinger(_threadEnd);
    // The end runs ahead of the finger by a fifth of its own width: 20 to the right for a width of
    // 100. This is added afresh after each move to the finger, so it doesn't build up.
    _threadEnd->setX(_threadEnd->x() + kThreadLead * _threadEnd->scaledSize().width);
    if (phase == TouchPhase::Moved && Handiwork::checkCollision(_threadEnd, _eye))
        pullThreadThrough();
}

void SewingForm::pullThreadThrough() {
    const auto closeMagnifier = [this] {
        _magnifier->runAction(sequence(together(scaleTo(kMagnifierCloseTime, 0.01f), fadeOut(kMagnifierCloseTime)),
                                       call([this] { showSewing(); })));
    };
    // The end can't be grabbed again while it is being pulled through. The pull takes 1 second and
    // the closing of the magnifier another 0.5, and only then does showSewing() change the phase.
    _threadEnd->setTouchEnabled(false);
    _threadEnd->setY(_eye->y());
    _threadEnd->runAction(sequence(together(moveTo(kThreadPullTime, _eye->position() + kThreadPull),
                                            eased(Easing::ExpoIn, fadeOut(kThreadPullTime))),
                                   conceal(), call(closeMagnifier)));
}

void SewingForm::showSewing() {
    showThreadedMachine(true);
    showGuide();
    updatePot();
}

void SewingForm::showStepLink() {
    // Each segment gets a sprite of its own, starting with no length at the dot under the needle.
    // Earlier rows stay in the panel; _stitches follows only the newest, which feedFabric()
    // stretches.
    _stitches = RepeatSprite::create(kStitchPicture);
    if (_stitches)
        _stitches->placeSprite(fromPot()->position(), fromPot()->position());
    _potPanel->addChild(_stitches, kStitchZ);
}

void SewingForm::onTouchContentCallBack(TouchPhase phase) {
    if (phase == TouchPhase::Began) {
        cancelGuide();
        _timeline->play("work", Loop::Yes);
        Handiwork::startNoise(RES_SOUND_ID_SEWING_MACHINE);
    } else if (phase == TouchPhase::Moved) {
        // The push is measured from where the finger came down, not from the last move, so a small
        // wobble backwards doesn't stop the fabric.
        feedFabric(_touchPanel->touchPosition() - _touchPanel->touchStart());
    } else {
        stopMachine();
        showGuide();
    }
}

void SewingForm::feedFabric(Vec2 push) {
    if (!pushesAlong(_segment < _path.size() ? _path[_segment] : nullptr, push))
        return;

    // Heading straight for the pot, the needle arrives whatever the rounding.
    const Vec2 rest = _needlePoint->worldPosition() - targetPot()->worldPosition();
    // Each accepted move covers one unit, however far the finger went. With (3, 4) left, the
    // length is 5: four moves of (0.6, 0.8) follow, and the fifth covers the remainder. A rest of
    // zero counts as arrived too, so the division below never sees it.
    const bool arrives = rest.length() <= kFeed;
    _fabric->setPosition(_fabric->position() + (arrives ? rest : rest * (kFeed / rest.length())));
    // This must follow the move of the fabric, which changes where the needle lies in the panel's
    // space, and come before updatePot(), which puts a new sprite in _stitches.
    if (_stitches)
        _stitches->setEndPos(_potPanel->toLocal(_needlePoint->worldPosition()));
    if (arrives) {
        ++_segment;
        updatePot();
    }
}

void SewingForm::updatePot() {
    // Eight dots make seven segments. After the seventh arrival _segment is 7 and the seam is
    // done; targetPot() would then read past the end, so nothing below may run.
    if (isSeamDone())
        return finishSeam();
    showStepLink();
    const Vec2 way = fromPot()->position() - targetPot()->position();
    // With x given first, the angle is measured from straight up: a way of (0, 10) gives 0 degrees
    // and (10, 0) gives 90.
    _arrow->setRotation(std::atan2(way.x, way.y) / kRadiansPerDegree);
}

void SewingForm::finishSeam() {
    // The last dot is reached in the middle of a drag, so the noise and the looping animation are
    // stopped here without waiting for the finger to lift.
    stopMachine();
    cancelGuide();
    _touchPanel->setTouchEnabled(false);
    _arrow->setVisible(false);
    // Out from under the machine, to be admired.
    _fabric->runAction(together(eased(Easing::InOut, moveTo(kShowOffTime, _machine->position() + kShowOffPlace)),
                                eased(Easing::InOut, scaleTo(kShowOffTime, kShowOffScale))));
    finishStep();
}

void SewingForm::stopMachine() {
    Handiwork::stopNoise();
    _timeline->stopAtFrame(0);
}
