/*
 * Prices the finished job, sets out the counter and sees to the handing over. init counts the
 * price first, because building the screen already shows it. _step goes from Money to Receipt when
 * the drawer is shut, and to Package when the receipt reaches the customer's hand; it tells the
 * guide hand what to point at. Money, receipt and parcel all pass their touches through carry, and
 * the parcel's arrival leads to showResultLayer and from there back to the hall.
 */
#include "GUI/hall/CheckoutForm.h"

#include "Entity/ItemList.h"
#include "Entity/ResourceManager.h"
#include "Entity/Role.h"
#include "GUI/NavMenuForm.h"
#include "GUI/UIGuideForm.h"
#include "GUI/WelldoneForm.h"
#include "GUI/hall/RoleArmature.h"
#include "services/GTools.h"
#include "services/Notifications.h"
#include "services/Player.h"

#include <algorithm>
#include <limits>

using namespace engine;

namespace {

constexpr int kCustomerZ = -1;
constexpr float kSlideTime = 0.2f;
constexpr float kPraiseDelay = 2;
/// How far the things at the ends of the counter reach beyond the window.
constexpr float kLeftOverhang = 20;
constexpr float kRightOverhang = 10;
/// From the right edge to the parcel, in parcel widths.
constexpr float kPackageInset = 0.7f;

// Model, colour and fabric must all match; two out of three earn nothing. An order without a
// customer gets no bonus.
bool isAsWished(const Player& order) {
    const RoleArmature* customer = order.currentHero;
    return customer && order.dollModelId == customer->getDollModelID() &&
           order.dollColorId == customer->getDollColorID() && order.dollTextureId == customer->getDollTextureID();
}

void returnToHall() {
    Form::hideGuideHand();
    Form::showWinForm(WINDOW_ID_HALL);
    notifications().post(Notify::kFinishJob);
}

} // namespace

CheckoutForm::~CheckoutForm() {
    ResourceManager::getInstance()->delayClearMemory();
}

bool CheckoutForm::init() {
    countPrice();
    createUI();
    hideBanner();
    return true;
}

// Adds up the OutPut of the model, the decorations and the picture. A model of 20 with eyes of 3,
// made as wished, comes to 20 + 3 + 5 = 28. A record that isn't found adds 0.
void CheckoutForm::countPrice() {
    const Player& order = *Player::getInstance();
    ItemList& catalogue = *ItemList::getInstance();
    std::int64_t sum = isAsWished(order) ? WISH_BONUS : 0;
    const auto add = [&sum](const auto* record) { sum += record ? record->OutPut : 0; };

    add(catalogue.getModelById(order.dollModelId));
    for (int type = DECORATION_TYPE_EYES; type <= DECORATION_TYPE_DECO; ++type)
        add(catalogue.getDecorationByTypeAndIndex(type, order.decorationIndex[type - 1]));
    add(catalogue.getDecorationByTypeAndIndex(DECORATION_TYPE_PICTURE, order.pictureIndex));
    // The sum is kept in 64 bits so that it can't wrap before this point; the price then ends
    // between 0 and the largest int.
    _price = static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
}

void CheckoutForm::refresh() {
    // At least two digits before the point: 7 is shown as 07.00 and 128 as 128.00.
    find<Digits>("Label_Price")->setText(fmt::format("{:02}.00", _price));
}

void CheckoutForm::createUI() {
    loadRoot("ui/UI_Checkout.csb");
    GTools::layoutScale(find("Img_Bg"));
    GTools::layoutScale(find("Img_DeskNew"));
    find("Img_Deco1")->setX(-kLeftOverhang);
    find("Img_Deco2")->setX(windowSize().width + kRightOverhang);

    createCustomer();
    createTill();
    createPackage();
    refresh();
    // Comes last, as its delayed steps use the customer, the drawer and the till made above.
    playEnterCashModeAnimation();
}

void CheckoutForm::createCustomer() {
    // Set ahead of the early return below: receipt and parcel are dropped on this panel even when
    // no customer is there.
    _customerHand = find<Widget>("Panel_Hero_Target2");
    const RoleArmature* hero = Player::getInstance()->currentHero;
    _customer = RoleArmature::create(hero ? hero->role() : nullptr, 1);
    if (!_customer)
        return;
    _customer->setPosition(_customer->role()->CheckOutPos1);
    _customer->playAction(ROLE_ACTION_PAY, Loop::No);
    find("Panel_Hero")->addChild(_customer, kCustomerZ);
    find("Img_Dot_2")->setX(_customer->x());
}

// Stores the parcel's place on the counter, then parks it beyond the right edge. In a window 960
// wide, a parcel of 200 has a margin of 140, so its home is 820 and it waits at 1100. rememberHome
// has to stand between the two moves.
void CheckoutForm::createPackage() {
    _package = find<Widget>("Panel_Package");
    const float margin = kPackageInset * _package->scaledSize().width;
    _package->setX(windowSize().width - margin);
    rememberHome(_package);
    _package->setX(windowSize().width + margin);
    _package->setVisible(false);
    _package->setTouchHandler(std::bind_front(&CheckoutForm::onTouchPackageCallback, this));
}

bool CheckoutForm::checkCollisionTarget(const Widget* one, const Widget* other) {
    return one->worldBounds().intersects(other->worldBounds());
}

// A release and a cancel both send the thing home. Since the result is true just for a move,
// things are caught while they are dragged over their target, and not when they are let go.
bool CheckoutForm::carry(Widget* thing, TouchPhase phase) {
    if (phase == TouchPhase::Began) {
        // Stops a slide home that is still running, which would pull against the finger.
        thing->stopAllActions();
        cancelGuide();
        playSound(RES_SOUND_ID_BUTTON);
    } else if (phase == TouchPhase::Moved) {
        moveToFinger(thing);
    } else {
        restoreWidgetPosition(thing, kSlideTime);
        showGuide();
    }
    return phase == TouchPhase::Moved;
}

// The receipt is handed over as soon as its bounds touch the hand's.
void CheckoutForm::onTouchTicketCallback(Widget* ticket, TouchPhase phase) {
    if (!carry(ticket, phase) || !checkCollisionTarget(ticket, _customerHand))
        return;
    // No more touches from here, so that further moves of the same finger don't hand it over
    // again.
    ticket->setTouchEnabled(false);
    ticket->setVisible(false);
    _package->setVisible(true);
    _package->setTouchEnabled(true);
    restoreWidgetPosition(_package, kSlideTime);
    // The step must change before showGuide, which otherwise would still point at the receipt.
    _step = Step::Package;
    showGuide();
}

void CheckoutForm::onTouchPackageCallback(Widget* package, TouchPhase phase) {
    const bool moved = carry(package, phase);
    Node* shadow = package->find("Img_Package_Sd");
    if (phase == TouchPhase::Began) {
        shadow->setVisible(false);
    } else if (!moved) {
        package->runAction(sequence(delay(kSlideTime), call([shadow] { shadow->setVisible(true); })));
    } else if (_customerHand->worldBounds().contains(package->worldPosition())) {
        package->setTouchEnabled(false);
        package->setVisible(false);
        showResultLayer();
    }
}

void CheckoutForm::showResultLayer() {
    blockTouches();
    if (_customer)
        _customer->playAction(ROLE_ACTION_GLAD, Loop::No);
    playFanfare();
    setFormTouchDisEnabled();
    cancelGuide();
    // Leaves two seconds for the glad customer and the fanfare. returnToHall is handed to the
    // praise form as its callback, so the hall isn't opened from here.
    delayExecute(this, kPraiseDelay, [this] {
        addChild(make<WelldoneForm>(returnToHall), kEffectZ);
        if (NavMenuForm* menu = navMenu())
            menu->hideAdPanel();
    });
}

void CheckoutForm::onScheduleGuide(UIGuideForm& hand) {
    if (_step != Step::Money) {
        hand.showSlideGuide(worldCenter(_step == Step::Receipt ? _ticket : _package), worldCenter(_customerHand));
        return;
    }
    std::vector<Widget*> loose;
    // Pieces on their way to the drawer can't be touched and so are left out. When none is loose,
    // no hint is shown.
    std::ranges::copy_if(_money, std::back_inserter(loose), &Widget::isTouchEnabled);
    if (loose.empty())
        return;
    const Widget* piece = GTools::pick(loose);
    hand.showSlideGuide(piece->worldPosition(), worldCenter(compartment(piece->tag())));
}
