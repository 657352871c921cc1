#pragma once

#include "GUI/Form.h"

#include <vector>

class RoleArmature;

/// The till, where a job ends. The customer lays money on the counter and the player sorts it into the drawer, which
/// closes and books the price; then the receipt and the parcel are handed over. There is no way out but to finish.
class CheckoutForm : public Form {
public:
    /// For a doll whose model, colour and fabric are those that the customer wished for.
    static constexpr int WISH_BONUS = 5;

    CheckoutForm() : Form(WINDOW_ID_CHECKOUT) {}
    ~CheckoutForm() override;

    bool init() override;
    void refresh() override;

    /// Whether all the money has arrived in the drawer.
    bool checkFinishCheckout() const;
    static bool checkCollisionTarget(const engine::Widget* one, const engine::Widget* other);
    /// The doll needs no scanning, and the parcel comes by itself.
    static bool checkFinishScanGoods() { return true; }
    static void showSendCakeToCustomer() {}

private:
    enum class Step { Money, Receipt, Package };

    void countPrice();
    void createUI();
    void createCustomer();
    void createTill();
    void createPackage();
    void onScheduleGuide(UIGuideForm& hand) override;
    /// What money, receipt and parcel do alike under a finger. True while the thing is being moved.
    bool carry(engine::Widget* thing, engine::TouchPhase phase);

    // The money

    void playEnterCashModeAnimation();
    void layOutMoney();
    void openTill();
    engine::Widget* compartment(int kind) const;
    void onTouchCoinCallback(engine::Widget* piece, engine::TouchPhase phase);
    void dropIntoDrawer(engine::Widget* piece);
    void onPieceArrived(const engine::Widget* piece);
    void playCloseCheckoutAnimation();

    // Handing over

    void onTouchTicketCallback(engine::Widget* ticket, engine::TouchPhase phase);
    void onTouchPackageCallback(engine::Widget* package, engine::TouchPhase phase);
    void showResultLayer();

    Step _step = Step::Money;
    int _price = 0;
    /// Rises with each piece that is picked up, which so lies over the others.
    int _topZ = 0;

    RoleArmature* _customer = nullptr; ///< Null when the order has none.
    engine::Widget* _customerHand = nullptr;
    engine::Skeleton* _till = nullptr;
    engine::Widget* _drawer = nullptr;
    engine::Widget* _ticket = nullptr;
    engine::Widget* _package = nullptr;
    std::vector<engine::Widget*> _money;
};
