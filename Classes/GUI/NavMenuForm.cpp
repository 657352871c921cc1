/*
 * Builds the bar and switches it between its hall, game and empty modes, each of which folds the
 * drop-down away. Buttons wired by onPressSoon() hand their action to actSoon(), whose single
 * named timer lets one action wait at a time. Coins and day are read from the save data by
 * refresh(), on entry, on a notification and as flying coins land. createUI() loads the layout
 * first, because the widgets are looked up in it.
 */
#include "GUI/NavMenuForm.h"

#include "GUI/GameScene.h"
#include "services/GTools.h"
#include "services/Notifications.h"
#include "services/SaveManage.h"
#include "services/ZorvSDK.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kNotchWidth = 70;
constexpr float kBoardMargin = 15;
constexpr int kBlockerZ = 10;
constexpr int kFlyingCoinZ = 10;
constexpr int kLastDayShown = 99;
constexpr const char* kActionTimer = "action";

} // namespace

NavMenuForm::NavMenuForm() : Form(WINDOW_ID_NAV_MENU) {
    _listensForBackKey = false;
    addVideoListener();
    observe(Notify::kGoBackMenu, [this] { goBackFrom(); });
    observe(Notify::kRefreshCoin, [this] { refresh(); });
    observe(Notify::kCapturePhoto, [this] { showCaptureForm(); });
    // A payload that isn't an Integer is ignored.
    notifications().observe(this, Notify::kDialogTip, [](Object* payload) {
        if (const auto* messageId = dynamic_cast<Integer*>(payload))
            showTipDialog(messageId->value);
    });
}

bool NavMenuForm::init() {
    createUI();
    return true;
}

void NavMenuForm::onEnter() {
    Form::onEnter();
    refresh();
}

void NavMenuForm::createUI() {
    loadRoot("ui/UI_NavMenu.csb");
    listenForTouches();
    createDropDown();
    createGameMenu();
    createBoards();
    createSlot();
    _touchBlocker = find<Widget>("Panel_TouchEnabled");
    _touchBlocker->setZOrder(kBlockerZ);
    _touchBlocker->setVisible(false);
}

void NavMenuForm::createGameMenu() {
    _gamePanel = find<Widget>("Panel_GameMenu");
    _gamePanel->setVisible(false);
    _backButton = topButton("Btn_Back");
    onPressSoon(_backButton, kTapGuard, [this] { goBackFrom(); });
    _hallButton = topButton("Btn_Hall");
    onPressSoon(_hallButton, kTapGuard, onHallTapped);

    _nextArrow = find<Widget>("Btn_Next");
    _nextArrow->setVisible(false);
    onSquash(_nextArrow, [this] { onNextTapped(); });
}

void NavMenuForm::createBoards() {
    _coinBoard = localize(find<Image>("Img_Coin_Bg"));
    Widget* calendar = localize(find<Image>("Img_Calendar"));
    for (Widget* board : {_coinBoard, calendar}) {
        GTools::layoutTop(board);
        board->setX(windowSize().width - kBoardMargin);
    }
    _coinLabel = find<Text>("Label_Coin");
    _dayLabel = find<Text>("Label_Day");
    _addedCoinsLabel = find<Text>("Label_AddCoin");
    _addedCoinsLabel->setVisible(false);
}

void NavMenuForm::avoidNotch(Node* node) {
    if (ZorvSDK::getInstance()->isPhoneX())
        node->setX(node->x() + kNotchWidth);
}

Widget* NavMenuForm::topButton(std::string_view name) {
    auto* button = find<Widget>(name);
    avoidNotch(button);
    GTools::layoutTop(button);
    // Comes last, so that the remembered place includes the notch shift and the layout at the top.
    rememberHome(button);
    return button;
}

void NavMenuForm::onPressSoon(Widget* button, float seconds, Callback act) {
    onPress(button, [this, seconds, act = std::move(act)] { actSoon(seconds, act); });
}

bool NavMenuForm::actSoon(float seconds, Callback act) {
    // A second press while an action waits is dropped, not queued, and the caller is told by
    // false.
    if (isAboutToAct())
        return false;
    timers().once(kActionTimer, seconds, [this, act = onThisScreen(std::move(act))] {
        // The timer has to be gone before act() runs: goBackFrom() is one of the actions and
        // returns at once while isAboutToAct() is true.
        timers().cancel(kActionTimer);
        if (isVisible())
            act();
    });
    return true;
}

bool NavMenuForm::isAboutToAct() {
    return timers().isScheduled(kActionTimer);
}

// Without a game scene the answer is WINDOW_ID_NONE, which callers compare like any other screen.
WINDOW_ID NavMenuForm::currentScreen() {
    const GameScene* scene = gameScene();
    return scene ? scene->getCurrentForm() : WINDOW_ID_NONE;
}

bool NavMenuForm::followsHall(WINDOW_ID screen) {
    return isOneOf(screen, WINDOW_ID_MODEL_SELECTED, WINDOW_ID_ACTOR_AVATAR, WINDOW_ID_PREPARE_MATCH,
                   WINDOW_ID_REWARD_SHOW, WINDOW_ID_TOY);
}

void NavMenuForm::showHallMenu() {
    _hallPanel->setVisible(true);
    _gamePanel->setVisible(false);
    restoreDefualtStatus();
    showCoinBoard();
}

// Checkout and medal giving get neither button, screens that follow the hall get only the hall
// button, and the rest get both.
void NavMenuForm::showGameMenu() {
    const WINDOW_ID screen = currentScreen();
    const bool mayLeave = !isOneOf(screen, WINDOW_ID_CHECKOUT, WINDOW_ID_MEDAL_GIVING);
    showGamePanel(mayLeave && !followsHall(screen), mayLeave);
    _nextArrow->setVisible(false);
}

// The game panel stays visible without its two buttons, and the next arrow is left as it was.
void NavMenuForm::showNoneMenu() {
    showGamePanel(false, false);
    hideAdPanel();
    hideCoinBoard();
}

void NavMenuForm::showGamePanel(bool withBackButton, bool withHallButton) {
    restoreDefualtStatus();
    _hallPanel->setVisible(false);
    _gamePanel->setVisible(true);
    _backButton->setVisible(withBackButton);
    _hallButton->setVisible(withHallButton);
}

void NavMenuForm::showTouchEnabledDelay(float seconds) {
    _touchBlocker->setVisible(true);
    delayExecute(this, seconds, [this] { _touchBlocker->setVisible(false); });
}

void NavMenuForm::refresh() {
    _coinLabel->setText(std::to_string(SaveManage::coins()));
    // A saved 0 shows as day 1, and 150 as 99.
    _dayLabel->setText(std::to_string(std::clamp(SaveManage::getIntSave(SAVE_ID_INT_GAME_DAYS), 1, kLastDayShown)));
}

// The two parts are independent: a count of 0 flies no coin, and a value of 0 or less shows no
// sum. A single coin doesn't stray sideways, while several are spread out.
void NavMenuForm::playAddCoinAnimation(Vec2 from, int count, int value) {
    for (int i = 0; i < count; ++i)
        flyCoin(from, count > 1);
    if (value > 0)
        showAddedCoins(value);
}

// It hops out and down, rests, and shrinks into the coin board.
void NavMenuForm::flyCoin(Vec2 from, bool scattered) {
    auto* coin = make<Sprite>(GTools::localized("imgs/common/ui_common_4.png"));
    coin->setPosition(from);
    coin->setVisible(false);
    addChild(coin, kFlyingCoinZ);

    const float across = scattered ? GTools::random(0, 100) : 0;
    const float down = GTools::random(-130, 60);
    const float height = GTools::random(70, 60);
    // The coins are saved before they fly, so the first to land already brings the full total.
    const auto arrive = [this] {
        refresh();
        playSound(RES_SOUND_ID_COIN);
    };
    // A coin lands after 1.6 seconds: 0.5 hidden, 0.3 in the hop, 0.3 at rest and 0.5 on the way
    // to the board. The sprite then removes itself.
    coin->runAction(sequence(delay(0.5f), reveal(), jumpBy(0.3f, {across, down}, height), delay(0.3f),
                             together(moveTo(0.5f, _coinLabel->worldPosition()), scaleTo(0.5f, 0.2f)), call(arrive),
                             removeSelf()));
}

void NavMenuForm::showAddedCoins(int value) {
    // An earlier run may still be going, or has ended at scale 0.1 and opacity 0, so it is stopped
    // and both are reset.
    _addedCoinsLabel->stopAllActions();
    _addedCoinsLabel->setText(fmt::format("+{}", value));
    _addedCoinsLabel->setScale(1.5f);
    _addedCoinsLabel->setOpacity(255);
    _addedCoinsLabel->runAction(sequence(delay(1), reveal(), together(scaleTo(1.5f, 0.1f), fadeOut(1.5f)), conceal()));
}
