/*
 * Links a form to the advertising SDK: banners, pop-ups, rewarded videos and offer-wall coins. A
 * video request stores its key in the form, asks through a dialog and plays if the SDK has a video
 * to show. playVideo() in the SDK is given no key, so the stored one ties the finish notification
 * to the request when watchVideoSuccess() runs.
 */
#include "GUI/AlertDialog.h"
#include "GUI/BuySuccessForm.h"
#include "GUI/Form.h"
#include "services/Notifications.h"
#include "services/SaveManage.h"
#include "services/ZorvSDK.h"

using namespace engine;

namespace {

constexpr const char* kPursePicture = "imgs/common/ui_reward_0.png";
constexpr float kPurseDelay = 0.5f;

} // namespace

void Form::showBanner() {
    ZorvSDK::getInstance()->showBannerAD();
}

void Form::hideBanner() {
    ZorvSDK::getInstance()->hideBannerAD();
}

void Form::showPopAD() {
    ZorvSDK::getInstance()->showPopAD();
}

void Form::addVideoListener() {
    observe(Notify::kFinishWatchVideo, [this] { watchVideoSuccess(); });
}

void Form::removeVideoListener() {
    notifications().remove(this, Notify::kFinishWatchVideo);
}

void Form::playVideo(const std::string& key, Widget* asker) {
    _rewardVideoKey = key;
    _videoWidget = asker;
    ++_iVideoPlayCount;
    // The dialog may outlive the screen that asked.
    AlertDialog::createWatchVideoDialog([self = RefPtr<Form>(this)](AlertDialogButtonEnum) {
        // Reads the key when the dialog answers, so a later playVideo() on this form changes what
        // the answer plays for.
        self->showRewardVideoIfReady(self->_rewardVideoKey);
    })->show();
}

void Form::showRewardVideo(const std::string& key) {
    _rewardVideoKey = key;
    ZorvSDK::getInstance()->playVideo();
}

void Form::showRewardVideoIfReady(const std::string& key) {
    if (ZorvSDK::getInstance()->canPlayVideo())
        showRewardVideo(key);
    else
        AlertDialog::createDialog(MESSAGE_ID_NO_VIDEO, false)->show();
}

void Form::watchVideoSuccess() {
    // The key is cleared below, so a second notification for one video only refreshes and rewards
    // nothing.
    if (const std::string key = _rewardVideoKey; !key.empty())
        finishVideoWatch(key);
    refresh();
    _rewardVideoKey.clear();
}

void Form::addOfferWallListener() {
    // A payload that is null or no Integer fails the cast and adds no coins.
    notifications().observe(this, Notify::kOfferWallReward, [this](Object* payload) {
        if (const auto* coins = dynamic_cast<Integer*>(payload))
            offerWallReward(coins->value);
    });
}

void Form::removeOfferWallListener() {
    notifications().remove(this, Notify::kOfferWallReward);
}

void Form::offerWallReward(int coins) {
    // Saved before the delay, so the coins are kept even if the purse is not shown.
    SaveManage::addCoins(coins);
    delayExecute(this, kPurseDelay, [coins] { BuySuccessForm::create(kPursePicture, 1, {}, coins)->show(); });
}
