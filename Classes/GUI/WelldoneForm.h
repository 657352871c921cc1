#pragma once

#include "GUI/PopupForm.h"

/// Praises the player for a finished task. It hides the menu bar as it is built; its button hides the board and calls
/// back, once, and the callback is expected to show another screen.
class WelldoneForm : public PopupForm {
public:
    explicit WelldoneForm(Callback callback = {}) : PopupForm(WINDOW_ID_WELLDONE), _callback(std::move(callback)) {}
    bool init() override;
    void onExit() override;

    Callback getCallback() const { return _callback; }
    void setCallback(Callback callback) { _callback = std::move(callback); }

private:
    void skip() override { onCloseTapped(); }
    void createUI();
    void createTitle();
    void makeRoomForAd();
    void onCloseTapped();

    Callback _callback;
};
