/*
 * Reads and writes the player's shelf arrangement in the saved values and draws it into a layout
 * passed in by the caller. Saved ids are resolved through the item list and accepted only if the
 * reward has the type that belongs there, so a stale or misplaced id is never drawn as something
 * else. Nothing is cached: after a change, the place or trim has to be drawn again to show it.
 */
#include "GUI/hall/TrophyShelf.h"

#include "Entity/ItemList.h"
#include "GUI/WidgetHelpers.h"
#include "services/SaveManage.h"

#include <array>

using namespace engine;

namespace {

/// Where an object stands, in shares of its place.
constexpr Vec2 kFoothold{0.5f, 0.25f};

// Ties one kind of trim to its saved value, the id used until another is chosen, and the widget
// that shows it.
struct Trim {
    REWARD_TYPE type;
    SAVE_ID save;
    int defaultId;
    const char* widget;
};

constexpr Trim kTrims[] = {
    {REWARD_TYPE_BORDER, SAVE_ID_INT_REWARDSHOW_BORDER, 1, "Img_Box"},
    {REWARD_TYPE_TITLE, SAVE_ID_INT_REWARDSHOW_TITLE, 6, "Img_Title"},
};

constexpr std::array<SAVE_ID, TrophyShelf::kPlaceCount> SHOWCASE_SLOT_SAVES{
    SAVE_ID_INT_REWARDSHOW_POS1, SAVE_ID_INT_REWARDSHOW_POS2, SAVE_ID_INT_REWARDSHOW_POS3,
    SAVE_ID_INT_REWARDSHOW_POS4, SAVE_ID_INT_REWARDSHOW_POS5, SAVE_ID_INT_REWARDSHOW_POS6,
    SAVE_ID_INT_REWARDSHOW_POS7, SAVE_ID_INT_REWARDSHOW_POS8, SAVE_ID_INT_REWARDSHOW_POS9};

const Rewards* rewardOfType(int id, REWARD_TYPE type) {
    const Rewards* reward = ItemList::getInstance()->getRewardById(id);
    return reward && reward->Type == type ? reward : nullptr;
}

} // namespace

// The place must be from 0 to 8, as at() throws for others. An id may belong to either of two
// shelf types, so both are tried.
const Rewards* TrophyShelf::objectAt(int place) {
    const int id = SaveManage::getIntSave(SHOWCASE_SLOT_SAVES.at(place));
    if (id <= 0)
        return nullptr;
    const Rewards* object = rewardOfType(id, REWARD_TYPE_SHELF_1);
    return object ? object : rewardOfType(id, REWARD_TYPE_SHELF_2);
}

void TrophyShelf::setObjectAt(int place, const Rewards* object) {
    // Zero stands for an empty place, which objectAt() reads back as null.
    SaveManage::setIntSave(SHOWCASE_SLOT_SAVES.at(place), object ? object->ID : 0);
}

void TrophyShelf::choose(const Rewards& trim) {
    for (const Trim& kind : kTrims)
        if (kind.type == trim.Type)
            SaveManage::setIntSave(kind.save, trim.ID);
}

Widget* TrophyShelf::panelOf(Node* layout, int place) {
    // Places count from 0 but panels from 1, so place 0 is Panel_Item1 and place 8 is Panel_Item9.
    return layout->find("Panel_Reward")->find<Widget>(fmt::format("Panel_Item{}", place + 1));
}

Node* TrophyShelf::drawPlace(Node* layout, int place) {
    Widget* panel = panelOf(layout, place);
    // Clearing comes before the check for an object, so a place that was emptied loses its old one
    // and a redraw does not stack a second.
    panel->removeAllChildren();
    const Rewards* object = objectAt(place);
    if (!object)
        return nullptr;

    const std::string file = "ui/" + object->AniFileName;
    Node* node = loadLayout(file);
    node->setPosition(panel->size().at(kFoothold));
    panel->addChild(node);
    WidgetHelpers::playLayoutClip(node, file, "touch");
    return node;
}

void TrophyShelf::drawTrim(Node* layout) {
    for (const Trim& kind : kTrims) {
        // Ids below the default are raised to it: for the title, a saved 0 becomes 6. An id that
        // names no reward of this kind falls back to the default below.
        const Rewards* chosen = rewardOfType(std::max(SaveManage::getIntSave(kind.save), kind.defaultId), kind.type);
        if (!chosen)
            chosen = rewardOfType(kind.defaultId, kind.type);
        auto* image = layout->find<Image>(kind.widget);
        image->setUsesPictureSize(false);
        if (chosen)
            image->setPicture(chosen->AniFileName);
    }
}
