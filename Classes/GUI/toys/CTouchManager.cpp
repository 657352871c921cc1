/*
 * Sorts each press by its length and reports it through one of two handlers. Moves collect a path
 * in view coordinates; when the finger lifts, a long press goes to the recognizer, while a short
 * one on the target becomes a single or double tap with the help of a timer. The path has to be
 * emptied after every press, or its points would run into the next stroke.
 */
#include "GUI/toys/CTouchManager.h"

#include "services/GTools.h"

using namespace engine;
using namespace FingerRecognizer;

namespace {

// A press of 200 milliseconds or more is judged as a stroke, a shorter one as a tap.
constexpr std::int64_t kShortestStrokeMilliseconds = 200;
constexpr float kDoubleTapWait = 0.2f;
/// Runs while a first tap waits for a second.
constexpr const char* kTapTimer = "tap";
constexpr double kPassingScore = 0.5;
constexpr int kEffectZ = 10;

// Flips the y axis: in a window 720 high, a touch at y 100 becomes 620.
Vec2 inView(const Touch& touch) {
    return {touch.position.x, windowSize().height - touch.position.y};
}

} // namespace

CTouchManager::CTouchManager(const Node* target, ClickHandler onClick, GestureHandler onGesture)
    : _target(target), _onClick(std::move(onClick)), _onGesture(std::move(onGesture)), _effect(make<Node>()) {
    _recognizer.loadTemplates();
    _effect->setVisible(false);
    addChild(_effect, kEffectZ);
}

CTouchManager* CTouchManager::create(const Node* target, ClickHandler onClick, GestureHandler onGesture) {
    return make<CTouchManager>(target, std::move(onClick), std::move(onGesture));
}

void CTouchManager::addTouchCallback() {
    listenForTouches();
}

void CTouchManager::removeTouchCallback() {
    stopListeningForTouches();
    // Without this, a tap still waiting for its second would be reported after listening had
    // stopped.
    forgetPress();
}

bool CTouchManager::onTouchBegan(const Touch& touch) {
    _effect->addChild(make<ParticleSystem>("animation/TouchEffect.plist"));
    EffectFollow(touch);
    _pressStart = MilliSecondNow();
    return true;
}

void CTouchManager::onTouchMoved(const Touch& touch) {
    EffectFollow(touch);
    FingerRecord(touch);
}

void CTouchManager::onTouchEnded(const Touch& touch) {
    _effect->removeAllChildren();
    _endPoint = inView(touch);
    if (MilliSecondNow() - _pressStart >= kShortestStrokeMilliseconds)
        DoSomething(FingerJudge());
    else if (!GTools::toWorldRect(_target).contains(touch.position))
        _path.clear();
    else if (timers().isScheduled(kTapTimer))
        DoubleClick();
    else
        timers().once(kTapTimer, kDoubleTapWait, [this] { Click(); });
}

void CTouchManager::onTouchCancelled(const Touch&) {
    forgetPress();
}

void CTouchManager::FingerRecord(const Touch& touch) {
    const Vec2 point = inView(touch);
    _path.push_back({point.x, point.y});
}

CTouchManager::Code CTouchManager::FingerJudge() const {
    // A long press without any movement counts as a click, wherever it was made.
    if (_path.empty())
        return INPUT_KIND_CLICK;
    const GestureMatch match = _recognizer.recognize(_path);
    logDebug("gesture score = {:f}", match.score);
    return match.score > kPassingScore ? match.kind : INPUT_KIND_NONE;
}

void CTouchManager::DoubleClick() {
    // The first tap's timer must go, or a click would follow the double click.
    timers().cancel(kTapTimer);
    DoSomething(INPUT_KIND_DOUBLE_CLICK);
}

void CTouchManager::DoSomething(Code code) {
    _path.clear();
    // Codes 0 and 1 go to the click handler with the end point. All higher ones go to the gesture
    // handler, including INPUT_KIND_NONE for a stroke that matched too poorly.
    if (code > INPUT_KIND_DOUBLE_CLICK)
        _onGesture(code);
    else
        _onClick(code, _endPoint);
}

void CTouchManager::forgetPress() {
    _effect->removeAllChildren();
    timers().cancel(kTapTimer);
    _path.clear();
}
