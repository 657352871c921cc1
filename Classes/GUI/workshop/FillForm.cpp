/*
 * Runs the stuffing step as a chain in which the end of each stage starts the next. After a pause
 * the belt brings the doll in, and its arrival enables the button; the press starts the swelling
 * and the marker's ride, and the marker's arrival stops the machine. After another pause the belt
 * carries the doll out and the step is finished. The marker is the clock of the filling: the bar
 * is read off its position.
 */
#include "GUI/workshop/FillForm.h"

#include "GUI/UIGuideForm.h"
#include "GUI/hall/DollRender.h"
#include "GUI/workshop/Handiwork.h"
#include "services/GTools.h"

using namespace engine;

namespace {

constexpr float kDollScale = 0.45f;
constexpr float kDollTilt = 60;
constexpr float kPause = 1;
constexpr float kRideTime = 2;
/// How far past the window's edge the finished doll's bed rides, so that its paws and ears go too.
constexpr float kRideOutMargin = 40;
constexpr float kFillTime = 3;
constexpr int kPuffs = 5;
constexpr float kGrowthPerPuff = 0.014f;
constexpr float kPuffBulge = 1.14f;
constexpr const char* kBarTimer = "bar";

/// The doll bulges with each puff of cotton, and stays a little larger.
Action* swell() {
    std::vector<ActionPtr> puffs;
    float scale = kDollScale;
    for (int puff = 0; puff < kPuffs; ++puff) {
        // A puff lasts 3 / 5 = 0.6 seconds, half to bulge and half to settle, so five of them end
        // together with the marker's ride. The resting scale grows from 0.45 to 0.464 after the
        // first puff and to 0.52 after the last.
        scale += kGrowthPerPuff;
        puffs.emplace_back(eased(Easing::Out, scaleTo(kFillTime / kPuffs / 2, scale * kPuffBulge, scale)));
        puffs.emplace_back(eased(Easing::InOut, scaleTo(kFillTime / kPuffs / 2, scale)));
    }
    return sequence(std::move(puffs));
}

} // namespace

bool FillForm::init() {
    createUI();
    delayExecute(this, kPause, [this] { playDollEnter(); });
    return true;
}

void FillForm::createUI() {
    loadRoot("ui/UI_Fill.csb");
    fillWindow(find("Img_Bg"));
    GTools::autoLayoutNode(find("Panel_Content"), AUTO_LAYOUT_CENTER_X);

    _button = find<Widget>("Img_MashinePart5");
    _button->setClickHandler([this](Widget*) { startFilling(); });
    showRunning(false);

    _bar = find<LoadingBar>("LoadBar_1");
    _bar->setPercent(0);
    _marker = find("Panel_Flag");
    _marker->setX(0);
    _trackLength = find("Img_barbg")->width();

    createDoll();
}

void FillForm::createDoll() {
    _dollPanel = find("Panel_Doll");
    _dollPanel->setX(_dollPanel->toParentSpace({_dollPanel->scaledSize().width / 2, 0}).x);

    _doll = Handiwork::makeBareDoll();
    // The bare doll comes undrawn, so it has to be drawn here before it is shown.
    _doll->fresh();
    _doll->showShadow(false);
    _doll->setPosition(_dollPanel->scaledSize().center());
    _doll->setScale(kDollScale);
    _doll->setRotation(kDollTilt);
    _dollPanel->addChild(_doll);
}

void FillForm::onScheduleGuide(UIGuideForm& hand) {
    hand.showClick(_button->worldPosition());
}

void FillForm::playDollEnter() {
    // Added to the half width at which `createDoll` put the panel, this brings it to half of
    // GAME_DEFAULT_W: a panel 200 wide on a design 1000 wide goes from 100 to 500.
    runBelt((GAME_DEFAULT_W - _dollPanel->scaledSize().width) / 2, [this] {
        _button->setTouchEnabled(true);
        ButtonBreathAction(find("Img_MashineBtn1"));
        showGuide();
    });
}

void FillForm::startFilling() {
    playSound(RES_SOUND_ID_BUTTON);
    cancelGuide();
    // Keeps a second press from starting another swelling and another marker ride on top of the
    // running ones.
    _button->setTouchEnabled(false);
    find("Img_MashineBtn1")->stopAllActions();
    showRunning(true);
    Handiwork::startNoise(RES_SOUND_ID_STUFFING_MACHINE);

    _doll->runAction(swell());
    // The call after the move ends the filling; the bar reaching 100 only ends its own timer.
    _marker->runAction(sequence(moveTo(kFillTime, {_trackLength, 0}), call([this] { finishFilling(); })));
    timers().everyFrame(kBarTimer, [this] { updateTime(); });
}

void FillForm::updateTime() {
    // A marker at 150 on a track of 300 gives 50 percent. A track without width counts as full,
    // which avoids dividing by zero and lets the timer end.
    _bar->setPercent(_trackLength > 0 ? _marker->x() / _trackLength * 100 : 100);
    if (_bar->percent() >= 100)
        timers().cancel(kBarTimer);
}

void FillForm::finishFilling() {
    Handiwork::stopNoise();
    showRunning(false);
    _doll->showShadow(true);
    Handiwork::hop(_doll);
    delayExecute(this, kPause, [this] { playDollOut(); });
}

// Out of the window, whatever its width, before the next arrow comes.
void FillForm::playDollOut() {
    // Counted from the bed's left edge: with that edge at 300 in a window 1000 wide the ride is
    // 740 long, and the bed ends 40 beyond the window.
    runBelt(windowSize().width - find("Img_Bed")->worldBounds().x + kRideOutMargin, [this] { finishStep(); });
}

void FillForm::runBelt(float distance, Callback then) {
    Handiwork::startNoise(RES_SOUND_ID_CONVEYOR);
    find("ListView_Tran")->runAction(moveBy(kRideTime, {distance, 0}));
    // Belt and panel move by the same distance in the same time, so the doll seems to lie still on
    // the belt. The noise stops before `then` runs, because `then` may already finish the step.
    _dollPanel->runAction(
        sequence(moveBy(kRideTime, {distance, 0}), call(Handiwork::stopNoise), call(std::move(then))));
}

void FillForm::showRunning(bool running) {
    find("Panel_Mianhua")->setVisible(running);
    find("Img_MashineBtn0")->setVisible(running);
    find("Img_MashineBtn1")->setVisible(!running);
}
