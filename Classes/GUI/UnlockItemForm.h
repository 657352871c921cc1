#pragma once

#include "GUI/PopupForm.h"

#include <optional>

/// The table that an item belongs to.
enum UnlockKind : int { UNLOCK_KIND_AVATAR, UNLOCK_KIND_REWARD, UNLOCK_KIND_MODEL, UNLOCK_KIND_DECORATION };

/// Sells one locked item for coins: `make<UnlockItemForm>(UNLOCK_KIND_MODEL, id)->show()`. When the player has admired
/// the purchase, the menu bar and the screens that offer such items are told to redraw.
class UnlockItemForm : public PopupForm {
public:
    UnlockItemForm(UnlockKind kind, int id) : PopupForm(WINDOW_ID_UNLOCK_ITEM), itemId(id), unlockKind(kind) {}
    bool init() override;
    void closeForm() override;

private:
    /// What the four tables have in common.
    struct Offer {
        std::string picture;
        float pictureScale;
        int price;
        std::string key;
        const char* notification;
    };

    std::optional<Offer> findOffer() const;
    void createUI();
    void updateUI();
    void onUnlockTapped();
    void payWithCoins(const Offer& offer);
    void explainTooFewCoins();

    int itemId;
    UnlockKind unlockKind;
};
