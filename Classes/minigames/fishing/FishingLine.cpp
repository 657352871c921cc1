/*
 * Splits the motion between two nodes: the line swings, while the hook slides along it. The hook's
 * x is the length of the line, so the drawn line and the hit box are right only after followHook()
 * has copied it. Casting holds the swing, and finish() lets it go on and hands over the catch.
 */
#include "fishing/FishingLine.h"

#include "MiniGTools.h"

#include <utility>

using namespace engine;

namespace {

constexpr float kRestLength = 100;
constexpr float kFullLength = 800;
constexpr float kThickness = 2;

// Degrees clockwise from pointing to the right.
constexpr float kDown = 90;
constexpr float kSwingAngle = 45;

constexpr float kSwingSeconds = 2.5f;
constexpr float kCastSeconds = 3;
/// From the full length.
constexpr float kReelSeconds = 5;
enum ActionTag { kCastTag = 1000, kReelTag = 1001 };

} // namespace

FishingLine::FishingLine(std::function<void(Fish*)> onBack)
    : Sprite("Minigames/Fishing/fishrope.png"), _onBack(std::move(onBack)), hook(make<Sprite>("fishing_ani_hook.png")) {
    if (picture())
        picture().texture->setSmooth(false);
    setSlice({.left = 1, .right = 1});
    Sprite::setSize({kRestLength, kThickness});
    setAnchor({0, 0.5f});
    setColor(kBlack);
    setCascadeColor(false);
    setRotation(kDown);
    runAction(
        forever(sequence(rotateTo(kSwingSeconds, kDown + kSwingAngle), rotateTo(kSwingSeconds, kDown - kSwingAngle))));

    hook->setAnchor({0.5f, 1});
    // Cancels the line's own turn, so the hook is upright when the line points straight down.
    hook->setRotation(-kDown);
    hook->setPosition({kRestLength, kThickness / 2});
    addChild(hook);
}

Action* FishingLine::moveHook(float seconds, float length) {
    return moveTo(seconds, {length, height() / 2});
}

void FishingLine::cast() {
    pause();
    hook->runAction(
        sequence(moveHook(kCastSeconds, kFullLength), moveHook(kCastSeconds, kRestLength), call([this] { finish(); })),
        kCastTag);
}

Rect FishingLine::hitBox() const {
    // Reaches past the end of the line to the middle of the hook.
    const float reach = width() + hook->height() / 2;
    const float angle = rotation() * kRadiansPerDegree;
    // Rotation runs clockwise but y points up, hence the minus: at 90 degrees the direction is (0,
    // -1).
    return Rect::around(position() + Vec2{std::cos(angle), -std::sin(angle)} * reach, {hook->height(), hook->height()});
}

void FishingLine::turnBackAtEdge() {
    const Vec2 tip = hitBox().center();
    // Asks for the cast's tag, so a hook already being reeled in is not started again at every
    // step.
    if (hook->hasAction(kCastTag) && (tip.x <= 0 || tip.y < 0 || tip.x >= windowSize().width))
        reelIn(1);
}

void FishingLine::pull(Fish* fish) {
    _catch = fish;
    fish->hangOn(hook);
    reelIn(fish->data().pullFactor);
}

void FishingLine::reelIn(float pullFactor) {
    // Keeps the speed the same for any length: from 450 with a factor of 2 it takes 2 * 5 * 350 /
    // 700 = 5 seconds.
    const float seconds = pullFactor * kReelSeconds * (width() - kRestLength) / (kFullLength - kRestLength);
    // Also drops the cast's own finish(), so the hook reports back once.
    hook->stopAllActions();
    hook->runAction(sequence(moveHook(seconds, kRestLength), call([this] { finish(); })), kReelTag);
    // A fish can be caught while an empty hook is being reeled in, and the rope sound is then
    // already playing.
    stopReelSound();
    ropeSoundId = miniTools().playEffect(EFFECT_MUSIC_ROPE, true);
}

void FishingLine::stopReelSound() {
    if (ropeSoundId != 0)
        MiniGTools::stopEffect(std::exchange(ropeSoundId, 0));
}

void FishingLine::finish() {
    resume();
    stopReelSound();
    _onBack(std::exchange(_catch, nullptr));
}

void FishingLine::setFrozen(bool frozen) {
    if (frozen) {
        pause();
        hook->pause();
        return;
    }
    hook->resume();
    // While the hook is out, the swing stays held until finish().
    if (!isOut())
        resume();
}
