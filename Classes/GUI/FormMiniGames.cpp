/*
 * Takes the player from a form into the mini games and back. playMiniGame() clears away ads and
 * sound, fills the hooks through which the mini games reach the host's services, pushes their
 * scene over the form's and registers for the result. A reward is saved at once, while its pop-up
 * and the caller's onReturn wait until the form's scene runs again.
 */
#include "GUI/BuySuccessForm.h"
#include "GUI/Form.h"
#include "minigames/MiniGTools.h"
#include "minigames/pages/MiniGame.h"
#include "services/GTools.h"
#include "services/Notifications.h"
#include "services/SaveManage.h"
#include "services/SoundManage.h"
#include "services/ZorvSDK.h"

using namespace engine;

namespace {

constexpr int kPrizeCoins = 50;
/// Counted from when the form's scene runs again.
constexpr float kReturnDelay = 0.1f;

void fillHooks(bool showAdOnLeaving) {
    // Each visit overwrites the same hooks; only the answer to showAdLeaveGameCallback differs
    // between visits.
    MiniGTools& hooks = miniTools();
    hooks.soundEnabledCallback = [] { return SoundManage::getInstance()->isSoundOn(); };
    hooks.nativeAdLoadedCallback = [] { return ZorvSDK::getInstance()->haveNativeAd(); };
    hooks.showAdLeaveGameCallback = [showAdOnLeaving] { return showAdOnLeaving; };
    hooks.showNativeAdCallback = [](const Rect& box) { GTools::showNativeWithRect(box, true); };
    hooks.hideNativeAdCallback = [] { ZorvSDK::getInstance()->hideNativeAd(); };
    hooks.showLoadingNativeAdCallback = [] { ZorvSDK::getInstance()->showNativeAdForLoading(); };
    // These pop-up hooks do nothing, so a mini game may call them without an ad appearing.
    hooks.showPop1Callback = hooks.showPop2Callback = hooks.showNormalPopAdCallback = [] {};
    hooks.popConfirmCallback = GTools::endRandomPopAd;
    hooks.hidePopAdCallback = [] { ZorvSDK::getInstance()->exitAD(); };
    hooks.rejectPopAndNativeCallback = [] { return false; };
    hooks.randomPopAvailableCallback = GTools::canShowRandomPopAd;
}

void showPrize(Form* form) {
    const auto refresh = [] { notifications().post(Notify::kRefresh); };
    form->addChild(BuySuccessForm::create(GTools::localized("imgs/common/ui_common_icon2.png"), 1, refresh),
                   PopupForm::kZOrder);
}

} // namespace

void Form::playMiniGame(bool showAdOnLeaving, Callback onReturn) {
    auto* host = ZorvSDK::getInstance();
    host->hideOptAD();
    host->hideBannerAD();
    // Filled before loadMiniGame(), so that the hooks are in place when the mini game is made.
    fillHooks(showAdOnLeaving);
    SoundManage::getInstance()->stopMusic();
    SoundManage::getInstance()->stopSound();

    stage().pushScene(MiniGame::loadMiniGame(true));
    // This form waits in the scene beneath for as long as the visit lasts.
    miniTools().SetResultCallback([this, onReturn = std::move(onReturn)](int result) {
        ZorvSDK::getInstance()->hideNativeAd();
        if (result == MINI_GAME_RESULT_REWARD) {
            // Saved now rather than with the delayed pop-up, so the 50 coins do not depend on its
            // being shown.
            SaveManage::addCoins(kPrizeCoins);
            delayExecute(this, kReturnDelay, [this] { showPrize(this); });
        }
        // Runs after any result, not only a reward. HomeForm passes its title music here, as the
        // music was stopped on the way in.
        if (onReturn)
            delayExecute(this, kReturnDelay, onReturn);
    });
    host->showUmEvent("UMEVENT_MINIGAME");
}
