#pragma once

#include "GUI/workshop/PickerForm.h"

/// The last step before the till: the finished doll sits between the back and the front picture of a scene, if the
/// player chooses one. There is no hint here.
class SceneSelectForm : public PickerForm {
public:
    SceneSelectForm() : PickerForm(WINDOW_ID_SCENE_SELECT) {}

    bool init() override;
    void refresh() override { drawList(_scenes, DECORATION_TYPE_SCENE); }

private:
    void createUI();
    void initData();
    void createStage();
    void onSceneTapped(int place);

    engine::Image* _back = nullptr;
    engine::Image* _front = nullptr;
    engine::ListView* _scenes = nullptr;
};
