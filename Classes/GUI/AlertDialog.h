#pragma once

#include "Entity/Message.h"
#include "GUI/PopupForm.h"

/// Each is also the tag of its button.
enum AlertDialogButtonEnum : int {
    ALERT_BUTTON_YES = 0,
    ALERT_BUTTON_NO = 1,
    ALERT_BUTTON_OK = 2,
    ALERT_BUTTON_VIDEO = 10,
    ALERT_BUTTON_RATE = 11,
};
enum AlertDialogMode : int { ALERT_DIALOG_MODE_MESSAGE, ALERT_DIALOG_MODE_PANEL };
enum AlertDialogType : int { ALERT_DIALOG_TYPE_WATCH, ALERT_DIALOG_TYPE_RATE };

/// The message box: a text of the message table, a picture of what it is about, and OK or Yes and No. As a panel it
/// offers a video or the rating page instead. The callback hears one answer, when the box has shrunk away; closing a
/// panel gives none.
class AlertDialog : public PopupForm {
public:
    using Answer = std::function<void(AlertDialogButtonEnum)>;

    static AlertDialog* createDialog(int messageId, bool confirm, Answer callback = {});
    static AlertDialog* createWatchVideoDialog(Answer callback);
    static AlertDialog* createRateDialog(Answer callback);

    AlertDialog() : PopupForm(WINDOW_ID_ALERT_DIALOG) {}
    ~AlertDialog() override;

    void onEnter() override;
    void onExit() override;
    /// Answers No, unless a button has been pressed.
    void closeForm() override;

    // The dialog is built from these when it first enters a scene.
    int getMsgID() const { return MsgID; }
    void setMsgID(int id) { MsgID = id; }
    bool getIsConfirmButton() const { return IsConfirmButton; }
    void setIsConfirmButton(bool confirm) { IsConfirmButton = confirm; }
    Answer getCallback() const { return _callback; }
    void setCallback(Answer callback) { _callback = std::move(callback); }
    AlertDialogMode getDialogMode() const { return DialogMode; }
    void setDialogMode(AlertDialogMode mode) { DialogMode = mode; }
    AlertDialogType getDialogType() const { return DialogType; }
    void setDialogType(AlertDialogType type) { DialogType = type; }
    bool getIsAutoHideBanner() const { return IsAutoHideBanner; }
    void setIsAutoHideBanner(bool hide) { IsAutoHideBanner = hide; }

private:
    void createUI();
    void createMessageBox(engine::Node* panel);
    void createOffer(engine::Node* panel);
    void makeRoomForAd(engine::Node* box);
    engine::Widget* answerButton(engine::Node* panel, std::string_view name, bool visible);
    void onTouchButtonCallback(const engine::Widget* button);

    int MsgID = 0;
    bool IsConfirmButton = false;
    Answer _callback;
    AlertDialogMode DialogMode = ALERT_DIALOG_MODE_MESSAGE;
    AlertDialogType DialogType = ALERT_DIALOG_TYPE_WATCH;
    bool IsAutoHideBanner = false;
    AlertDialogButtonEnum pressedButton = ALERT_BUTTON_NO;
    bool hasAdRoom = false;
};
