#pragma once

#include "GUI/ProgressForm.h"

/// The first thing on the screen, for the half second before the title.
class LoadingForm : public ProgressForm {
public:
    LoadingForm() : ProgressForm(WINDOW_ID_LOADING, true) {}
    bool init() override;

private:
    static void goHome();
};
