#pragma once

#include "GUI/workshop/PickerForm.h"

/// The dressing step: a tab each for eyes, mouths, hats, clothes and ornaments, and six slots that show the open tab's
/// things. Nothing has to be chosen, and a visit starts from the bare doll.
class DressUpForm : public PickerForm {
public:
    DressUpForm() : PickerForm(WINDOW_ID_DRESS_UP) {}

    bool init() override;
    void onExit() override;
    void refresh() override;

private:
    void createUI();
    void createTabs();
    void createSlots();
    /// Redraws the tabs and the slots for the open tab.
    void onCutType();

    void onTabTapped(int type);
    void onSlotTapped(int slot);
    void onScheduleGuide(UIGuideForm& hand) override;

    /// Tabs are tagged with their DECORATION_TYPE, slots with their place from 0.
    std::vector<engine::Widget*> _tabs;
    std::vector<engine::Widget*> _slots;
    DollRender* _doll = nullptr;
    int _openType = DECORATION_TYPE_EYES;
};
