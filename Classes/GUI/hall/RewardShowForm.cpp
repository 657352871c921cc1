/*
 * Builds the showcase and keeps its four lists in step with what the player owns. createUI fills
 * _vListViews and _vItemCells once; after that, refresh repaints the stored cells, for instance on
 * the unlock notification or when an object is put on the shelf. A tap on a shelf object goes to
 * the dish, while a tap on a plate or border applies it or opens the unlock form. In the latter
 * case _pPendingItem remembers the choice until a refresh finds it usable.
 */
#include "GUI/hall/RewardShowForm.h"

#include "Entity/ItemList.h"
#include "GUI/NavMenuForm.h"
#include "GUI/UIManager.h"
#include "GUI/UnlockItemForm.h"
#include "GUI/WelldoneForm.h"
#include "GUI/hall/TrophyShelf.h"
#include "services/GTools.h"
#include "services/Notifications.h"
#include "services/Permission.h"

using namespace engine;

namespace {

/// How far the list board reaches under the rail of the tabs.
constexpr float kBoardOverlap = 10;
constexpr float kTrimIconScale = 0.6f;

bool isShelfObject(const Rewards& reward) {
    return reward.Type == REWARD_TYPE_SHELF_1 || reward.Type == REWARD_TYPE_SHELF_2;
}

/// A prize is flagged when it is won; a free object is new until it is flagged.
bool isNew(const Rewards& reward) {
    // The flag has two senses: on a match prize it means not yet seen, on a free object it means
    // seen. markAsSeen has to keep to the same senses. Rewards of other kinds are not new in
    // either state.
    const bool flagged = Permission::getInstance()->getItemPermission(reward.New);
    if (reward.GetType == REWARD_GET_FREE)
        return !flagged && isShelfObject(reward);
    return flagged && reward.GetType == REWARD_GET_MATCH;
}

std::string numbered(std::string_view name, int index) {
    // The code counts from 0 and the layout from 1, so "Img_New" with index 0 gives "Img_New_1".
    return fmt::format("{}_{}", name, index + 1);
}

} // namespace

bool RewardShowForm::init() {
    loadRoot("ui/UI_Reward_Show.csb");
    createUI();
    observe(Notify::kUnlockReward, [this] { refresh(); });
    return true;
}

void RewardShowForm::createUI() {
    fillWindow(find("Img_Bg"));
    Node* rail = find("Img_Tools_Bg");
    rail->setX(width());
    find("Img_Item_Bg")->setX(width() - rail->width() + kBoardOverlap);
    GTools::layoutRight(find("Img_Shadow"));

    // The arrows and the lists must exist before listScroll, which moves the selected list and
    // sets which arrows show.
    createArrows();
    createDish();
    createShelf();
    createItemLists();
    listScroll();
    refreshTypeSel();
}

void RewardShowForm::createItemLists() {
    auto* pattern = find<Widget>("Img_ItemBg");
    hideOwnPicture(pattern);
    localize(pattern->find<Image>("Img_New"));
    if (GTools::isChineseLanguage())
        find<Image>("Img_Item_3")->setPicture("imgs/zhanshigui/ui/biaoti_cn/ui_item_biankuangibiaoti.png");

    for (int index = 0; index < kListCount; ++index) {
        auto* tab = find<Widget>(numbered("Img_ItemBg", index));
        tab->setTag(index);
        onTap(tab, [this, tab] { onClickedType(tab); });
        localize(tab->find<Image>(numbered("Img_New", index)));

        ListView* list = _vListViews[index] = find<ListView>(numbered("ListView", index));
        list->setScrollHandler([this](ScrollEvent event) { onTouchScrollCallBack(event); });
        // Types count from 1, so list 0 takes type 1; refresh relies on the same shift.
        for (const Rewards* reward : ItemList::getInstance()->getRewardsByType(index + 1))
            list->addItem(createEntry(pattern, *reward));
    }
    resetListView();
    refresh();
}

Widget* RewardShowForm::createEntry(const Widget* pattern, const Rewards& reward) {
    Widget* entry = pattern->clone();
    entry->setVisible(true);
    entry->setTag(reward.ID);
    // Keeps the address, as the tap handlers below do, so the reward must outlive the form and
    // can't be a local copy.
    _vItemCells.push_back({entry, &reward});

    auto* icon = entry->find<Image>("Img_Icon");
    icon->setTag(reward.ID);
    if (isShelfObject(reward)) {
        onTap(icon, [this, icon, &reward] { onTouchRewardItem(icon, reward); });
    } else {
        icon->setScale(kTrimIconScale);
        onTap(icon, [this, &reward] { onClickedRewardItem(reward); });
    }
    return entry;
}

void RewardShowForm::refresh() {
    std::array<bool, kListCount> hasNews{};
    // refreshEntry stands first in the condition because it also repaints the cell; the other way
    // round, plates and borders would be skipped. A new object of type 2 sets hasNews[1], the
    // badge of the second tab.
    for (const auto& [cell, reward] : _vItemCells)
        if (refreshEntry(cell, *reward) && isShelfObject(*reward))
            hasNews[reward->Type - 1] = true;
    for (int index = 0; index < kListCount; ++index)
        find(numbered("Img_New", index))->setVisible(hasNews[index]);

    // onClickedRewardItem clears the pending item, so it is applied once and not again at each
    // later refresh.
    if (_pPendingItem && isUsable(*_pPendingItem)) {
        playSound(RES_SOUND_ID_BUTTON);
        onClickedRewardItem(*_pPendingItem);
    }
}

bool RewardShowForm::refreshEntry(Widget* entry, const Rewards& reward) {
    const bool locked = !isUsable(reward);
    // An unwon match prize shows Icon2 and no lock, while a locked reward of the unlock kind shows
    // Icon1 under a lock.
    const bool unwon = locked && reward.GetType == REWARD_GET_MATCH;
    const bool fresh = isNew(reward);
    entry->find<Image>("Img_Icon")->setPicture(pictureOf(unwon ? reward.Icon2 : reward.Icon1));
    entry->find("Img_Lock")->setVisible(locked && reward.GetType == REWARD_GET_UNLOCK);
    entry->find("Img_New")->setVisible(fresh);
    return fresh;
}

void RewardShowForm::onClickedType(Widget* tab) {
    _iSelType = tab->tag();
    // Changing the list withdraws the request, so a later unlock doesn't apply that plate or
    // border by itself.
    _pPendingItem = nullptr;
    resetListView();
    listScroll();
    refreshTypeSel();
}

void RewardShowForm::refreshTypeSel() {
    for (int index = 0; index < kListCount; ++index)
        find(numbered("Img_ItemBg", index))->find("Img_Sel")->setVisible(index == _iSelType);
}

void RewardShowForm::resetListView() {
    for (int index = 0; index < kListCount; ++index)
        _vListViews[index]->setVisible(index == _iSelType);
}

void RewardShowForm::onClickedRewardItem(const Rewards& trim) {
    if (isUsable(trim)) {
        _pPendingItem = nullptr;
        TrophyShelf::choose(trim);
        TrophyShelf::drawTrim(root());
    } else if (!UIManager::findForm(WINDOW_ID_UNLOCK_ITEM)) {
        // Reached only while no unlock form is open, so a second quick tap neither replaces the
        // pending item nor stacks another form.
        _pPendingItem = &trim;
        make<UnlockItemForm>(UNLOCK_KIND_REWARD, trim.ID)->show();
    }
}

void RewardShowForm::showResultLayer(Node* sender) {
    sender->setVisible(false);
    setFormTouchDisEnabled();
    addChild(make<WelldoneForm>(), kEffectZ);
    if (NavMenuForm* menu = navMenu())
        menu->hideAdPanel();
}

bool RewardShowForm::isUsable(const Rewards& reward) {
    return reward.GetType == REWARD_GET_FREE || Permission::getInstance()->getItemPermission(reward.Key);
}

std::string RewardShowForm::pictureOf(int imageId) {
    const Images* image = ItemList::getInstance()->getImageById(imageId);
    return image ? image->Path : "";
}
