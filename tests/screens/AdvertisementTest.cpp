/*
 * Follows advertisements from the host to the player: reward videos, the gift boxes after one,
 * offer wall coins, and native ads that share the window with a form. The tests set the host's
 * answers beforehand, act by touch, and then count the calls it recorded. The end of a video is
 * reported through finishWatchView, and LockedScreen notes what reaches it.
 */
#include "GUI/BuySuccessForm.h"
#include "GUI/VideoGetGiftForm.h"
#include "GUI/VideoRewardForm.h"
#include "GUI/WelldoneForm.h"
#include "services/ZorvSDK.h"
#include "support/GameTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// A screen with something behind a video lock.
class LockedScreen : public Form {
public:
    // Listening from the constructor on means that a screen which never asked for a video hears of
    // its end too, which the bystander check needs.
    LockedScreen() : Form(WINDOW_ID_PAY_CHECK) { addVideoListener(); }
    void finishVideoWatch(const std::string& key) override { granted.push_back(key); }
    void refresh() override { ++redrawn; }

    std::vector<std::string> granted;
    int redrawn = 0;
};

class AdvertisementTest : public GameTest {
protected:
    AdvertisementTest() { goTo(WINDOW_ID_PAY_CHECK); }

    RecordingHost& host() { return device.host(); }

    static LockedScreen* addScreen() {
        auto* screen = make<LockedScreen>();
        // The scene holds the screen from here on, so the returned pointer is good only while the
        // screen stays in it.
        Form::gameScene()->addChild(screen);
        return screen;
    }

    void tapWatch() {
        // The form needs time to open before it can be tapped, and time afterwards for the tap to
        // take effect.
        child.wait(1);
        child.tap("Btn_Video");
        child.wait(0.7f);
    }

    void finishVideo() {
        finishWatchView();
        child.wait(0.3f);
    }

    void loadNativeAd() {
        host().answer("isNativeLoaded", true);
        host().answer("isNativeWithPop", true);
        // Drops the calls recorded so far, so that nativeAdShows judges those that the test itself
        // causes.
        host().clear();
    }

    // Both names are needed, as an ad that was shown and then hidden must count as gone.
    bool nativeAdShows() { return host().shows("showNativeAdWithRect", "hideNativeAd"); }
};

TEST_F(AdvertisementTest, AWatchedVideoRewardsOnlyTheScreenThatAskedAndOnlyOnce) {
    host().answer("canPlayVideo", true);
    LockedScreen* asker = addScreen();
    LockedScreen* bystander = addScreen();
    asker->playVideo("hat");
    tapWatch();
    EXPECT_EQ(host().count("playRewardVideo"), 1);
    EXPECT_TRUE(asker->granted.empty());

    // The end is reported twice for one request. The second report must not grant the key again,
    // though the bystander is redrawn for both.
    finishVideo();
    finishVideo();
    EXPECT_THAT(asker->granted, ElementsAre("hat"));
    EXPECT_TRUE(bystander->granted.empty());
    EXPECT_EQ(bystander->redrawn, 2);
}

TEST_F(AdvertisementTest, WithoutAVideoBothOffersSaySo) {
    // No answer is set for canPlayVideo here. Each offer is a function, so that the second form is
    // not built until the first is done with.
    const std::function<void()> offers[] = {[] { addScreen()->playVideo("hat"); },
                                            [] { make<VideoRewardForm>()->show(); }};
    for (const auto& offer : offers) {
        offer();
        tapWatch();
        // Exactly one pop-up means that the notice has taken the offer's place and does not lie on
        // top of it.
        ASSERT_EQ(Child::lookForAll<PopupForm>().size(), 1u);
        EXPECT_EQ(shown<AlertDialog>()->getMsgID(), MESSAGE_ID_NO_VIDEO);
        child.tap("Btn_OK");
    }
    EXPECT_EQ(host().count("playRewardVideo"), 0);
}

TEST_F(AdvertisementTest, TheGiftVideoEndsInFourBoxesOfWhichOnePays) {
    host().answer("canPlayVideo", true);
    make<VideoRewardForm>()->show();
    tapWatch();
    EXPECT_FALSE(shown<VideoRewardForm>());
    finishVideo();
    child.wait(1);

    // One finger holds Block_4 while another taps Block_2. The tap is complete first, so Block_2
    // is the box that pays.
    child.press("Block_4", 1);
    child.tap("Block_2");
    child.release(1);
    child.wait(3.6f);
    device.shoot("popup-gifts-opened");
    EXPECT_THAT(coins(), testing::AllOf(testing::Ge(20), testing::Le(70)));
    EXPECT_EQ(textOf("Block_2/Text_Number"), std::to_string(coins()));
    EXPECT_EQ(textOf("Label_Coin"), std::to_string(coins()));
    // The box that was not picked shows a number as well, but the coins above match Block_2 alone.
    EXPECT_NE(textOf("Block_4/Text_Number"), "");
    child.wait(1.5f);
    EXPECT_FALSE(shown<VideoGetGiftForm>());
}

TEST_F(AdvertisementTest, OfferWallCoinsReachAScreenThatListens) {
    addScreen()->addOfferWallListener();
    finishgift(40);
    child.wait(0.7f);
    EXPECT_EQ(coins(), 40);
    ASSERT_TRUE(shown<BuySuccessForm>());
    EXPECT_EQ(shown<BuySuccessForm>()->getNumber(), 40);
}

TEST_F(AdvertisementTest, OnlyQuestionsAboutLeavingMakeRoomForANativeAd) {
    loadNativeAd();
    for (const int message : {MESSAGE_ID_EXIT_HALL, MESSAGE_ID_NOT_ENOUGH_COINS}) {
        const bool room = message == MESSAGE_ID_EXIT_HALL;
        AlertDialog::createDialog(message, true)->show();
        child.wait(0.6f);
        // The dialog has made room when its box starts beyond the middle of the window. The coins
        // message must leave it in place and bring no ad.
        EXPECT_EQ(Child::look("Img_Dialog")->worldBounds().y > windowCenter().y, room);
        EXPECT_EQ(nativeAdShows(), room);
        if (room)
            device.shoot("alert-beside-ad");
        child.tap("Btn_No");
        child.wait(0.4f);
        // The ad has to go with the dialog, or it would still be there for the next message.
        EXPECT_FALSE(nativeAdShows());
    }
}

TEST_F(AdvertisementTest, TheWellDoneBoardAndTheLoadingScreenMakeRoomToo) {
    loadNativeAd();
    make<WelldoneForm>([] { Form::showWinForm(WINDOW_ID_PAY_CHECK); })->show();
    child.wait(2);
    device.shoot("well-done-beside-ad");
    EXPECT_TRUE(nativeAdShows());
    // The board's panel is the place left for the ad, so neither the close button nor the title
    // may reach into it.
    const Rect room = Child::look("Panel_Board")->worldBounds();
    EXPECT_FALSE(room.intersects(Child::look("Btn_Close")->worldBounds()));
    EXPECT_FALSE(room.intersects(Child::look("Img_Title")->worldBounds()));

    // Closing leads to the loading screen, which shrinks its picture and shows the ad as well.
    // After 4.2 seconds in all the loading is over and the ad must be gone.
    child.tap("Btn_Close");
    child.wait(1);
    EXPECT_TRUE(nativeAdShows());
    EXPECT_FLOAT_EQ(Child::look("Img_Bg_Loading")->scaleX(), 0.45f);
    child.wait(3.2f);
    EXPECT_FALSE(nativeAdShows());
}

} // namespace
