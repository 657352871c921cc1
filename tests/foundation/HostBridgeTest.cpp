/*
 * Checks both directions of the bridge between the game and its host device, using a recording
 * host in place of a real one. Outgoing requests go through the ZorvSDK singleton and must appear
 * in the host's call list with the right method name and arguments. Questions are answered by the
 * host, or by a built-in value once the host's answer is withdrawn. Callbacks come the other way,
 * through free functions that may run on any thread and end as notifications on the engine's
 * thread. Each test launches the game first, since the singleton, the store and the notifications
 * are used right after it.
 */
#include "FoundationTest.h"

#include "services/GTools.h"
#include "services/Notifications.h"
#include "services/SaveManage.h"
#include "services/ZorvSDK.h"

#include <thread>

using namespace engine;
using namespace testing;

namespace {

ZorvSDK& sdk() {
    return *ZorvSDK::getInstance();
}

struct Request {
    const char* method;
    std::function<void(ZorvSDK&)> send;
    bool isAd = false;
    // What the host must receive, which is not always what was sent: share is called with
    // "dropped" and its row leaves this empty.
    std::vector<HostValue> arguments{};
};

// Each row ties a host method name to the call that should reach it. A question such as
// haveNativeAd fits too, because std::function<void> drops the returned bool.
const Request kRequests[] = {
    {"showBannerAD", &ZorvSDK::showBannerAD, true},
    {"showPopAD", &ZorvSDK::showPopAD, true},
    {"showNativeAd", &ZorvSDK::showNativeAd, true},
    {"showNativeAdForLoading", &ZorvSDK::showNativeAdForLoading, true},
    {"showNativeAdWithRect", [](ZorvSDK& host) { host.showNativeAdWithRect(1, 2, 3, 4, 5); }, true, {1, 2, 3, 4, 5}},
    {"isNativeLoaded", &ZorvSDK::haveNativeAd, true},
    {"hideBannerAD", &ZorvSDK::hideBannerAD},
    {"hideNativeAd", &ZorvSDK::hideNativeAd},
    {"hideOptAD", &ZorvSDK::hideOptAD},
    {"showOptAD", [](ZorvSDK& host) { host.showOptAD(1, 2, 3, 4); }, false, {1, 2, 3, 4}},
    {"showOnLoadAds", &ZorvSDK::showOnLoadAd},
    {"devAdClick", &ZorvSDK::clickDevAd},
    {"playRewardVideo", &ZorvSDK::playVideo},
    {"ExitAD", &ZorvSDK::exitAD},
    {"comment", &ZorvSDK::comment},
    {"showParentsMail", &ZorvSDK::showParentsMail},
    {"share", [](ZorvSDK& host) { host.share("dropped"); }},
    {"sendEmail", [](ZorvSDK& host) { host.shareToEmail("a.jpg"); }, false, {"a.jpg"}},
    {"flushCameraEnviroment", [](ZorvSDK& host) { host.flushCapturePicture("a.jpg"); }, false, {"a.jpg"}},
    {"censusEventTimes", [](ZorvSDK& host) { host.showUmEvent("GIFT"); }, false, {"GIFT"}},
};

using Bridge = FoundationTest;

TEST_F(Bridge, RequestsReachTheirMethodAndAdvertisementsOnlyWhileAllowed) {
    launch();
    for (const bool allowed : {true, false}) {
        // The flag is written after the launch, so this also shows that a change of permission
        // counts from the next request on, without a restart.
        store().setBool("Enum_SaveID_IsShowAd", allowed);
        for (const Request& request : kRequests) {
            // The list is emptied before every request, so ElementsAre below proves that one
            // request makes exactly one call.
            device.host().clear();
            request.send(sdk());
            if (request.isAd && !allowed)
                EXPECT_THAT(device.host().calls(), IsEmpty()) << request.method;
            else
                EXPECT_THAT(device.host().calls(), ElementsAre(FieldsAre(request.method, request.arguments)));
        }
    }
}

TEST_F(Bridge, QuestionsGetTheHostsAnswerOrTheirOwnWhenItHasNone) {
    launch();
    const std::pair<const char*, bool (ZorvSDK::*)()> questions[] = {
        {"canShowOptAD", &ZorvSDK::canShowOptAD},       {"isNetworkAvailable", &ZorvSDK::isNetworkAvailable},
        {"canPlayVideo", &ZorvSDK::canPlayVideo},       {"checkPlayServices", &ZorvSDK::isFindGooglePlay},
        {"isNativeLoaded", &ZorvSDK::haveNativeAd},     {"isDevAdSwitch", &ZorvSDK::haveDevAd},
        {"isNativeWithPop", &ZorvSDK::isNativeWithNgs}, {"canGoolge", &ZorvSDK::isSubmitCheckEnviorment}};
    // Each question is asked three times: before an answer is set, with the answer true, and after
    // the answer is withdrawn. The last round shows that an earlier true is not remembered.
    for (const auto& [method, ask] : questions) {
        SCOPED_TRACE(method);
        EXPECT_FALSE((sdk().*ask)());
        device.host().answer(method, true);
        EXPECT_TRUE((sdk().*ask)());
        device.host().withdraw(method);
        EXPECT_FALSE((sdk().*ask)());
    }

    device.host().answer("GetBannerHeight", 64);
    EXPECT_EQ(sdk().getBannerHeight(), 64);
    EXPECT_EQ(sdk().getCaptureImgPath(), "photo.jpg");
    // Without an answer the height falls back to 100 and the path to an empty string, so callers
    // get a usable value in either case.
    device.host().withdraw("GetBannerHeight");
    device.host().withdraw("getCaptureImgPath");
    EXPECT_EQ(sdk().getBannerHeight(), 100);
    EXPECT_EQ(sdk().getCaptureImgPath(), "");
}

// A 1280 by 800 screen has 1.25 pixels per design point. The rectangle {10, 20, 100, 41} therefore
// becomes 12.5, 25, 125 and 51.25, and the fractions are cut off, giving 12, 25, 125 and 51.
TEST_F(Bridge, AdvertisementsArePlacedInDevicePixels) {
    launchAt(1280, 800);
    // Halves 0 to 3 each make one call, while 4 is out of range and makes none, so six calls in
    // all are expected below.
    for (int half = 0; half <= 4; ++half)
        GTools::showNativeAd(half);
    GTools::showNativeWithRect({10, 20, 100, 41}, false);
    GTools::showNativeWithRect({10, 20, 100, 41}, true);

    const auto at = [](int x, int y, int width, int height) {
        return Field(&RecordingHost::Call::arguments, std::vector<HostValue>{x, y, width, height, 0});
    };
    // The first four entries split the 1280 by 800 screen at 400 and 640. In the last one the true
    // flag has replaced the x of 12 by -1 and left the other values alone.
    EXPECT_THAT(device.host().calls(), ElementsAre(at(-1, 400, -1, 400), at(-1, 0, -1, 400), at(0, 0, 640, -1),
                                                   at(640, 0, 640, -1), at(12, 25, 125, 51), at(-1, 25, 125, 51)));
}

TEST_F(Bridge, CallbacksFromAnotherThreadAreHeardOnTheEngines) {
    launch();
    int videos = 0;
    std::vector<int> gifts;
    Scene* scene = stage().runningScene();
    notifications().observe(scene, Notify::kFinishWatchVideo, [&](Object*) { ++videos; });
    notifications().observe(scene, Notify::kOfferWallReward,
                            [&](Object* coins) { gifts.push_back(static_cast<Integer*>(coins)->value); });

    // Called on the engine's own thread, this gift is delivered at once. The two calls from the
    // other thread have to wait for a step.
    finishgift(30);
    std::thread([] {
        finishgift(40);
        finishWatchView();
    }).join();
    // The other thread has already been joined here, so the missing 40 is held back by the queue
    // and not by timing.
    EXPECT_THAT(gifts, ElementsAre(30));

    device.step();
    EXPECT_THAT(gifts, ElementsAre(30, 40));
    // The reward video arrives later than the gift: one step delivers the 40, but the video needs
    // the further 0.1 seconds.
    EXPECT_EQ(videos, 0);
    device.wait(0.1f);
    EXPECT_EQ(videos, 1);
    // The callbacks only notify. The purse stays empty unless an observer pays the coins in.
    EXPECT_EQ(SaveManage::coins(), 0);
}

} // namespace
