/*
 * Turns the game's requests into calls to host methods, each found by its name and a JNI
 * signature. `tell` makes the call, `ask` reads the answer as yes or no, and `showAd` checks the
 * saved permission first. In the other direction, the host enters through `finishWatchView` and
 * `finishgift`, which move to the engine's thread and post a notification there.
 */
#include "services/ZorvSDK.h"

#include "Engine.h"
#include "core/HostBridge.h"
#include "services/Notifications.h"
#include "services/Permission.h"
#include "services/ZorvUtils.h"

using namespace engine;

namespace {

constexpr int kUsualBannerHeight = 100;
constexpr float kVideoRewardDelay = 0.1f;
constexpr const char* kTakesText = "(Ljava/lang/String;)V";

bool adsAllowed() {
    return Permission::getInstance()->isEnableShowAd();
}

// The signature must fit as well as the name. Without such a method the result is a default
// `HostValue`, which the callers that need an answer replace with their fallback.
HostValue tell(const char* name, const char* signature = "()V", const std::vector<HostValue>& arguments = {}) {
    const HostMethod* method = hostBridge().find(name, signature);
    return method ? (*method)(arguments) : HostValue{};
}

// The permission is read at each request, so a change takes effect at once. Hiding goes through
// `tell` instead, so that an advertisement already up can be taken down after permission is
// withdrawn.
void showAd(const char* name, const char* signature = "()V", const std::vector<HostValue>& arguments = {}) {
    if (adsAllowed())
        tell(name, signature, arguments);
}

// Nothing is converted: an int answer asked for as a bool gives the fallback.
template <class T>
T answerOr(const HostValue& answer, T fallback) {
    return std::holds_alternative<T>(answer) ? std::get<T>(answer) : fallback;
}

// The answer may come as a bool or as an int, so both are tried. True and 1 mean yes; 0, a text or
// a missing method means no.
bool isYes(const HostValue& answer) {
    return answerOr(answer, false) || answerOr(answer, 0) != 0;
}

bool ask(const char* name) {
    return isYes(tell(name, "()Z"));
}

/// Traces whether the host has a method, and hands its name on.
const char* traced(const char* name, const char* signature) {
    // This lookup only feeds the log. The call that follows does its own.
    logDebug("{} isHaved = {}", name, hostBridge().find(name, signature) != nullptr);
    return name;
}

} // namespace

void ZorvSDK::showBannerAD() {
    showAd("showBannerAD");
}

void ZorvSDK::hideBannerAD() {
    tell("hideBannerAD");
}

int ZorvSDK::getBannerHeight() {
    return answerOr(tell("GetBannerHeight", "()I"), kUsualBannerHeight);
}

void ZorvSDK::showPopAD() {
    showAd("showPopAD");
}

void ZorvSDK::showOnLoadAd() {
    tell("showOnLoadAds");
}

bool ZorvSDK::canShowOptAD() {
    return ask("canShowOptAD");
}

void ZorvSDK::showOptAD(int x, int y, int width, int height) {
    tell("showOptAD", "(IIII)V", {x, y, width, height});
}

void ZorvSDK::hideOptAD() {
    tell("hideOptAD");
}

// Permission is tested first, so without it the host is not even asked.
bool ZorvSDK::haveNativeAd() {
    return adsAllowed() && ask("isNativeLoaded");
}

bool ZorvSDK::isNativeWithNgs() {
    return ask("isNativeWithPop");
}

void ZorvSDK::showNativeAd() {
    showAd("showNativeAd");
}

void ZorvSDK::showNativeAdForLoading() {
    showAd("showNativeAdForLoading");
}

void ZorvSDK::showNativeAdWithRect(int x, int y, int width, int height, int flag) {
    showAd("showNativeAdWithRect", "(IIIII)V", {x, y, width, height, flag});
}

void ZorvSDK::hideNativeAd() {
    tell("hideNativeAd");
}

bool ZorvSDK::haveDevAd() {
    return ask("isDevAdSwitch");
}

void ZorvSDK::clickDevAd() {
    tell("devAdClick");
}

bool ZorvSDK::isNetworkAvailable() {
    return ask(traced("isNetworkAvailable", "()Z"));
}

bool ZorvSDK::canPlayVideo() {
    return ask(traced("canPlayVideo", "()Z"));
}

void ZorvSDK::playVideo() {
    tell(traced("playRewardVideo", "()V"));
}

std::string ZorvSDK::getCaptureImgPath() {
    return answerOr(tell("getCaptureImgPath", "()Ljava/lang/String;"), std::string());
}

bool ZorvSDK::flushCapturePicture(const std::string& path) {
    constexpr const char* kAlbum = "flushCameraEnviroment";
    constexpr const char* kAnswers = "(Ljava/lang/String;)Z";
    // The method may exist in two forms. The one ending in `Z` is preferred, as its answer can be
    // passed on; the one ending in `V` returns nothing to read, hence the plain true below.
    if (hostBridge().find(kAlbum, kAnswers))
        return isYes(tell(kAlbum, kAnswers, {path}));
    tell(kAlbum, kTakesText, {path});
    return true;
}

void ZorvSDK::share(const std::string& /*text*/) {
    tell("share");
}

void ZorvSDK::shareToEmail(const std::string& path) {
    tell("sendEmail", kTakesText, {path});
}

void ZorvSDK::exitAD() {
    tell("ExitAD");
}

void ZorvSDK::comment() {
    tell("comment");
}

void ZorvSDK::showParentsMail() {
    tell("showParentsMail");
}

void ZorvSDK::showUmEvent(const std::string& event) {
    tell("censusEventTimes", kTakesText, {event});
}

bool ZorvSDK::isFindGooglePlay() {
    return ask("checkPlayServices");
}

bool ZorvSDK::isSubmitCheckEnviorment() {
    return ask("canGoolge");
}

std::string ZorvSDK::getCurrTime() const {
    return ZorvUtils::getcurrTime();
}

void finishWatchView() {
    hostBridge().runOnEngineThread([] {
        const auto announce = [] { notifications().post(Notify::kFinishWatchVideo); };
        // The wait of 0.1 seconds is an action on the running scene, so the news depends on that
        // scene: with none running, nothing is posted.
        if (Scene* scene = stage().runningScene())
            scene->runAction(sequence(delay(kVideoRewardDelay), call(announce)));
    });
}

void finishgift(int coins) {
    // `coins` is captured by value, as this call may have returned before the engine's thread gets
    // to it.
    hostBridge().runOnEngineThread([coins] {
        notifications().post(Notify::kOfferWallReward, make<Integer>(coins));
        logDebug("*******finishgift******");
    });
}
