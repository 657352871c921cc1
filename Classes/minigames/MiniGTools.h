#pragma once

#include "Engine.h"
#include "MiniSounds.h"

#include <functional>
#include <string>

/// How a visit to the mini games ended.
enum MINI_GAME_RESULT { MINI_GAME_RESULT_PLAYED, MINI_GAME_RESULT_REWARD, MINI_GAME_RESULT_NOT_PLAYED };

/// The mini games' only link to the game around them, which fills the hooks before it pushes MiniGame::loadMiniGame().
/// Any hook may be left empty: it then does nothing, or answers no. Also plays the module's sounds and holds its exit.
class MiniGTools {
public:
    static MiniGTools* getInstance();
    static void purgeInstance();

    std::function<bool()> soundEnabledCallback;
    std::function<bool()> nativeAdLoadedCallback;
    std::function<bool()> showAdLeaveGameCallback;
    /// Given a rectangle in world coordinates.
    std::function<void(const engine::Rect&)> showNativeAdCallback;
    std::function<void()> hideNativeAdCallback;
    std::function<void()> showLoadingNativeAdCallback;
    std::function<void()> showPop1Callback;
    std::function<void()> showPop2Callback;
    std::function<void()> popConfirmCallback;
    std::function<void()> showNormalPopAdCallback;
    std::function<void()> hidePopAdCallback;
    std::function<void()> showBannerAdCallback;
    std::function<void()> hideBannerAdCallback;
    std::function<bool()> rejectPopAndNativeCallback;
    std::function<bool()> randomPopAvailableCallback;

    // The way out

    /// The callback is told one MINI_GAME_RESULT, just before the module's scene is popped, and then forgotten.
    void SetResultCallback(std::function<void(int result)> callback) { resultCallback = std::move(callback); }
    void returnGameMainScene(int result);

    // Sound

    bool isSoundEnabled() const { return ask(soundEnabledCallback); }
    /// Answers 0 while the sound is off.
    engine::EffectHandle playEffect(EFFECT_MUSIC id, bool loop = false) const;
    void playBgMusic(EFFECT_MUSIC id, bool loop) const;
    static void stopEffect(engine::EffectHandle effect) { engine::speaker().stopEffect(effect); }
    static void stopBgMusic(bool release);
    static void stopAllSound();
    static void preloadAllEffect();
    static void unloadAllEffect();

    // Advertisements

    bool isNativeAdLoaded() const { return ask(nativeAdLoadedCallback); }
    bool isRejectPopAndNative() const { return ask(rejectPopAndNativeCallback); }
    bool isShowRandomPopAvailable() const { return ask(randomPopAvailableCallback); }
    bool isShowAdLeaveGame() const { return ask(showAdLeaveGameCallback); }
    static bool isPopAdLoaded() { return true; }
    /// Asks for an advertisement over the node.
    void showNativeAd(const engine::Node* node) const;
    void hideNativeAd() const { tell(hideNativeAdCallback); }
    void showLoadingNativeAd() const { tell(showLoadingNativeAdCallback); }
    void showPop1() const { tell(showPop1Callback); }
    void showPop2() const { tell(showPop2Callback); }
    void showPop2AndConfirm() const;
    /// The first step of a pop-up now, the second after so many seconds.
    void showPopAd(float seconds) const;
    void showNormalPopAd() const { tell(showNormalPopAdCallback); }
    void hidePopAd() const { tell(hidePopAdCallback); }
    void showBannerAd() const { tell(showBannerAdCallback); }
    void hideBannerAd() const { tell(hideBannerAdCallback); }

    // Helpers

    /// See engine::Pictures::addAnimation().
    static bool addAnimation(const std::string& prefix, const std::string& name, int count);
    static void removeAnimation(const std::string& name) { engine::pictures().removeAnimation(name); }
    /// As M:SS.
    static std::string intToTime(int seconds);
    static engine::Vec2 toWorldPoint(const engine::Node* node) { return node->worldPosition(); }
    /// The node's bounds with their corner in world coordinates.
    static engine::Rect toWorldRect(const engine::Node* node);
    /// Switches the widget off for half a second.
    static void delayEnableWidget(engine::Widget* widget);
    /// Both reach the node and those below it that have children of their own.
    static void pauseNode(engine::Node* node);
    static void resumeNode(engine::Node* node);
    /// The mini games keep no coins.
    static int getCoin() { return 0; }
    static void setCoin(int) {}

private:
    static bool ask(const std::function<bool()>& hook) { return hook && hook(); }
    static void tell(const std::function<void()>& hook);

    std::function<void(int)> resultCallback;
};

inline MiniGTools& miniTools() {
    return *MiniGTools::getInstance();
}
