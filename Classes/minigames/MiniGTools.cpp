/*
 * Passes the mini games' wishes on to the hooks and the shared speaker, and takes the module down
 * when it is left. Playing a sound first asks the sound hook, while stopping, preloading and
 * unloading do not. Leaving goes through returnGameMainScene(), which silences the games, drops
 * their pictures and rigs, reports the result and pops the scene, in that order.
 */
#include "MiniGTools.h"

#include "MiniGameData.h"

#include <memory>
#include <utility>

using namespace engine;

namespace {

constexpr float kTextureSweepDelay = 0.02f;
constexpr float kWidgetLockSeconds = 0.5f;

std::unique_ptr<MiniGTools> instance;

// Works on the given node even if it has no children, but passes over childless nodes below it.
// For a layer holding a sprite and a panel with a label, it reaches the layer and the panel, not
// the sprite or the label.
void forEachBranch(Node* node, void (Node::*operation)()) {
    (node->*operation)();
    for (Node* child : node->children()) {
        if (!child->children().empty())
            forEachBranch(child, operation);
    }
}

} // namespace

MiniGTools* MiniGTools::getInstance() {
    if (!instance)
        instance = std::make_unique<MiniGTools>();
    return instance.get();
}

// The hooks go with the instance. The next getInstance() makes one with empty hooks, and
// references from miniTools() taken earlier are dead.
void MiniGTools::purgeInstance() {
    instance.reset();
}

void MiniGTools::tell(const std::function<void()>& hook) {
    if (hook)
        hook();
}

void MiniGTools::returnGameMainScene(int result) {
    stopAllSound();
    // Covers the files of all three games, whichever of them was played.
    for (const char* sheet : {kFindCatSheet, kFishingSheet, kHitMouseSheet})
        pictures().removeSheet(sheet);
    for (const char* file : {kFindCatArmatureFile, kHitMouseArmatureFile})
        rigs().removeArmatureFile(file);
    // The scene still holds its textures until it has been popped.
    stage().timersOf(this).once("schedule_clear", kTextureSweepDelay, [] { pictures().removeUnusedTextures(); });

    // The callback is taken out before it is called, so a second exit reports nothing, and a new
    // callback set from inside the call is not wiped.
    if (const auto report = std::exchange(resultCallback, nullptr))
        report(result);
    stage().popScene();
}

// `id` is used as an index into musicDatas, so it must be one of its rows.
EffectHandle MiniGTools::playEffect(EFFECT_MUSIC id, bool loop) const {
    if (!isSoundEnabled())
        return 0;
    const EffectHandle effect = speaker().playEffect(musicDatas[id].oggFile(), loop);
    logDebug("GTools::playEffect SoundId={}  , key={}", effect, static_cast<int>(id));
    return effect;
}

void MiniGTools::playBgMusic(EFFECT_MUSIC id, bool loop) const {
    // With the sound off this returns before stopMusic(), so music that is already playing is left
    // alone.
    if (!isSoundEnabled())
        return;
    const std::string file = musicDatas[id].oggFile();
    speaker().stopMusic();
    speaker().preloadMusic(file);
    speaker().playMusic(file, loop);
}

void MiniGTools::stopBgMusic(bool release) {
    if (release)
        speaker().releaseMusic();
    else
        speaker().stopMusic();
}

void MiniGTools::stopAllSound() {
    speaker().stopAllEffects();
    speaker().stopMusic();
}

void MiniGTools::preloadAllEffect() {
    for (const MusicEffect& sound : musicDatas) {
        if (sound.isMusic)
            speaker().preloadMusic(sound.oggFile());
        else
            speaker().preloadEffect(sound.oggFile());
    }
}

void MiniGTools::unloadAllEffect() {
    for (const MusicEffect& sound : musicDatas) {
        // Music is passed over; stopBgMusic(true) is what releases it.
        if (!sound.isMusic)
            speaker().unloadEffect(sound.oggFile());
    }
}

void MiniGTools::showNativeAd(const Node* node) const {
    if (showNativeAdCallback)
        showNativeAdCallback(toWorldRect(node));
}

void MiniGTools::showPop2AndConfirm() const {
    showPop2();
    tell(popConfirmCallback);
}

void MiniGTools::showPopAd(float seconds) const {
    showPop1();
    // Looks the instance up again when the time comes, so it does not depend on this one still
    // being there.
    stage().timersOf(this).once("SCHEDULE_CLEAR", seconds, [] { miniTools().showPop2(); });
}

bool MiniGTools::addAnimation(const std::string& prefix, const std::string& name, int count) {
    return pictures().addAnimation(prefix, name, count);
}

std::string MiniGTools::intToTime(int seconds) {
    // The hours are dropped: 125 seconds give 2:05, and so do 3725.
    return fmt::format("{}:{:02}", seconds / 60 % 60, seconds % 60);
}

Rect MiniGTools::toWorldRect(const Node* node) {
    const Rect box = node->bounds();
    // The bounds are in the parent's space, so the parent converts the corner; without a parent it
    // is taken as it stands.
    const Vec2 corner = node->parent() ? node->parent()->toWorld(box.origin()) : box.origin();
    return {corner.x, corner.y, box.width, box.height};
}

void MiniGTools::delayEnableWidget(Widget* widget) {
    widget->setTouchEnabled(false);
    // The widget ends up switched on even if it was off before the call.
    widget->runAction(sequence(delay(kWidgetLockSeconds), call([widget] { widget->setTouchEnabled(true); })));
}

void MiniGTools::pauseNode(Node* node) {
    forEachBranch(node, &Node::pause);
}

void MiniGTools::resumeNode(Node* node) {
    forEachBranch(node, &Node::resume);
}
