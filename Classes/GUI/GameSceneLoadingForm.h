#pragma once

#include "GUI/ProgressForm.h"

/// The loading screen between two screens of the game scene.
class GameSceneLoadingForm : public ProgressForm {
public:
    GameSceneLoadingForm() : ProgressForm(WINDOW_ID_GAME_SCENE_LOADING, false) {}
    bool init() override;

private:
    static void finishLoadAction();
};
