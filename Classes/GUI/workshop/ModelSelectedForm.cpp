/*
 * Ties each row to a model by its id, which serves as the number in the widget's name, as the tag
 * and as the key for the lookup. A tap goes through `pick`, and only a model that may be used is
 * framed, stored in Player and followed by a request for the next arrow.
 */
#include "GUI/workshop/ModelSelectedForm.h"

#include "Entity/ItemList.h"
#include "GUI/UIGuideForm.h"
#include "services/GTools.h"
#include "services/Player.h"

using namespace engine;

namespace {

constexpr float kSettleTime = 0.5f;
constexpr float kNextDelay = 0.5f;

std::optional<PickerItem> modelWithId(int id) {
    return PickerItem::of(ItemList::getInstance()->getModelById(id));
}

} // namespace

bool ModelSelectedForm::init() {
    createUI();
    hideBanner();
    return true;
}

void ModelSelectedForm::createUI() {
    loadRoot("ui/UI_ModelSelected.csb");
    fillWindow(find("Img_Bg"));
    Node* content = find("Panel_Content");
    GTools::autoLayoutNode(content, AUTO_LAYOUT_CENTER_X, AUTO_LAYOUT_BOTTOM);

    const auto count = std::ssize(ItemList::getInstance()->getModelList());
    // Ids are taken to run from 1 without gaps, and the layout needs a row for each: three models
    // call for "Panel_Item1" to "Panel_Item3".
    for (int id = 1; id <= count; ++id) {
        _rows.push_back(content->find<Widget>(fmt::format("Panel_Item{}", id)));
        wireRow(_rows.back(), id, [this](int tag) { onModelTapped(tag); });
    }
    // No row is tagged 0, so this hides all the frames.
    setSelect(0);
    refresh();
    delayExecute(this, kSettleTime, [this] { showGuide(); });
}

void ModelSelectedForm::refresh() {
    for (Widget* row : _rows)
        drawRow(row, modelWithId(row->tag()));
}

void ModelSelectedForm::onModelTapped(int modelId) {
    cancelGuide();
    if (!pick(modelWithId(modelId)))
        return;
    setSelect(modelId);
    Player::getInstance()->dollModelId = modelId;
    offerNext(kNextDelay);
}

// The base class looks a key up among the decorations; here a watched video has earned a model.
PickerForm::Item ModelSelectedForm::itemByKey(const std::string& key) const {
    return PickerItem::of(ItemList::getInstance()->getModelByKey(key));
}

void ModelSelectedForm::onScheduleGuide(UIGuideForm& hand) {
    if (!_rows.empty())
        hand.showClick(worldCenter(_rows.front()));
}
