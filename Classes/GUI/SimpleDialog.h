#pragma once

#include "Entity/Message.h"
#include "GUI/PopupForm.h"

/// Each is also the tag of its buttons; No and Close have none.
enum SimpleDialogButtonEnum : int {
    SIMPLE_BUTTON_NONE,
    SIMPLE_BUTTON_YES,
    SIMPLE_BUTTON_AGAIN,
    SIMPLE_BUTTON_CONTINUE,
    SIMPLE_BUTTON_OK,
};
enum SimpleDialogMode : int { SIMPLE_DIALOG_SELL, SIMPLE_DIALOG_RESULT, SIMPLE_DIALOG_REWARD, SIMPLE_DIALOG_JOIN_GAME };

/// The four dialogs around the match: its fee, a result without a medal, the prize, and the invitation to play for one.
/// The callback hears one answer, when the box has shrunk away.
class SimpleDialog : public PopupForm {
public:
    using Answer = std::function<void(SimpleDialogButtonEnum)>;

    static SimpleDialog* createSellDialog(int messageId, int price, Answer callback);
    static SimpleDialog* createResultDialog(Answer callback);
    /// Shows the prize that Player holds, and grants it as it first enters a scene.
    static SimpleDialog* createRewardDialog(Answer callback);
    static SimpleDialog* createJoinGameDialog(int messageId, Answer callback);

    SimpleDialog(SimpleDialogMode mode, Answer callback, int messageId = 0, int price = 0);

    void onEnter() override;
    void closeForm() override;

    // The dialog is built from these when it first enters a scene.
    int getMsgID() const { return _messageId; }
    void setMsgID(int id) { _messageId = id; }
    int getPrice() const { return _price; }
    void setPrice(int price) { _price = price; }
    Answer getCallback() const { return _callback; }
    void setCallback(Answer callback) { _callback = std::move(callback); }
    SimpleDialogMode getDialogMode() const { return _mode; }
    void setDialogMode(SimpleDialogMode mode) { _mode = mode; }

private:
    void skip() override { answer(_mode == SIMPLE_DIALOG_SELL ? SIMPLE_BUTTON_NONE : SIMPLE_BUTTON_CONTINUE); }
    void createUI();
    /// Shows the mode's panel and hides the others.
    engine::Node* choosePanel();
    void createSell(engine::Node* panel);
    void createResult(engine::Node* panel);
    void createReward(engine::Node* panel);
    void createJoinGame(engine::Node* panel);
    static void grantCoins(engine::Image* picture, engine::Digits* count);
    static void grantReward(engine::Image* picture);
    engine::Image* answerButton(engine::Node* panel, std::string_view name);
    void onTouchButtonCallback(const engine::Widget* button);
    void answer(SimpleDialogButtonEnum button);

    SimpleDialogMode _mode;
    Answer _callback;
    int _messageId;
    int _price;
};
