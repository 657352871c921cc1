#pragma once

#include "services/Singleton.h"

#include <string>

/// Everything that the game asks of its host. Where the host lacks a method, a request does nothing and a question is
/// answered with false. Banners, pop-ups and native advertisements are only asked for while Permission allows it.
/// Places are in device pixels, and -1 leaves a value to the host.
class ZorvSDK : public zorv::Singleton<ZorvSDK> {
public:
    void showBannerAD();
    void hideBannerAD();
    int getBannerHeight();
    void showPopAD();
    void showOnLoadAd();

    bool canShowOptAD();
    void showOptAD(int x, int y, int width, int height);
    void hideOptAD();

    bool haveNativeAd();
    /// Whether the host shows its native advertisement together with a pop-up.
    bool isNativeWithNgs();
    void showNativeAd();
    void showNativeAdForLoading();
    void showNativeAdWithRect(int x, int y, int width, int height, int flag);
    void hideNativeAd();

    bool haveDevAd();
    void clickDevAd();

    bool isNetworkAvailable();
    bool canPlayVideo();
    /// The host calls `finishWatchView` later, if the video is watched to its end.
    void playVideo();

    /// Where to write the next photo: below the writable folder, or in full where the host has a place of its own.
    std::string getCaptureImgPath();
    /// Has the host put a photo that was just written into the album, and answers whether it kept it there. A host
    /// that does not say is taken to have kept it.
    bool flushCapturePicture(const std::string& path);
    /// Shares the last photo. The host takes no text.
    void share(const std::string& text = "");
    void shareToEmail(const std::string& path);

    /// The host's "really quit?".
    void exitAD();
    /// The rating page.
    void comment();
    void showParentsMail();
    void showUmEvent(const std::string& event);

    bool isFindGooglePlay();
    bool isSubmitCheckEnviorment();
    bool isPhoneX() const { return false; }
    bool isPhone() const { return false; }
    bool isIOS() const { return false; }
    std::string getCurrTime() const;
};

// What the host calls, from any thread.
extern "C" {
/// A rewarded video has been watched to its end.
void finishWatchView();
/// Coins were earned on the host's offer wall.
void finishgift(int coins);
}
