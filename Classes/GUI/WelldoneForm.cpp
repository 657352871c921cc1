/*
 * Shows the praise board with its sound, voice and title animation, and passes control on through
 * the callback. init() builds the board and hides the menu bar; the layout shifts only when an
 * advertisement is to stand beside it. A tap on the button ends in onCloseTapped(), which makes
 * the form invisible and deaf to keys but leaves it in the scene, then calls back.
 */
#include "GUI/WelldoneForm.h"

#include "GUI/NavMenuForm.h"
#include "services/GTools.h"
#include "services/Voices.h"
#include "services/ZorvSDK.h"

using namespace engine;

namespace {

constexpr float kPraiseDelay = 0.5f;
constexpr float kAdDelay = 0.5f;
constexpr float kCloseButtonDelay = 1;
constexpr float kLightFadeSeconds = 2;
constexpr float kLightTurnSeconds = 5;

constexpr int kLightZ = -1;
constexpr int kTitleZ = 10;

// Where the board's two parts stand when an advertisement comes between them.
constexpr float kTitleAboveAd = 35;
constexpr float kButtonY = 5;

} // namespace

bool WelldoneForm::init() {
    createUI();
    playSound(RES_SOUND_ID_WELL_DONE);
    delayExecute(this, kPraiseDelay, Voices::playPraise);
    if (NavMenuForm* menu = navMenu())
        menu->setVisible(false);
    return true;
}

void WelldoneForm::onExit() {
    Form::onExit();
    ZorvSDK::getInstance()->hideNativeAd();
}

void WelldoneForm::createUI() {
    hideOwnPicture(loadBox("ui/UI_WellDone.csb", "Img_Center"));
    createTitle();
    if (hasAdBeside())
        makeRoomForAd();

    Widget* close = localize(root()->find<Image>("Btn_Close"));
    onPress(close, [this] { onCloseTapped(); });
    delayShowNode(close, kCloseButtonDelay);
}

void WelldoneForm::createTitle() {
    Node* light = root()->find("Img_Title_Light");
    light->setZOrder(kLightZ);
    light->setOpacity(0);
    // Both actions run side by side: the fade ends after two seconds, the turn goes on.
    light->runAction(fadeIn(kLightFadeSeconds));
    light->runAction(genSpinAction(kLightTurnSeconds));

    Node* title = root()->find("Img_Title");
    hideOwnPicture(title);
    Skeleton* animation =
        makeSkeleton(GTools::isChineseLanguage() ? "skeleton/welldone_cn/c_welldone" : "skeleton/welldone/welldone");
    animation->play("animation", Loop::No);
    animation->setPosition(title->scaledSize().center());
    title->addChild(animation, kTitleZ);
}

// Moves the title part above the board's top edge and the button part to its foot, so that the
// middle is free: a board 300 high puts them at 335 and 5. The advertisement's rectangle is
// measured when the delay ends, not here.
void WelldoneForm::makeRoomForAd() {
    Node* board = root()->find("Panel_Board");
    board->find("Panel_Board_Up")->setY(board->height() + kTitleAboveAd);
    board->find("Panel_Board_Down")->setY(kButtonY);
    delayExecute(this, kAdDelay, [board] { GTools::showNativeWithRect(GTools::toWorldRect(board), true); });
}

void WelldoneForm::onCloseTapped() {
    // With no callback nothing would follow, so the board stays up.
    if (!_callback)
        return;
    // onExit() hides it too, but that comes only when the form leaves the scene.
    ZorvSDK::getInstance()->hideNativeAd();
    setScale(0);
    setVisible(false);
    // It stays in the scene until its parent goes, and must leave the back key to the screens that follow.
    _listensForBackKey = false;
    setListensForKeys(false);
    _callback();
}
