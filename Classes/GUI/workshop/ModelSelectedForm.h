#pragma once

#include "GUI/workshop/PickerForm.h"

/// The first step of a job: a dresser with a cubby for each doll body. The first choice brings the next arrow.
class ModelSelectedForm : public PickerForm {
public:
    ModelSelectedForm() : PickerForm(WINDOW_ID_MODEL_SELECTED) {}

    bool init() override;
    void refresh() override;

private:
    void createUI();
    void onModelTapped(int modelId);
    void setSelect(int modelId) { frameRow(_rows, modelId); }
    Item itemByKey(const std::string& key) const override;
    void onScheduleGuide(UIGuideForm& hand) override;

    /// Each is tagged with its model's id.
    std::vector<engine::Widget*> _rows;
};
