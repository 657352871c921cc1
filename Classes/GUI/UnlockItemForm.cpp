/*
 * Offers a single item for coins. findOffer turns the kind and id into one common record of
 * picture, scale, price, key and notification, so showing and paying needn't know which table the
 * item came from. The record is looked up once for display and again at the tap. A tap then closes
 * the form, explains that coins are short, or pays and opens the success pop-up, whose callback
 * closes this form.
 */
#include "GUI/UnlockItemForm.h"

#include "Entity/ItemList.h"
#include "GUI/AlertDialog.h"
#include "GUI/BuySuccessForm.h"
#include "services/Notifications.h"
#include "services/Permission.h"
#include "services/SaveManage.h"

using namespace engine;

namespace {

constexpr float kModelScale = 0.6f;
constexpr Size kIconRoom{220, 220};
constexpr float kUnlockButtonDelay = 0.3f;

std::string iconOf(const std::vector<std::string>& pictures) {
    // An item without pictures gives an empty path, as front() on an empty vector is undefined.
    return pictures.empty() ? "" : pictures.front();
}

} // namespace

bool UnlockItemForm::init() {
    createUI();
    updateUI();
    return true;
}

std::optional<UnlockItemForm::Offer> UnlockItemForm::findOffer() const {
    auto* catalogue = ItemList::getInstance();
    switch (unlockKind) {
    case UNLOCK_KIND_AVATAR:
        if (const Avatar* part = catalogue->getAvatarByID(itemId))
            return Offer{part->UIIcon, 1, part->Price, part->ItemKey, Notify::kUnlockItem};
        break;
    case UNLOCK_KIND_REWARD:
        if (const Rewards* reward = catalogue->getRewardById(itemId)) {
            // A reward whose icon is missing can still be bought; only its picture path is empty.
            const Images* icon = catalogue->getImageById(reward->Icon1);
            return Offer{icon ? icon->Path : "", 1, reward->ClearCost, reward->Key, Notify::kUnlockReward};
        }
        break;
    case UNLOCK_KIND_MODEL:
        if (const Model* model = catalogue->getModelById(itemId))
            return Offer{iconOf(model->Pics), kModelScale, model->Coin, model->Key, Notify::kRefresh};
        break;
    case UNLOCK_KIND_DECORATION:
        if (const Decoration* decoration = catalogue->getDecorationById(itemId))
            return Offer{iconOf(decoration->Pics), 1, decoration->Coin, decoration->Key, Notify::kRefresh};
        break;
    }
    return std::nullopt;
}

void UnlockItemForm::createUI() {
    playSound(RES_SOUND_ID_POPUP_OPEN);
    Node* box = openBox("ui/UI_UnlockItem.csb", "Img_Center");
    localize(box->find<Image>("Img_Title"));
    localize(box->find<Image>("Img_PriceBg"));

    auto* unlock = box->find<Widget>("Img_Unlock_Item");
    onPress(unlock, [this] { onUnlockTapped(); });
    delayShowNode(unlock, kUnlockButtonDelay);
    wireCloseButton(box);
}

void UnlockItemForm::updateUI() {
    const auto offer = findOffer();
    if (!offer)
        return;
    auto* icon = root()->find<Image>("Img_Icon");
    icon->setPicture(offer->picture);
    if (unlockKind == UNLOCK_KIND_MODEL)
        icon->setScale(kModelScale);
    // This comes last because it has to judge the new picture at the scale just set.
    shrinkToFit(icon, kIconRoom);
    root()->find<Text>("Label_Price")->setText(std::to_string(offer->price));
}

void UnlockItemForm::onUnlockTapped() {
    const auto offer = findOffer();
    // Taps during closing are ignored, and an item priced below 1 can't be had here, not even for
    // nothing.
    if (isClosing() || !offer || offer->price < 1)
        return;
    // Ownership is checked before the balance, so an item that is already unlocked is not charged
    // again.
    if (Permission::getInstance()->getItemPermission(offer->key))
        closeForm();
    else if (SaveManage::coins() < offer->price)
        explainTooFewCoins();
    else
        payWithCoins(*offer);
}

// The pop-ups that these two open may outlive this one, if its close button was tapped at the same moment.

void UnlockItemForm::explainTooFewCoins() {
    root()->find<Widget>("Panel_KeyBoard_Mask")->setTouchEnabled(true);
    AlertDialog::createDialog(MESSAGE_ID_NOT_ENOUGH_COINS, false, [self = RefPtr<Form>(this)](AlertDialogButtonEnum) {
        self->closeForm();
    })->show();
}

void UnlockItemForm::payWithCoins(const Offer& offer) {
    // Coins and permission change here at once, whatever becomes of the success pop-up. Only the
    // notifications wait for its callback, so displays that depend on them refresh later.
    SaveManage::addCoins(-offer.price);
    Permission::getInstance()->unlockItemPermission(offer.key);
    // The notification is copied into the callback because `offer` refers to a local of
    // onUnlockTapped, which is gone by the time the callback runs.
    BuySuccessForm::create(offer.picture, offer.pictureScale, [self = RefPtr<Form>(this), news = offer.notification] {
        self->closeForm();
        notifications().post(Notify::kRefreshCoin);
        notifications().post(news);
    })->show();
}

void UnlockItemForm::closeForm() {
    // The close button and a pop-up's callback can both lead here; the check keeps the sound from
    // playing again.
    if (isClosing())
        return;
    playSound(RES_SOUND_ID_POPUP_CLOSE);
    closeBox();
}
