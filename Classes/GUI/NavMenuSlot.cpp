/*
 * Sets up the menu bar's slot for mini games and videos, and runs the two repeating checks behind
 * it. One check sits on the badge panel: a tap hides the badge, and checkBadge puts up a new one
 * when enough time has passed. The other sits on the video entry and ends once a video can be
 * played. Both are actions of the widget they serve, so stopAllActions on that widget ends them.
 * createSlot has to run first, because it finds the widgets that the other methods use.
 */
#include "GUI/NavMenuForm.h"
#include "GUI/VideoGetGiftForm.h"
#include "GUI/VideoRewardForm.h"
#include "services/GTools.h"
#include "services/Notifications.h"
#include "services/SoundManage.h"
#include "services/ZorvSDK.h"

using namespace engine;

namespace {

constexpr float kOpenDelay = 0.2f;
constexpr float kGiftBoxesDelay = 0.1f;
constexpr float kCheckInterval = 2;
constexpr int kBadgeIntervalSeconds = 40;
constexpr int kBadgeTag = 100;
constexpr int kBadgeZ = 1;

} // namespace

void NavMenuForm::createSlot() {
    _slotPanel = find<Widget>("Panel_AdLayout");
    avoidNotch(_slotPanel);
    onPressSoon(find<Widget>("Img_MiniGame"), kOpenDelay, [this] { openMiniGames(); });

    _badgePanel = find<Widget>("Panel_AdBlock");
    // The tag records the kind of badge on show. A tap is judged by this tag and not by badgeKind,
    // so a later change of badgeKind takes effect only with the next badge.
    _badgePanel->setTag(badgeKind);
    _badgePanel->setClickHandler([this](Widget*) { actSoon(kOpenDelay, [this] { onBadgeTapped(); }); });

    _videoEntry = find<Widget>("Img_VideoAd");
    _videoEntry->setVisible(false);
    GTools::layoutRight(_videoEntry);
    // The home is noted after the layout call, so that it is the laid-out place and not the one in
    // the layout file.
    rememberHome(_videoEntry);
    onPressSoon(_videoEntry, kOpenDelay, [this] { onVideoEntryTapped(); });

    _videoOfferEntry = find<Widget>("Img_VideoReward");
    _videoOfferEntry->setVisible(false);
    onPressSoon(_videoOfferEntry, kOpenDelay, [this] { onVideoOfferTapped(); });
}

void NavMenuForm::openMiniGames() {
    playMiniGame(false, [] {
        SoundManage::getInstance()->playMusic(RES_SOUND_ID_MUSIC_GAME);
        notifications().post(Notify::kRestoreAfterMiniGame);
    });
}

void NavMenuForm::onBadgeTapped() {
    _badgePanel->stopAllActions();
    if (_badgePanel->tag() == kMiniGameBadge) {
        openMiniGames();
        playAdRewardCheck();
    } else {
        offerVideo([this](bool) { playAdRewardCheck(); });
    }
}

void NavMenuForm::playAdRewardCheck() {
    _badgePanel->setVisible(false);
    _badgePanel->setTouchEnabled(false);
    _badgePanel->removeAllChildren();
    // An earlier check must end before a new one starts, or two loops would run side by side.
    _badgePanel->stopAllActions();
    _badgePanel->runAction(forever(sequence(delay(kCheckInterval), call([this] { checkBadge(); }))));
}

void NavMenuForm::checkBadge() {
    const std::int64_t now = GTools::currentMachineTime();
    // With a badge shown at second 1000, a check at 1039 returns and one at 1040 goes on. Checks
    // are two seconds apart, so a badge can come a little later than its interval. The loop also
    // runs on while a badge is showing, and replaces an untouched one in the same way.
    if (now - badgeShownTime < kBadgeIntervalSeconds)
        return;
    badgeShownTime = now;

    const bool gift = badgeKind == kGiftBadge;
    Skeleton* badge = makeSkeleton("skeleton/ui/ui");
    // playAdRewardCheck turned touches off; they come back only when the entrance animation raises
    // its event.
    const auto onEvent = [this](const std::string& event) {
        if (event == "event")
            _badgePanel->setTouchEnabled(true);
    };
    badge->play(gift ? "liwuhe_chuxian" : "xiaoyouxi_chuxian", Loop::No, {.onEvent = onEvent});
    badge->queue(gift ? "liwuhe_stand" : "xiaoyouxi_stand", Loop::Yes);
    badge->setPosition(_badgePanel->size().center());
    badge->setTag(kBadgeTag);
    _badgePanel->removeAllChildren();
    _badgePanel->addChild(badge, kBadgeZ);
    _badgePanel->setTag(badgeKind);
    _badgePanel->setVisible(true);
}

void NavMenuForm::onVideoEntryTapped() {
    ZorvSDK::getInstance()->playVideo();
    playVideoAvailableCheck();
    ZorvSDK::getInstance()->showUmEvent("UMEVENT_GIFT");
}

void NavMenuForm::onVideoOfferTapped() {
    offerVideo([this](bool rewarded) {
        if (rewarded)
            playVideoAvailableCheck();
    });
}

void NavMenuForm::offerVideo(std::function<void(bool)> onClosed) {
    auto* offer = make<VideoRewardForm>();
    offer->setOwnerForm(getOwnerForm());
    offer->setSubWindowCallback(std::move(onClosed));
    offer->show();
}

void NavMenuForm::playVideoAvailableCheck() {
    const auto stopWhenReady = [this] {
        if (ZorvSDK::getInstance()->canPlayVideo())
            _videoEntry->stopAllActions();
    };
    _videoOfferEntry->setVisible(false);
    _videoEntry->setTouchEnabled(false);
    _videoEntry->stopAllActions();
    restoreWidgetPosition(_videoEntry, 0);
    _videoEntry->runAction(forever(sequence(delay(kCheckInterval), call(stopWhenReady))));
}

void NavMenuForm::finishVideoWatch(const std::string& key) {
    if (key != kGiftVideoKey)
        return;
    delayExecute(this, kGiftBoxesDelay, [this] {
        auto* gifts = make<VideoGetGiftForm>();
        gifts->setOwnerForm(getOwnerForm());
        gifts->show();
    });
}
