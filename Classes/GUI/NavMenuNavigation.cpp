/*
 * Decides where the next arrow, the back button and the hall button lead, from the screen that is
 * current when they act. Going on happens without a question, while goBackFrom() and
 * onHallTapped() may ask first. Workshop steps are reached by adding one to the window id or
 * taking one off, so those ids have to follow each other in step order. A callback given to
 * showNext() overrides the way on.
 */
#include "GUI/HomeForm.h"
#include "GUI/NavMenuForm.h"
#include "GUI/UIManager.h"
#include "GUI/workshop/PhotoForm.h"
#include "services/Notifications.h"
#include "services/Player.h"
#include "services/SoundManage.h"
#include "services/ZorvSDK.h"

using namespace engine;

namespace {

constexpr float kNextArrowMargin = 80;

/// Leaving these loses nothing, so nobody is asked.
bool savesAsItGoes(WINDOW_ID id) {
    return isOneOf(id, WINDOW_ID_ACTOR_AVATAR, WINDOW_ID_REWARD_SHOW);
}

} // namespace

void NavMenuForm::showNext(Callback callback, float x) {
    // An empty callback also clears the one left by an earlier screen.
    nextStepCallback = std::move(callback);
    _nextArrow->setX(x > 0 ? x : windowSize().width - kNextArrowMargin);
    _nextArrow->setVisible(true);
    RepeatButtonAction(_nextArrow);
}

void NavMenuForm::showWayOut() {
    // Has to come first, because it hides the arrow that showNext() then shows.
    showGameMenu();
    showNext(isWorkshopStep(currentScreen()) ? Callback() : [] { showWinForm(WINDOW_ID_HALL); });
}

void NavMenuForm::onNextTapped() {
    if (!actSoon(kTapGuard, [this] { onGameNextCallback(); }))
        return;
    _nextArrow->setVisible(false);
    showTouchEnabledDelay(kTapGuard);
}

void NavMenuForm::onGameNextCallback() {
    const WINDOW_ID screen = currentScreen();
    // The callback is copied, since it may call showNext() and so replace nextStepCallback while
    // it runs.
    if (const Callback callback = nextStepCallback)
        callback();
    else if (screen == WINDOW_ID_CHECKOUT)
        showWinForm(WINDOW_ID_HALL);
    else if (screen == WINDOW_ID_SCENE_SELECT)
        showWinForm(WINDOW_ID_CHECKOUT);
    else if (isWorkshopStep(screen))
        showWinForm(static_cast<WINDOW_ID>(screen + 1));
}

void NavMenuForm::goBackFrom() {
    // A back notification arrives without passing through actSoon(), so it is dropped here while a
    // press is waiting.
    if (isAboutToAct())
        return;
    const WINDOW_ID screen = currentScreen();
    if (screen == WINDOW_ID_HALL)
        ask(MESSAGE_ID_EXIT_HALL, onGameExitHallCallback);
    else if (isWorkshopStep(screen))
        ask(MESSAGE_ID_LAST_STEP, onGameLastStepCallback);
    else
        onHallTapped();
}

void NavMenuForm::onHallTapped() {
    if (savesAsItGoes(currentScreen())) {
        showWinForm(WINDOW_ID_HALL);
        notifications().post(Notify::kRefreshRewardShow);
    } else {
        ask(MESSAGE_ID_EXIT_GAME, onGameExitAlertCallback);
    }
}

void NavMenuForm::ask(int messageId, Callback onYes) {
    AlertDialog::createDialog(messageId, true, [onYes = std::move(onYes)](AlertDialogButtonEnum button) {
        if (button == ALERT_BUTTON_YES)
            onYes();
    })->show();
}

void NavMenuForm::onGameExitHallCallback() {
    stage().replaceScene(Form::scene<HomeForm>());
    ZorvSDK::getInstance()->hideNativeAd();
}

void NavMenuForm::onGameExitAlertCallback() {
    Player::getInstance()->reset();
    showWinForm(WINDOW_ID_HALL);
    SoundManage::getInstance()->stopSound();
}

void NavMenuForm::onGameLastStepCallback() {
    hideGuideHand();
    // Read again, as the screen may have changed while the question was open. Screens that follow
    // the hall are sorted out first, since their way back is the hall and not the id before.
    const WINDOW_ID screen = currentScreen();
    if (followsHall(screen))
        showWinForm(WINDOW_ID_HALL);
    else if (isWorkshopStep(screen))
        showWinForm(static_cast<WINDOW_ID>(screen - 1));
}

void NavMenuForm::showTipDialog(int messageId) {
    auto* dialog = AlertDialog::createDialog(messageId, false);
    dialog->setIsAutoHideBanner(true);
    dialog->show();
}

void NavMenuForm::showCaptureForm() {
    // The drop-down item and the notification can both ask, so a photo form that is already open
    // is kept and no second one is made.
    if (!UIManager::findForm(WINDOW_ID_PHOTO))
        make<PhotoForm>(currentScreen())->show();
}
