/*
 * Builds the pause and game-over boards from their layouts and lets their parts appear one after
 * another. Both go through loadBoard(), which centres the board, makes room for a native
 * advertisement and schedules it for half a second after the opening. The parts are then filled in
 * by name and given their delays. The caller has to add the returned root to a scene.
 */
#include "MiniBoards.h"

#include "MiniGTools.h"
#include "MiniHelpers.h"

using namespace engine;

namespace mini {
namespace {

// When the parts of a board pop in, in seconds from its opening.
constexpr float kTitleDelay = 0.2f;
constexpr float kAdDelay = 0.5f;
constexpr float kPauseButtonsDelay = 0.6f;
constexpr float kCloseDelay = 0.8f;
constexpr float kScoreSignDelay = 0.6f;
constexpr float kScoreDelay = 0.7f;
constexpr float kTargetSignDelay = 0.8f;
constexpr float kTargetDelay = 0.9f;
constexpr float kGameOverButtonsDelay = 1;

bool nativeAdIsWelcome() {
    return !miniTools().isRejectPopAndNative() && miniTools().isNativeAdLoaded();
}

/// With a native advertisement the board's halves move apart to make room for it. `showPop` follows the advertisement.
Widget* loadBoard(const std::string& file, bool showNative, std::function<void()> showPop) {
    Widget* root = loadLayout(file);
    root->setTouchEnabled(true);
    root->find("Img_Center")->setPosition(windowCenter());

    Node* board = root->find("Panel_Board");
    board->setCascadeOpacity(false);
    if (showNative) {
        Node* bottom = board->find("Panel_Board_Bottom");
        // A bottom half 150 high goes to y = -150, and the top half goes to the panel's own
        // height. The panel between them is left for the advertisement, which is asked for over
        // that same panel.
        bottom->setY(-bottom->height());
        board->find("Panel_Board_Top")->setY(board->height());
    }
    // Keeps the answer by which the halves were placed. Asking again half a second later could
    // give another one, and the advertisement would not match the layout.
    const auto showAd = [board, showNative] {
        if (showNative)
            miniTools().showNativeAd(board);
    };
    board->runAction(sequence(delay(kAdDelay), call(showAd), call(std::move(showPop))));
    return root;
}

// Answers the button, so that the caller can still move or hide it.
Widget* popInButton(Node* root, const std::string& name, float seconds, std::function<void()> action) {
    Widget* button = findLocalized(root, name);
    onClick(button, std::move(action));
    delayShowNode(button, seconds);
    return button;
}

void popInNumber(Node* root, const std::string& name, int number, float seconds, bool visible = true) {
    auto* label = root->find<Digits>(name);
    label->setText(std::to_string(number));
    label->setVisible(visible);
    delayShowNode(label, seconds);
}

void popInTitle(Node* root, const std::string& name, bool visible = true) {
    Node* title = findLocalized(root, name);
    title->setVisible(visible);
    delayShowNode(title, kTitleDelay);
}

} // namespace

Widget* makePauseBoard(const BoardActions& actions, Vec2 closePosition, std::function<void()> close) {
    const bool showPop = miniTools().isShowRandomPopAvailable();
    // When a random pop-up is due, the native advertisement must be loaded and also not rejected;
    // otherwise it is enough that it is loaded.
    const bool showNative = showPop ? nativeAdIsWelcome() : miniTools().isNativeAdLoaded();
    Widget* root = loadBoard("Minigames/Mini_Game_Pause.json", showNative, [showPop] {
        if (showPop)
            miniTools().showPop2AndConfirm();
    });

    popInTitle(root, "Img_Title");
    popInButton(root, "Button_Restart", kPauseButtonsDelay, actions.restart);
    popInButton(root, "Button_Quit", kPauseButtonsDelay, actions.quit);

    auto* closeButton = root->find<Widget>("Button_Close");
    // The point comes in world coordinates, while setPosition() counts from the parent.
    closeButton->setPosition(closeButton->toParentSpace(closePosition));
    onClick(closeButton, std::move(close));
    delayShowNode(closeButton, kCloseDelay);

    // The first step of the pop-up runs at once; the second waits for the delay in loadBoard().
    if (showPop)
        miniTools().showPop1();
    return root;
}

Widget* makeGameOverBoard(const BoardActions& actions, int score, int target) {
    Widget* root = loadBoard("Minigames/Mini_Game_GameOver.json", nativeAdIsWelcome(), [] { miniTools().showPop2(); });
    // Reaching the target exactly is a win, the same rule as in MiniBaseLayer::quitGame().
    const bool success = score >= target;
    miniTools().playEffect(success ? EFFECT_MUSIC_GAMEWIN : EFFECT_MUSIC_GAMEOVER);

    popInTitle(root, "Img_Success_Title", success);
    popInTitle(root, "Img_Fail_Title", !success);
    delayShowNode(root->find("Img_Board_Bg"), kTitleDelay);
    delayShowNode(findLocalized(root, "Img_Bonus"), kScoreSignDelay);
    // The layout has two labels for the score, one for a win and one for a loss. Both are filled,
    // and `success` decides which is visible.
    popInNumber(root, "Label_Ticket_1", score, kScoreDelay, success);
    popInNumber(root, "Label_Ticket_2", score, kScoreDelay, !success);
    delayShowNode(findLocalized(root, "Img_Target"), kTargetSignDelay);
    popInNumber(root, "Label_Ticket_3", target, kTargetDelay);

    Widget* retry = popInButton(root, "Button_Retry", kGameOverButtonsDelay, actions.restart);
    Widget* quit = popInButton(root, "Button_Quit", kGameOverButtonsDelay, actions.quit);
    // After a win there is no retry, so Quit takes the middle: on a panel 600 wide it goes to x =
    // 300.
    if (success) {
        retry->setVisible(false);
        quit->setX(root->find("Panel_Board")->width() / 2);
    }

    miniTools().showPop1();
    return root;
}

} // namespace mini
