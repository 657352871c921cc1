/*
 * Keeps a second set of books beside the saved purse and fails the test when the two disagree. The
 * fixture calls watch() after every step of the device. It books what was spent on unlocks and
 * fees, notes on entering the till or the medal screen what is owed, and books that income once
 * the purse has risen by it. The comparison comes last, so every change that is expected must have
 * been booked before it.
 */
#include "journey/Ledger.h"

#include "Entity/ItemList.h"
#include "GUI/GameScene.h"
#include "GUI/UIManager.h"
#include "GUI/hall/HallForm.h"
#include "GUI/hall/RoleArmature.h"
#include "minigames/MiniBaseLayer.h"
#include "services/Permission.h"
#include "services/Player.h"
#include "services/SaveManage.h"
#include "support/OrdinaryPlayer.h"
#include "support/moves/MiniGameMoves.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

constexpr int kWishBonus = 5;
constexpr int kMatchFee = 30;
constexpr int kMiniGamePrize = 50;

/// Not through SaveManage::coins(), which would hide a debt.
int savedBalance() {
    return SaveManage::getIntSave(SAVE_ID_INT_COIN);
}

const HallForm* hall() {
    return UIManager::findForm<HallForm>(WINDOW_ID_HALL);
}

int priceOfDoll(const Player& order) {
    ItemList& catalogue = *ItemList::getInstance();
    // An id without a record is worth 0.
    const auto worth = [](const auto* record) { return record ? record->OutPut : 0; };
    int price = worth(catalogue.getModelById(order.dollModelId)) +
                worth(catalogue.getDecorationByTypeAndIndex(DECORATION_TYPE_PICTURE, order.pictureIndex));
    // The type moves on with each place, even one that is empty, so the fifth place is always
    // looked up as the fourth type after the eyes.
    for (int type = DECORATION_TYPE_EYES; const int place : order.decorationIndex)
        price += worth(catalogue.getDecorationByTypeAndIndex(type++, place));

    const RoleArmature* customer = order.currentHero;
    // Model, colour and texture must all match, and without a customer there is no bonus.
    const bool asWished =
        customer && std::array{customer->getDollModelID(), customer->getDollColorID(), customer->getDollTextureID()} ==
                        std::array{order.dollModelId, order.dollColorId, order.dollTextureId};
    return price + (asWished ? kWishBonus : 0);
}

} // namespace

void Ledger::watch() {
    if (!_isOpen)
        open();
    // A prize is paid at the tap, but the scene may be held up in the background before it goes.
    if (_hasWonMiniGame && engine::stage().isChanging())
        return;

    // Unlocks are priced only when the purse has fallen. If a fee was the cause, the sum is 0 and
    // nothing is booked. Something unlocked without payment stays unnoticed until the next change
    // of screen, where it fails.
    if (savedBalance() < _balance)
        book("unlock", -priceOfNewUnlocks());
    if (const GameScene* scene = Form::gameScene()) {
        const Form* screen = scene->currentScreen();
        if (const WINDOW_ID id = screen ? screen->getWindowID() : WINDOW_ID_NONE; id != _screen)
            onScreenChanged(id);
        // This phase starts a new day for the books: customers may pay again, and one match may be
        // free again.
        if (hall()->phase() == HALL_PHASE_NONE) {
            _served.clear();
            _hadFreeMatch = false;
        }
        // The fee is due as soon as the loading screen is up.
        if (const WINDOW_ID goal = scene->getCurrentForm(); std::exchange(_goal, goal) != goal) {
            // One match a day is free, and only after the day's customers are finished. A second
            // one costs the fee.
            const bool isFree = !_hadFreeMatch && Player::getInstance()->freeMatchDone &&
                                hall()->customersFinished() >= hall()->GetMaxTaskPerDay();
            if (goal == WINDOW_ID_MATCH_GAME && isFree)
                _hadFreeMatch = true;
            else if (goal == WINDOW_ID_MATCH_GAME)
                book("fee", -kMatchFee);
        }
    }
    watchMiniGames();

    // With 100 in the book and 25 owed, a purse of 100 is still waiting, 125 is booked, and 110
    // fails the comparison below.
    if (_owed > 0 && savedBalance() == _balance + _owed) {
        _sales += _screen == WINDOW_ID_CHECKOUT ? 1 : 0;
        book(_screen == WINDOW_ID_CHECKOUT ? "sale" : "medal", std::exchange(_owed, 0));
    }
    if (savedBalance() != _balance || _balance < 0) {
        ADD_FAILURE() << fmt::format("The purse holds {} and should hold {}, at \"{}\"", savedBalance(), _balance,
                                     OrdinaryPlayer::whereabouts());
        // Starts again from the purse as it is, so that one wrong sum is not reported at each
        // later step, unless the purse is in debt.
        open();
    }
}

void Ledger::open() {
    _isOpen = true;
    _balance = std::max(savedBalance(), 0);
    // The sum is dropped on purpose: the call marks what is already unlocked as known, so that
    // only later unlocks are priced.
    priceOfNewUnlocks();
}

void Ledger::book(const std::string& reason, int coins) {
    _balance += coins;
    _totals[reason] += coins;
}

void Ledger::onScreenChanged(WINDOW_ID screen) {
    EXPECT_EQ(std::exchange(_owed, 0), 0) << "Screen " << _screen << " was left before it had paid";
    EXPECT_EQ(priceOfNewUnlocks(), 0) << "Screen " << _screen << " gave something away";
    // Set only after the check above, which needs the old screen: rewards unlocked while medals
    // are given are not counted as sold.
    _screen = screen;

    const Player& order = *Player::getInstance();
    if (screen == WINDOW_ID_CHECKOUT) {
        EXPECT_TRUE(order.currentHero && order.dollModelId > 0) << "A sale without a customer or a doll";
        // The set holds the customers' pointers and is emptied with the new day, so the same
        // pointer twice in one day means a second payment.
        EXPECT_TRUE(_served.insert(order.currentHero).second) << "A customer pays twice";
        _owed = priceOfDoll(order);
    } else if (screen == WINDOW_ID_MEDAL_GIVING) {
        // Comparing the two conditions with NE asks for exactly one of them. With a reward, the
        // coins are not above 0 and no payment is awaited.
        EXPECT_NE(order.rewardId > 0, order.coinsEarned > 0) << "A medal comes with a reward or with coins";
        _owed = order.coinsEarned;
    }
}

void Ledger::watchMiniGames() {
    const bool isInside = !Form::gameScene() && isInMiniGames();
    // The win was noted on an earlier step and the prize is booked on leaving. Outside there is no
    // game, so the flag drops below and the prize is booked once.
    if (_hasWonMiniGame && !isInside)
        book("mini game", kMiniGamePrize);
    const auto* game = isInside ? Child::lookFor<MiniBaseLayer>() : nullptr;
    _hasWonMiniGame = game && game->getScore() >= game->getTarget();
}

int Ledger::priceOfNewUnlocks() {
    int sum = 0;
    const auto add = [&](const std::string& key, bool isForSale, int price) {
        // The order matters: a locked item is not remembered, so it can still be priced later. An
        // unlocked one is remembered even if it was free, and adds its price only the first time.
        if (Permission::getInstance()->getItemPermission(key) && _unlocked.insert(key).second && isForSale)
            sum += price;
    };
    ItemList& catalogue = *ItemList::getInstance();
    for (const Model* model : catalogue.getModelList())
        add(model->Key, model->IsLock == UNLOCK_BY_COIN, model->Coin);
    for (const Decoration* decoration : catalogue.getDecorationList())
        add(decoration->Key, decoration->IsLock == UNLOCK_BY_COIN, decoration->Coin);
    for (const Avatar* part : catalogue.getAvatar())
        add(part->ItemKey, part->IsLock != 0, part->Price);
    for (const Rewards* reward : catalogue.getRewards())
        add(reward->Key, reward->GetType != REWARD_GET_FREE && _screen != WINDOW_ID_MEDAL_GIVING, reward->ClearCost);
    return sum;
}
