#pragma once

#include "GUI/PopupForm.h"

/// A small notice of the day on which something unlocks.
class UnlockTipForm : public PopupForm {
public:
    UnlockTipForm() : PopupForm(WINDOW_ID_UNLOCK_TIP) {}
    bool init() override;

    engine::Image* icon() { return root()->find<engine::Image>("Img_Icon"); }
    engine::Text* dayText() { return root()->find<engine::Text>("Text_Day"); }

private:
    void createUI();
};
