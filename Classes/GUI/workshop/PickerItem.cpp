/*
 * Presents a model or a decoration as a lockable choice, whose state comes from Permission's
 * record for its key and then from the record's own mode. It keeps pointers into that record,
 * which must therefore outlive it.
 */
#include "GUI/workshop/PickerItem.h"

#include "services/Permission.h"
#include "services/ZorvSDK.h"

std::optional<PickerItem> PickerItem::of(Model* model) {
    return model ? std::optional(PickerItem(*model, UNLOCK_KIND_MODEL)) : std::nullopt;
}

std::optional<PickerItem> PickerItem::of(Decoration* decoration) {
    return decoration ? std::optional(PickerItem(*decoration, UNLOCK_KIND_DECORATION)) : std::nullopt;
}

PickerItem::Lock PickerItem::lock() const {
    if (isUnlocked())
        return Lock::Open;
    // With no video to play, a video lock reads as Coins here without any change to the stored
    // mode; fallBackToCoins() is what rewrites it.
    if (*_mode == UNLOCK_BY_COIN || !ZorvSDK::getInstance()->canPlayVideo())
        return Lock::Coins;
    return *_mode == UNLOCK_BY_VIDEO ? Lock::Video : Lock::Unknown;
}

void PickerItem::unlock() const {
    Permission::getInstance()->unlockItemPermission(key());
}

void PickerItem::unlockIfFree() const {
    if (*_mode == UNLOCK_FREE && !isUnlocked())
        unlock();
}

void PickerItem::fallBackToCoins() const {
    ZorvSDK* host = ZorvSDK::getInstance();
    if (*_mode == UNLOCK_BY_VIDEO && !isUnlocked() && !(host->isNetworkAvailable() && host->canPlayVideo()))
        *_mode = UNLOCK_BY_COIN;
}

bool PickerItem::isUnlocked() const {
    return Permission::getInstance()->getItemPermission(key());
}
