// The till's first half: from the money on the counter to the closed drawer.

#include "GUI/NavMenuForm.h"
#include "GUI/hall/CheckoutForm.h"
#include "GUI/hall/RoleArmature.h"
#include "services/GTools.h"
#include "services/SaveManage.h"

#include <algorithm>

using namespace engine;

namespace {

/// A piece's tag, which is also the index of its compartment.
enum MoneyKind : int { kFirstNote, kSecondNote, kFirstCoin, kSecondCoin, kKindCount };

/// The notes or the coins, and how they appear on the counter.
struct Pile {
    const char* panel;
    // The pile holds this kind and the one after it.
    MoneyKind firstKind;
    // Seconds from the laying out until the pieces begin to grow.
    float wait;
    float growSeconds;
    float scale;
};

constexpr Pile kPiles[] = {{"Panel_Paper", kFirstNote, 0.4f, 0.5f, 0.7f},
                           {"Panel_Coin", kFirstCoin, 1.5f, 0.05f, 0.8f}};

constexpr int kPiecesInPile = 4;
// Tied to kPiecesInPile: one piece of each kind is certain, and the other two may both be of the
// same kind, which makes 1 + 2 = 3.
constexpr int kSlotsInCompartment = 3;

constexpr float kPayDelay = 0.7f;
constexpr float kOpenDelay = 1.8f;
constexpr float kFirstHintDelay = 1.5f;
constexpr float kDropTime = 0.5f;
constexpr int kFlyingCoins = 3;
constexpr Vec2 kCoinsAboveTicket{0, 50};

// The coin pictures run against the kinds: kFirstCoin has coin2 and kSecondCoin has coin1. Pieces
// and slots both get their pictures here, so they match.
std::string pictureOf(int kind) {
    switch (kind) {
    case kFirstNote: return GTools::localized("imgs/casher/ani_casher_cash1.png");
    case kSecondNote: return GTools::localized("imgs/casher/ani_casher_cash2.png");
    case kFirstCoin: return GTools::localized("imgs/casher/ani_casher_coin2.png");
    default: return "imgs/casher/ani_casher_coin1.png";
    }
}

/// A pile's piece or a compartment's slot, counted from 1.
Image* spot(Node* parent, int number) {
    return parent->find<Image>(fmt::format("Img_Dot{}", number));
}

Image* layOutPiece(Image* piece, const Pile& pile, int index) {
    // One of each of the two kinds, and the rest by chance: no compartment gets more than its slots.
    const int kind = index < 2 ? pile.firstKind + index : GTools::random(pile.firstKind, 2);
    // The tag alone leads to the right compartment later, both for the drop and for the hint.
    piece->setTag(kind);
    piece->setPicture(pictureOf(kind));
    piece->setScale(0);
    piece->runAction(sequence(delay(pile.wait), scaleTo(pile.growSeconds, pile.scale)));
    Form::rememberHome(piece);
    return piece;
}

/// A slot is taken as soon as a piece sets out for it, since another finger may bring the next before that one lands.
Image* takeSlot(Node* compartment) {
    compartment->setCounter(compartment->counter() + 1);
    // Should the count ever pass 3, further pieces share the last slot instead of asking for one
    // that the layout lacks.
    return spot(compartment, std::min(compartment->counter(), kSlotsInCompartment));
}

std::string tillClip(const std::string& name) {
    return GTools::isChineseLanguage() ? name : "en_" + name;
}

} // namespace

void CheckoutForm::createTill() {
    _drawer = find<Widget>("Panel_Box");
    hideWidgetItem(_drawer);
    for (int kind = 0; kind < kKindCount; ++kind) {
        // The compartments are shown again after the drawer's contents were hidden, and then their
        // own contents are hidden. A slot appears when its piece lands.
        compartment(kind)->setVisible(true);
        hideWidgetItem(compartment(kind));
        for (int number = 1; number <= kSlotsInCompartment; ++number)
            spot(compartment(kind), number)->setPicture(pictureOf(kind));
    }

    _till = makeSkeleton("skeleton/checkout/shouyin");
    _till->play(tillClip("close_stand01"), Loop::No);
    find("Img_Checker")->addChild(_till);

    _ticket = localize(find<Image>("Img_Ticket"));
    _ticket->setVisible(false);
    _ticket->setTouchHandler(std::bind_front(&CheckoutForm::onTouchTicketCallback, this));
    // Stored while the receipt is still hidden; this is where carry sends it back to if it is let
    // go too early.
    rememberHome(_ticket);
}

Widget* CheckoutForm::compartment(int kind) const {
    return _drawer->find<Widget>(fmt::format("Panel_Box_{}", kind + 1));
}

void CheckoutForm::playEnterCashModeAnimation() {
    runAction(
        sequence(delay(kPayDelay), call([this] { layOutMoney(); }), delay(kOpenDelay), call([this] { openTill(); })));
    delayExecute(this, kFirstHintDelay, [this] { showGuide(); });
}

// Fills _money, on which the hint and the test for the end both rely. It is to run once, as a
// second run would list the same pieces again.
void CheckoutForm::layOutMoney() {
    if (_customer)
        _customer->playAction(ROLE_ACTION_PAY, Loop::Yes);
    playSound(RES_SOUND_ID_COIN);
    for (const Pile& pile : kPiles) {
        Node* panel = _drawer->find(pile.panel);
        panel->setVisible(true);
        for (int index = 0; index < kPiecesInPile; ++index) {
            Image* piece = layOutPiece(spot(panel, index + 1), pile, index);
            piece->setTouchHandler(std::bind_front(&CheckoutForm::onTouchCoinCallback, this));
            _money.push_back(piece);
        }
    }
}

void CheckoutForm::openTill() {
    _till->queue(tillClip("open"), Loop::No);
    playSound(RES_SOUND_ID_TILL_OPEN);
    // Touch is switched on together with the opening of the till, when the pieces have grown to
    // full size.
    for (Widget* piece : _money)
        piece->setTouchEnabled(true);
}

// The piece is caught as soon as it touches the compartment of its own kind. Over a wrong one
// nothing happens, and on release carry sends it home.
void CheckoutForm::onTouchCoinCallback(Widget* piece, TouchPhase phase) {
    moveToFinger(piece);
    if (phase == TouchPhase::Began) {
        piece->setZOrder(++_topZ);
        // Z order counts among siblings, so the pile's panel has to rise too, or a note would
        // still pass under the coins.
        piece->parent()->setZOrder(_topZ);
    }
    if (carry(piece, phase) && checkCollisionTarget(piece, compartment(piece->tag())))
        dropIntoDrawer(piece);
}

// Flies the piece into the next free slot, taking on the slot's tilt and size, and then lets the
// slot's picture stand in for it. The target is converted because piece and slot have different
// parents. conceal must come before land, since land asks whether a piece is still visible.
void CheckoutForm::dropIntoDrawer(Widget* piece) {
    Image* slot = takeSlot(compartment(piece->tag()));
    const auto land = [this, piece, slot] {
        slot->setVisible(true);
        onPieceArrived(piece);
    };
    // Ends the drag: a further move or the release would otherwise send the piece off again or
    // slide it home.
    piece->setTouchEnabled(false);
    piece->runAction(sequence(together(rotateTo(kDropTime, slot->rotation()), scaleTo(kDropTime, slot->scaleX()),
                                       moveTo(kDropTime, piece->toParentSpace(slot->worldPosition()))),
                              conceal(), call(land)));
}

void CheckoutForm::onPieceArrived(const Widget* piece) {
    burstStars(piece->worldPosition());
    playSound(RES_SOUND_ID_COIN);
    // With two pieces in flight, the first to land finds the other still visible and just asks for
    // a hint; the last one closes the till, so the price is booked once.
    if (checkFinishCheckout())
        playCloseCheckoutAnimation();
    else
        showGuide();
}

// Goes by visibility, so a piece in flight still counts as outstanding. An empty list would pass
// too, which makes the answer meaningful only after layOutMoney.
bool CheckoutForm::checkFinishCheckout() const {
    return std::ranges::none_of(_money, &Widget::isVisible);
}

void CheckoutForm::playCloseCheckoutAnimation() {
    playSound(RES_SOUND_ID_BUTTON);
    _drawer->setVisible(false);

    // Books the price whether or not there is a menu to show the flying coins.
    SaveManage::addCoins(_price);
    if (NavMenuForm* menu = navMenu())
        menu->playAddCoinAnimation(_ticket->worldPosition() + kCoinsAboveTicket, kFlyingCoins, _price);

    // Runs when the closing clip is over, so the receipt can't be seen or taken before the till is
    // shut.
    const auto offerReceipt = [this] {
        _ticket->setVisible(true);
        _ticket->setTouchEnabled(true);
        _till->play(tillClip("close_stand01"), Loop::No);
    };
    playSound(RES_SOUND_ID_TILL_RING);
    _till->play(tillClip("close"), Loop::No, {.onComplete = offerReceipt});
    playSound(RES_SOUND_ID_TILL_CLOSE);

    _step = Step::Receipt;
    showGuide();
}
