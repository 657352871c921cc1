/*
 * Offers the video and hands the playing to the menu bar. A tap on the video button reaches
 * watch() after a delay, which asks the menu bar, if there is one, and then goes through
 * closeForm() like any other way out.
 */
#include "GUI/VideoRewardForm.h"

#include "GUI/NavMenuForm.h"
#include "services/ZorvSDK.h"

using namespace engine;

bool VideoRewardForm::init() {
    createUI();
    ZorvSDK::getInstance()->hideOptAD();
    return true;
}

void VideoRewardForm::createUI() {
    Node* box = openBox("ui/UI_Reward_Video.csb", "Img_Center");
    hideSubWidgetByName(box, "Panel_Spine");
    localize(box->find<Image>("ui_reward_video_item_1"));
    showMessage(box->find<Text>("Label_Content"), MESSAGE_ID_WATCH_VIDEO);

    Widget* watchButton = localize(box->find<Image>("Btn_Video"));
    onPressDelayed(watchButton, kActDelay, [this] { watch(); });
    RepeatButtonAction(watchButton);
    wireCloseButton(box);
}

void VideoRewardForm::watch() {
    // The tap acts late, so the box may already be closing by now.
    if (isClosing())
        return;
    if (NavMenuForm* menu = navMenu())
        menu->showRewardVideoIfReady(NavMenuForm::kGiftVideoKey);
    closeForm();
}

void VideoRewardForm::closeForm() {
    if (isClosing())
        return;
    reportToOpener(false);
    closeBox();
}
