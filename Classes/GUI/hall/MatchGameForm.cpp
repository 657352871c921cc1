/*
 * Runs a candy match from its countdown to the medals or the result dialog. When the countdown
 * clip ends, startGame sets three timers: one catches items and watches for the end, one drops
 * waves and one counts the seconds. The end of play cancels them all, and the number of stars
 * chooses the next screen. Pausing and asking to leave both hold the game, and _pauseLayer and
 * _asking together decide when it may run again.
 */
#include "GUI/hall/MatchGameForm.h"

#include "services/GTools.h"
#include "services/Player.h"

using namespace engine;

namespace {

constexpr auto kCountdownLayout = "ui/UI_Match_CutDown_Ani.csb";
constexpr auto kTickTimer = "tick";
constexpr auto kWaveTimer = "wave";
constexpr auto kClockTimer = "clock";

constexpr float kTickInterval = 0.05f;
constexpr float kPauseDelay = 0.3f;
/// From the end of play to the medals or the result.
constexpr float kResultDelay = 2;

constexpr int kGamePanelZ = 10;
constexpr int kToolsZ = 99;
/// Over the whole layout.
constexpr int kOverlayZ = 10;

} // namespace

bool MatchGameForm::init() {
    loadRoot("ui/UI_Match_Game.csb");
    createUI();
    refresh();
    playEnterGameAnimation();
    return true;
}

void MatchGameForm::createUI() {
    fillWindow(find("Img_Bg"));
    _gamePanel = find("Panel_Game");
    _gamePanel->setZOrder(kGamePanelZ);
    GTools::autoLayoutNode(find("Panel_Range"), AUTO_LAYOUT_CENTER_X, AUTO_LAYOUT_TOP);
    createTools();
    createBasket();
}

void MatchGameForm::createTools() {
    find("Panel_Tools")->setZOrder(kToolsZ);
    GTools::autoLayoutNode(find("Img_Prgress_Bg"), AUTO_LAYOUT_CENTER_X, AUTO_LAYOUT_TOP);
    GTools::autoLayoutNode(find("Img_Time_Cutdown"), AUTO_LAYOUT_RIGHT, AUTO_LAYOUT_TOP);

    auto* pauseButton = find<Widget>("Img_Pause");
    GTools::autoLayoutNode(pauseButton, AUTO_LAYOUT_LEFT, AUTO_LAYOUT_TOP);
    // The match can end during this 0.3 s delay, so showPauseLayer checks the state again.
    onPress(pauseButton, [this] { delayExecute(this, kPauseDelay, [this] { showPauseLayer(); }); });

    find<Widget>("Btn_Back")->setTouchHandler([this](Widget* button, TouchPhase phase) {
        if (phase == TouchPhase::Began)
            ButtonAction(button);
        else if (phase == TouchPhase::Ended)
            delayExecute(button, kTapGuard, [this] { askToLeave(); });
    });
}

// Splits the seconds into two labels of two digits: 60 gives 01 and 00, and 59 gives 00 and 59.
void MatchGameForm::refresh() {
    find<Digits>("Label_1")->setText(fmt::format("{:02}", secondsLeft / 60));
    find<Digits>("Label_2")->setText(fmt::format("{:02}", secondsLeft % 60));
}

void MatchGameForm::playEnterGameAnimation() {
    _countdown = loadLayout(kCountdownLayout);
    addChild(_countdown, kOverlayZ);
    Node* center = _countdown->find("Img_Center");
    hideOwnPicture(center);
    GTools::layoutCenter(center);

    playLayoutClip(_countdown, kCountdownLayout, "animation0")->setEndHandler([this] {
        // The member is emptied as the node is removed, so a later setHeld does not reach a
        // countdown that is gone.
        std::exchange(_countdown, nullptr)->removeFromParent();
        startGame();
    });
}

void MatchGameForm::startGame() {
    gameState = State::Playing;
    secondsLeft = kMatchSeconds;
    timers().every(kTickTimer, kTickInterval, [this] { tick(); });
    timers().everyFrame(kWaveTimer, [this] { wave(); });
    timers().every(kClockTimer, 1, [this] { cutDownTick(); });
}

// Runs 20 times a second, so play ends within about 0.05 s of the clock reaching zero.
void MatchGameForm::tick() {
    if (secondsLeft < 1)
        endGame();
    else
        catchItems();
}

void MatchGameForm::cutDownTick() {
    secondsLeft = std::max(secondsLeft - 1, 0);
    refresh();
}

// Cancelling the timers first keeps tick from ending the game again. The Over state also stops the
// basket and keeps the pause layer from opening.
void MatchGameForm::endGame() {
    timers().cancelAll();
    gameState = State::Over;
    addParticleOnNode("particle/effect_wancheng_star.plist", this, size().center(), kOverlayZ);
    delayExecute(this, kResultDelay, [this] { showGameOver(); });
}

void MatchGameForm::showGameOver() {
    if (starCount > 0) {
        // One star gives the third place, and each further star lowers the value by one, so three
        // stars subtract 2.
        Player::getInstance()->medalLevel = MATCH_PLACE_THIRD - (starCount - 1);
        showWinForm(WINDOW_ID_MEDAL_GIVING);
        return;
    }
    // Keeps askToLeave from opening its question over the result.
    _asking = true;
    SimpleDialog::createResultDialog(onDialogCallBack)->show();
}

void MatchGameForm::onDialogCallBack(SimpleDialogButtonEnum button) {
    if (button == SIMPLE_BUTTON_CONTINUE)
        showWinForm(WINDOW_ID_HALL);
    else if (button == SIMPLE_BUTTON_AGAIN)
        showWinForm(WINDOW_ID_PREPARE_MATCH);
}

// Holds or releases the form, the countdown and every falling item with the same call. The
// countdown and the items run their own actions, so they are handled one by one.
void MatchGameForm::setHeld(bool held) {
    const auto apply = held ? &Node::pause : &Node::resume;
    (this->*apply)();
    if (_countdown)
        (_countdown->*apply)();
    for (Node* item : fallingItems)
        (item->*apply)();
}

void MatchGameForm::showPauseLayer() {
    if (gameState != State::Playing || _pauseLayer)
        return;
    pauseGame();
    _pauseLayer = loadLayout("ui/UI_Match_GamePause.csb");
    addChild(_pauseLayer, kOverlayZ);
    GTools::layoutCenter(_pauseLayer->find("Panel_Content"));
    onPressDelayed(_pauseLayer->find<Widget>("Img_Home"), kTapGuard, [this] { askToLeave(); });
    onPress(_pauseLayer->find<Widget>("Img_Resume"), [this] { closePauseLayer(); });
    // A damaged layout would leave no way to go on.
    if (!_pauseLayer->search("Img_Resume"))
        closePauseLayer();
}

// Removes the layer, but leaves the game held while a question is still open.
void MatchGameForm::closePauseLayer() {
    std::exchange(_pauseLayer, nullptr)->removeFromParent();
    if (!_asking)
        resumeGame();
}

void MatchGameForm::askToLeave() {
    // Sets the flag and tests its old value in one step, so a second press opens no second dialog.
    if (std::exchange(_asking, true))
        return;
    pauseGame();
    // The callback holds a reference to the form, which keeps it alive until the dialog lets go of
    // the callback.
    AlertDialog::createDialog(MESSAGE_ID_EXIT_GAME, true, [self = RefPtr(this)](AlertDialogButtonEnum button) {
        self->onGameBackCallback(button);
    })->show();
}

void MatchGameForm::onGameBackCallback(AlertDialogButtonEnum button) {
    _asking = false;
    if (button == ALERT_BUTTON_YES)
        showWinForm(WINDOW_ID_HALL);
    else if (!_pauseLayer)
        resumeGame();
}
