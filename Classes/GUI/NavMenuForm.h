#pragma once

#include "GUI/AlertDialog.h"

#include <cstdint>

/// The bar that lies over every screen of the game scene: coins and day, the hall's drop-down, the way back and the way
/// on, and the doors to the mini games and to videos. It does one thing at a time, however many fingers ask.
class NavMenuForm : public Form {
public:
    /// The reward key of the video that is followed by the gift boxes.
    static constexpr const char* kGiftVideoKey = "Video_Reward";

    NavMenuForm();
    bool init() override;
    void onEnter() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void refresh() override;
    void finishVideoWatch(const std::string& key) override;

    // Modes

    void showHallMenu();
    /// Which buttons it has depends on the screen. Hides the next arrow.
    void showGameMenu();
    void showNoneMenu();
    void showCoinBoard() { _coinBoard->setVisible(true); }
    void hideCoinBoard() { _coinBoard->setVisible(false); }
    /// Hides the mini-game button for the rest of the day.
    void hideAdPanel() { _slotPanel->setVisible(false); }

    /// Without a callback the arrow leads to the workshop's next step; without an x it stands at the right edge.
    void showNext(Callback callback = {}, float x = 0);
    /// For a screen that can't be played: the arrow leads on through the workshop, and from elsewhere to the hall.
    void showWayOut();
    /// Keeps all touches from the screen for a while.
    void showTouchEnabledDelay(float seconds);
    /// Coins fly from a world point to the coin board. The caller has saved them already.
    void playAddCoinAnimation(engine::Vec2 from, int count, int value);

    void goBackFrom();
    void onGameNextCallback();
    void showCaptureForm();
    static void showTipDialog(int messageId);

    /// Starts the cycle in which the badge appears every 40 seconds.
    void playAdRewardCheck();
    void playVideoAvailableCheck();
    void playVideoRewardAnimation() { _videoEntry->stopAllActions(); }

private:
    enum class DropDown { Closed, Open };
    enum BadgeKind : int { kGiftBadge, kMiniGameBadge };

    void createUI();
    void createGameMenu();
    void createBoards();
    void createDropDown();
    void createSlot();
    /// Clears the notch of a screen that has one.
    static void avoidNotch(engine::Node* node);
    engine::Widget* topButton(std::string_view name);
    void showGamePanel(bool withBackButton, bool withHallButton);
    static WINDOW_ID currentScreen();
    /// Whether the screen before this one is the hall.
    static bool followsHall(WINDOW_ID screen);

    /// Acts when the button's squash has been seen, unless the screen has changed by then. False while another button's
    /// action is waiting.
    bool actSoon(float seconds, Callback act);
    bool isAboutToAct();
    /// A button that acts through actSoon().
    void onPressSoon(engine::Widget* button, float seconds, Callback act);

    void flyCoin(engine::Vec2 from, bool scattered);
    void showAddedCoins(int value);

    // The ways back and on
    void onNextTapped();
    static void onHallTapped();
    static void ask(int messageId, Callback onYes);
    static void onGameExitHallCallback();
    static void onGameExitAlertCallback();
    static void onGameLastStepCallback();

    // The drop-down
    void showMenu();
    void hideMenu();
    void restoreDefualtStatus();
    void setDropDownState(DropDown state);
    void startMovingDropDown(DropDown state);
    void switchSound(bool on);
    static void menuItemMoveTo(engine::Widget* item, engine::Vec2 target, bool startOpaque, bool fadeIn,
                               bool elasticOut);

    // Mini games and videos
    void openMiniGames();
    void onBadgeTapped();
    void checkBadge();
    void onVideoEntryTapped();
    void onVideoOfferTapped();
    void offerVideo(std::function<void(bool)> onClosed);

    engine::Widget* _gamePanel = nullptr;
    engine::Widget* _backButton = nullptr;
    engine::Widget* _hallButton = nullptr;
    engine::Widget* _nextArrow = nullptr;
    engine::Widget* _touchBlocker = nullptr;
    Callback nextStepCallback;

    engine::Widget* _coinBoard = nullptr;
    engine::Text* _coinLabel = nullptr;
    engine::Text* _addedCoinsLabel = nullptr;
    engine::Text* _dayLabel = nullptr;

    engine::Widget* _hallPanel = nullptr;
    engine::Widget* _openButton = nullptr;
    engine::Widget* _closeButton = nullptr;
    engine::Widget* _homeItem = nullptr;
    engine::Widget* _soundOnItem = nullptr;
    engine::Widget* _soundOffItem = nullptr;
    engine::Widget* _captureItem = nullptr;
    DropDown dropDownState = DropDown::Closed;
    bool isDropDownBusy = false;

    engine::Widget* _slotPanel = nullptr;
    engine::Widget* _badgePanel = nullptr;
    engine::Widget* _videoEntry = nullptr;
    engine::Widget* _videoOfferEntry = nullptr;
    std::int64_t badgeShownTime = 0;
    BadgeKind badgeKind = kMiniGameBadge;
};
