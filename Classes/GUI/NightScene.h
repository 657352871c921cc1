#pragma once

#include "GUI/Form.h"

/// The night between two business days. Dusk falls, the shop sleeps, and at dawn a new game scene fades in, which knows
/// only what was saved.
class NightSceneForm : public Form {
public:
    NightSceneForm() : Form(WINDOW_ID_NIGHT_SCENE) {}
    bool init() override;

private:
    void createUI();
};

/// The scene that holds the night. When it goes, so do the textures that nothing uses any more.
class NightScene : public engine::Scene {
public:
    static engine::Scene* scene() { return engine::make<NightScene>(); }

    NightScene() : Scene(engine::make<NightSceneForm>()) {}
    ~NightScene() override;
};
