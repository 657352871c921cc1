/*
 * Dresses a bare doll one decoration type at a time. The same six slot widgets serve all tabs:
 * `_openType` decides what they stand for, so a tab tap stores the type and lays the slots out
 * anew. A slot tap looks its item up by type and place, and only when `pick` allows it is the
 * place written to the player's decorations and worn by the doll.
 */
#include "GUI/workshop/DressUpForm.h"

#include "GUI/UIGuideForm.h"
#include "GUI/hall/DollRender.h"
#include "GUI/workshop/Handiwork.h"
#include "services/Player.h"

using namespace engine;

namespace {

constexpr int kSlotCount = 6;
constexpr int kSlotsPerRow = 2;
constexpr Vec2 kDollPlace{0.5f, 0.5f};
constexpr float kNextDelay = 1;
constexpr float kNextFromRight = 450;

/// Clothes hang lower than the other things, and further apart.
float clothDrop(int slot) {
    // Integer division gives the row: slots 0 and 1 drop by 30, slots 2 and 3 by 50, slots 4 and 5
    // by 70.
    const int row = slot / kSlotsPerRow;
    return 30 + 20 * static_cast<float>(row);
}

} // namespace

bool DressUpForm::init() {
    createUI();
    return true;
}

void DressUpForm::onExit() {
    hideGuideHand();
    PickerForm::onExit();
}

void DressUpForm::createUI() {
    loadRoot("ui/UI_DressUp.csb");
    fillWindow(find("Img_Bg"));
    find("Panel_Tool")->setX(width());

    _doll = placeDoll(Handiwork::makeBareDoll(), find("Panel_Doll"), kDollPlace);
    createTabs();
    createSlots();
    onCutType();
    showGuide();
    offerNext(kNextDelay, kNextFromRight);
}

void DressUpForm::createTabs() {
    auto* list = find<ListView>("ListView_1");
    list->setTouchEnabled(false);
    _tabs = list->items();
    // The minimum lets this only shorten the list; growing it would add null tabs, which the loop
    // below would use.
    _tabs.resize(std::min<size_t>(_tabs.size(), DECORATION_TYPE_DECO));
    int type = DECORATION_TYPE_EYES;
    for (Widget* tab : _tabs)
        wireRow(tab, type++, [this](int tag) { onTabTapped(tag); });
}

void DressUpForm::createSlots() {
    Node* panel = find("Panel_Item");
    for (int slot = 0; slot < kSlotCount; ++slot) {
        _slots.push_back(panel->find<Widget>(fmt::format("Panel_Item{}", slot + 1)));
        rememberHome(_slots.back());
        wireRow(_slots.back(), slot, [this](int tag) { onSlotTapped(tag); });
    }
}

void DressUpForm::onCutType() {
    frameRow(_tabs, _openType);
    const bool clothes = _openType == DECORATION_TYPE_CLOTH;
    for (Widget* slot : _slots) {
        slot->setVisible(decorationAt(_openType, slot->tag() + 1).has_value());
        // Measured from the remembered home, not from the current position, so the drop does not
        // add up when the clothes tab is opened repeatedly.
        slot->setPosition(homeOf(slot) - Vec2{0, clothes ? clothDrop(slot->tag()) : 0});
    }
    refresh();
}

void DressUpForm::refresh() {
    for (Widget* slot : _slots)
        drawRow(slot, decorationAt(_openType, slot->tag() + 1));
}

void DressUpForm::onTabTapped(int type) {
    // The exchange returns the previous type, so a tap on the tab that is already open changes
    // nothing.
    if (std::exchange(_openType, type) != type)
        onCutType();
}

void DressUpForm::onSlotTapped(int slot) {
    cancelGuide();
    const int place = slot + 1;
    if (!pick(decorationAt(_openType, place)))
        return;
    // Types count from 1 and the array from 0, while the stored place itself stays counted from 1:
    // the first slot stores 1.
    Player::getInstance()->decorationIndex[static_cast<size_t>(_openType) - 1] = place;
    _doll->setWorn(_openType, place);
    showChange(_doll);
}

void DressUpForm::onScheduleGuide(UIGuideForm& hand) {
    hand.showClick(worldCenter(_slots.front()));
}
