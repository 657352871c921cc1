/*
 * Turns taps on catalogue rows into a choice, a video or a purchase. A row's tag comes back
 * through its handler, the subclass looks the item up by it and passes it to `pick`, which returns
 * true for an open item and otherwise offers the way to unlock it. A finished video returns
 * through `finishVideoWatch`, which unlocks the item by its key. Rows are redrawn through the
 * subclass's `refresh`, called on a notification or by the reward pop-up.
 */
#include "GUI/workshop/PickerForm.h"

#include "Entity/ItemList.h"
#include "GUI/BuySuccessForm.h"
#include "GUI/NavMenuForm.h"
#include "GUI/UIManager.h"
#include "GUI/hall/DollRender.h"
#include "services/Notifications.h"

using namespace engine;

namespace {

constexpr float kRewardDelay = 0.5f;
constexpr float kWobbleStep = 0.09f;

} // namespace

PickerForm::PickerForm(WINDOW_ID id, float rewardScale) : Form(id), _rewardScale(rewardScale) {
    addVideoListener();
    observe(Notify::kRefresh, [this] { refresh(); });
}

PickerForm::Item PickerForm::decorationAt(int type, int place) {
    return PickerItem::of(ItemList::getInstance()->getDecorationByTypeAndIndex(type, place));
}

PickerForm::Item PickerForm::itemByKey(const std::string& key) const {
    return PickerItem::of(ItemList::getInstance()->getDecorationByKey(key));
}

void PickerForm::finishVideoWatch(const std::string& key) {
    const Item item = key.empty() ? std::nullopt : itemByKey(key);
    if (!item)
        return;
    // Done before the delay, so the reward does not depend on the pop-up being shown.
    item->unlock();
    delayExecute(this, kRewardDelay, [this, icon = item->icon()] {
        // The pop-up belongs to the scene and may outlive this screen.
        const auto redraw = [id = getWindowID()] {
            // The screen is looked up by id when the callback runs; if it has closed by then,
            // nothing is redrawn.
            if (Form* picker = UIManager::findForm(id))
                picker->refresh();
        };
        BuySuccessForm::create(icon, _rewardScale, redraw)->show();
    });
}

void PickerForm::wireRow(Widget* row, int tag, RowHandler onTapped) {
    // The tag is also kept on the widget, because `frameRow` and `drawList` read it there.
    row->setTag(tag);
    onTap(row, [tag, onTapped = std::move(onTapped)] { onTapped(tag); });
}

void PickerForm::fillList(ListView* list, int type, const RowHandler& onTapped) {
    const auto* pattern = find<Widget>("Panel_Item");
    const auto count = std::ssize(ItemList::getInstance()->getDecorationByType(type));
    // Places count from 1, as `decorationAt` expects, so a row's tag can be passed to it
    // unchanged.
    for (int place = 1; place <= count; ++place) {
        Widget* row = pattern->clone();
        row->setName(fmt::format("Panel_Row{}", place));
        row->setVisible(true);
        wireRow(row, place, onTapped);
        list->addItem(row);
    }
}

void PickerForm::drawRow(Widget* row, const Item& item) {
    // The row keeps its old picture and badges, so a caller with fewer items than rows has to hide
    // the rest itself.
    if (!item)
        return;
    // These two can change the lock, so they come before it is read. An open item then shows
    // neither badge.
    item->fallBackToCoins();
    item->unlockIfFree();

    const PickerItem::Lock lock = item->lock();
    row->find<Image>("Img_Icon")->setPicture(item->icon());
    row->find("Img_Lock1")->setVisible(lock == PickerItem::Lock::Video);
    row->find("Img_Lock2")->setVisible(lock == PickerItem::Lock::Coins);
}

void PickerForm::drawList(const ListView* list, int type) {
    for (Widget* row : list->items())
        drawRow(row, decorationAt(type, row->tag()));
}

void PickerForm::frameRow(const std::vector<Widget*>& rows, int tag) {
    for (Widget* row : rows)
        row->find("Img_Select")->setVisible(row->tag() == tag);
}

bool PickerForm::pick(const Item& item) {
    // Brings the item up to date first, so an item drawn with a video badge may now lead to its
    // price.
    if (item)
        item->fallBackToCoins();
    return pickAsDrawn(item);
}

bool PickerForm::pickAsDrawn(const Item& item) {
    if (!item)
        return false;
    const PickerItem::Lock lock = item->lock();
    if (lock == PickerItem::Lock::Video)
        playVideo(item->key());
    else if (lock == PickerItem::Lock::Coins)
        make<UnlockItemForm>(item->kind(), item->id())->show();
    // Answers from the lock read above, so a tap that opens a video or a price returns false.
    return lock == PickerItem::Lock::Open;
}

DollRender* PickerForm::placeDoll(DollRender* doll, Node* panel, Vec2 shares) {
    const Size room = panel->scaledSize();
    // Shares of 0.5 and 0.5 in a panel of 400 by 600 put the doll at 200, 300.
    doll->setPosition({shares.x * room.width, shares.y * room.height});
    doll->fresh();
    panel->addChild(doll);
    return doll;
}

void PickerForm::showChange(DollRender* doll) {
    doll->fresh();
    // Ends a wobble still running, so quick taps do not pile up. The last step returns to scale 1,
    // which is why the doll must stand at full size.
    doll->stopAllActions();
    doll->runAction(
        sequence(scaleTo(kWobbleStep, 1.04f, 0.96f), scaleTo(kWobbleStep, 0.98f, 1.03f), scaleTo(kWobbleStep, 1)));
}

void PickerForm::offerNext(float seconds, std::optional<float> fromRight) {
    // Marked at the first call, even when the arrow is delayed, so later calls are ignored
    // whatever their delay or place.
    if (std::exchange(_nextRequested, true))
        return;
    // The place is worked out now: 450 from the right in a width of 1280 gives 830, and without a
    // value it is 0. The menu is looked up only when the request runs, as it may be absent then.
    const auto request = [x = fromRight ? width() - *fromRight : 0] {
        if (NavMenuForm* menu = navMenu())
            menu->showNext({}, x);
    };
    if (seconds > 0)
        delayExecute(this, seconds, request);
    else
        request();
}
