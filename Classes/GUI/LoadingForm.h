#pragma once

#include "GUI/ProgressForm.h"

/// The first thing on the screen, for the half second before the title.
class LoadingForm : public ProgressForm {
public:
    static engine::Scene* scene() { return engine::make<engine::Scene>(engine::make<LoadingForm>()); }

    LoadingForm() : ProgressForm(WINDOW_ID_LOADING, true) {}
    bool init() override;

private:
    static void goHome();
};
