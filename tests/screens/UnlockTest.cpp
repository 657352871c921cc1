/*
 * Buys items through the unlock pop-up and checks the coins, the permission, the notifications and
 * the forms left on screen. The constructor enters the game and picks a ware, offer fills the
 * purse and opens the pop-up for it, and isUnlocked asks about the same ware. A test that wants
 * another item changes ware before it calls offer.
 */
#include "Entity/ItemList.h"
#include "GUI/BuySuccessForm.h"
#include "GUI/UnlockItemForm.h"
#include "services/Notifications.h"
#include "services/Permission.h"
#include "support/GameTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

struct Ware {
    UnlockKind kind;
    int id;
    int price;
    std::string key;
    // Expected straight after kRefreshCoin when the ware is sold.
    const char* news;
};

// The list must not be empty, as the end iterator would then be dereferenced. Of equal prices the
// first record wins.
template <class Record>
const Record& dearest(const std::vector<Record*>& records, int Record::*price) {
    return **std::ranges::max_element(records, {}, price);
}

std::vector<Ware> oneOfEachKind() {
    auto* catalogue = ItemList::getInstance();
    const auto& part = dearest(catalogue->getAvatar(), &Avatar::Price);
    const auto& reward = dearest(catalogue->getRewards(), &Rewards::ClearCost);
    const auto& model = dearest(catalogue->getModelList(), &Model::Coin);
    const auto& decoration = dearest(catalogue->getDecorationList(), &Decoration::Coin);
    // The order counts: the constructor takes the front, so the tests of a single ware use the
    // avatar part.
    return {{UNLOCK_KIND_AVATAR, part.AvatarID, part.Price, part.ItemKey, Notify::kUnlockItem},
            {UNLOCK_KIND_REWARD, reward.ID, reward.ClearCost, reward.Key, Notify::kUnlockReward},
            {UNLOCK_KIND_MODEL, model.ID, model.Coin, model.Key, Notify::kRefresh},
            {UNLOCK_KIND_DECORATION, decoration.ID, decoration.Coin, decoration.Key, Notify::kRefresh}};
}

class UnlockTest : public GameTest {
protected:
    UnlockTest() {
        enterGame();
        ware = oneOfEachKind().front();
    }

    void offer(int purse) {
        setCoins(purse);
        make<UnlockItemForm>(ware.kind, ware.id)->show();
        child.wait(1);
    }

    bool isUnlocked() const { return Permission::getInstance()->getItemPermission(ware.key); }

    Ware ware{};
};

TEST_F(UnlockTest, EveryKindIsSoldForItsPriceAndItsScreenIsTold) {
    std::vector<std::string> heard;
    // All four names go into one list, so both the order and any surplus notification show up.
    for (const char* name : {Notify::kRefreshCoin, Notify::kUnlockItem, Notify::kUnlockReward, Notify::kRefresh})
        notifications().observe(Form::gameScene(), name, [&heard, name](Object*) { heard.emplace_back(name); });

    int spare = 0; // The first is bought with exactly enough.
    for (const Ware& next : oneOfEachKind()) {
        ware = next;
        SCOPED_TRACE(ware.key);
        offer(ware.price + spare);
        // Needed because setCoins, called by offer, posts kRefreshCoin itself.
        heard.clear();
        EXPECT_EQ(textOf("Label_Price"), std::to_string(ware.price));
        // Comparing the two answers checks both directions: a model's icon has the scale 0.6, and
        // no other kind's has.
        EXPECT_EQ(Child::look("Img_Center/Img_Icon")->scaleX() == 0.6f, ware.kind == UNLOCK_KIND_MODEL);
        device.shoot(fmt::format("popup-unlock-{}", ware.key));
        child.tap("Img_Unlock_Item");
        EXPECT_TRUE(isUnlocked());
        EXPECT_EQ(coins(), spare);

        // The back key must leave Panel_Dismiss in place, or the tap after it fails the test.
        child.pressBack();
        child.tap("Panel_Dismiss");
        child.wait(0.4f);
        EXPECT_THAT(heard, ElementsAre(Notify::kRefreshCoin, ware.news));
        EXPECT_EQ(textOf("Label_Coin"), std::to_string(spare));
        EXPECT_FALSE(shown<UnlockItemForm>());
        // The purses hold the price plus 0, 7, 14 and 21, so a sale that empties the purse is
        // caught from the second ware on.
        spare += 7;
    }
}

TEST_F(UnlockTest, TooFewCoinsAreExplainedAndNothingIsTaken) {
    offer(ware.price - 1);
    child.tap("Img_Unlock_Item");
    child.wait(0.6f);
    EXPECT_EQ(shown<AlertDialog>()->getMsgID(), MESSAGE_ID_NOT_ENOUGH_COINS);
    child.tap("Btn_OK");
    child.wait(0.8f);
    EXPECT_FALSE(shown<UnlockItemForm>());
    EXPECT_FALSE(isUnlocked());
    EXPECT_EQ(coins(), ware.price - 1);
}

TEST_F(UnlockTest, NothingIsPaidForTwice) {
    // Leaves enough for a second charge: at a price of 100, the 300 coins must end as 200, not
    // 100.
    offer(3 * ware.price);
    // The later taps need a fixed point, since the button may be gone or covered by then.
    const Vec2 button = Form::worldCenter(Child::look("Img_Unlock_Item"));
    for (int tap = 0; tap < 4; ++tap) {
        child.tap(button);
        child.wait(tap == 0 ? 0.6f : 0);
    }
    child.wait(1);
    EXPECT_EQ(coins(), 2 * ware.price);

    // The purse covers the price, so a lack of coins can't be what stops this second sale.
    offer(ware.price);
    child.tap("Img_Unlock_Item");
    EXPECT_FALSE(shown<BuySuccessForm>());
    EXPECT_EQ(coins(), ware.price);
}

TEST_F(UnlockTest, APurchaseOutlivesThePopUpThatWasClosedInTheSameMoment) {
    offer(ware.price);
    // Finger 1 rests on the button while finger 0, the default, closes the pop-up. Only then is
    // the button released.
    child.press("Img_Unlock_Item", 1);
    child.tap("Btn_Close");
    child.release(1);
    child.wait(1);
    EXPECT_FALSE(shown<UnlockItemForm>());
    child.tap("Panel_Dismiss");
    EXPECT_TRUE(isUnlocked());
    EXPECT_EQ(textOf("Label_Coin"), "0");
}

TEST_F(UnlockTest, AnUnknownItemIsNotSoldAndTheBackKeyClosesOnlyThePopUp) {
    // The kind stays that of the avatar part, and only the id matches no item the test expects.
    ware.id = 99999;
    offer(500);
    child.tap("Img_Unlock_Item");
    child.pressBack();
    child.wait(0.4f);
    EXPECT_FALSE(shown<UnlockItemForm>());
    EXPECT_FALSE(shown<AlertDialog>());
    EXPECT_EQ(coins(), 500);
}

} // namespace
