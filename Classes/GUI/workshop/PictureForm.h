#pragma once

#include "GUI/workshop/PickerForm.h"

/// The photo studio: the finished doll before a backdrop of the player's choice, and a camera. For the moment of a
/// photograph the studio gives way to a second panel, which holds only the doll and the backdrop at the window's size.
/// The order keeps nothing of this step.
class PictureForm : public PickerForm {
public:
    PictureForm() : PickerForm(WINDOW_ID_PICTURE) {}

    bool init() override;
    void onExit() override;
    void refresh() override { drawList(_backdrops, DECORATION_TYPE_PICTURE); }

private:
    void createUI();
    void initData();
    void poseDoll(std::string_view panelName, engine::Vec2 place);
    void showPhotoPanel(bool shown);

    void onBackdropTapped(int place);
    void onCameraTapped();
    void onScheduleGuide(UIGuideForm& hand) override;

    engine::ListView* _backdrops = nullptr;
    engine::Widget* _camera = nullptr;
};
