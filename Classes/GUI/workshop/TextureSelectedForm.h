#pragma once

#include "GUI/workshop/PickerForm.h"

/// The second step: a list of fabrics and a list of dyes, tried on the doll. The order takes the two together, each
/// time that a dye is chosen. The dyes open by gliding from their end to their start, to show that there are more.
class TextureSelectedForm : public PickerForm {
public:
    TextureSelectedForm() : PickerForm(WINDOW_ID_TEXTURE_SELECTED, 1) {}

    bool init() override;
    void refresh() override;

private:
    void createUI();
    void initData();
    void onCutType() { frameRow(_fabrics->items(), _framedFabric); }

    void onClickedTexture(int place);
    void onClickedItem(int place);
    void onScheduleGuide(UIGuideForm& hand) override;

    void scrollList();
    void setItemEnabled(bool enabled);
    void onTouchScrollCallback(engine::ScrollEvent event);

    engine::ListView* _colors = nullptr;
    engine::ListView* _fabrics = nullptr;
    engine::Node* _upArrow = nullptr;
    engine::Node* _downArrow = nullptr;
    DollRender* _doll = nullptr;
    /// From 1.
    int _framedFabric = 1;
    float _glidePercent = 100;
};
