/*
 * Works the till from the loose money through the receipt and the parcel back to the hall, and
 * checks the price label and the purse on the way. Most tests first make a doll that fits the
 * first customer's wish, then change the order held by the Player singleton before opening the
 * till, because the price follows from that order. The others try an order without a customer,
 * things dropped in the wrong place, and two fingers at once.
 */
#include "Entity/ItemList.h"
#include "GUI/WelldoneForm.h"
#include "GUI/hall/CheckoutForm.h"
#include "HallTest.h"
#include "support/moves/ScreensMoves.h"
#include "support/moves/TillMoves.h"

using namespace engine;

namespace {

class Till : public HallTest {
protected:
    static Player& order() { return *Player::getInstance(); }
    // The record is used unchecked, so dollModelId must be in the catalogue when this is called.
    static int modelPrice() { return ItemList::getInstance()->getModelById(order().dollModelId)->OutPut; }

    /// Takes the first customer's job, and makes the bare doll of their wish.
    void makeWishedDoll() {
        openShop(1);
        hearWish(0);
        answerWish("Btn_Ok");
        waitForScreen(WINDOW_ID_MODEL_SELECTED);
        // All three parts are copied from the wish, as a difference in one of them is enough to
        // lose the bonus of 5.
        order().dollModelId = customer(0)->getDollModelID();
        order().dollColorId = customer(0)->getDollColorID();
        order().dollTextureId = customer(0)->getDollTextureID();
    }

    void openTill() {
        goTo(WINDOW_ID_CHECKOUT);
        // Waits for all eight pieces, which the sorting with two fingers relies on when it takes
        // them in pairs.
        child.waitUntil([] { return looseMoney().size() == 8; });
        child.wait(0.6f);
    }

    void playTo(const std::function<bool()>& done) {
        // Popups are tried only when the till has no move to make.
        child.waitUntil([&] { return done() || ((playTill(child) || playPopups(child)) && done()); }, 60);
    }
    void playToHall() {
        playTo([] { return currentScreen() == WINDOW_ID_HALL; });
    }

    /// Waits for the hint, and tells what it points at first.
    Widget* hinted() {
        child.waitUntil([] { return Form::guide()->isGuideShowing(); }, 3, "a hint");
        return Child::widgetAt(Form::guide()->movingHand().worldPosition());
    }
};

TEST_F(Till, RunsFromTheFirstCoinToTheHallAndPaysOnce) {
    inEveryWindow([this] {
        makeWishedDoll();
        order().decorationIndex = {1, 2, 3, 0, 4};
        order().pictureIndex = 2;
        int price = modelPrice() + 5;
        // Place n of decorationIndex goes with type n, counted from 1, so {1, 2, 3, 0, 4} gives
        // the first four pairs and the 0 in fourth place adds nothing. The picture is looked up as
        // type 8.
        for (const auto& [type, index] : {std::pair{1, 1}, {2, 2}, {3, 3}, {5, 4}, {8, 2}})
            price += ItemList::getInstance()->getDecorationByTypeAndIndex(type, index)->OutPut;
        setCoins(100);

        openTill();
        EXPECT_EQ(textOf("Label_Price"), fmt::format("{}.00", price));
        device.shoot("till-money");
        EXPECT_THAT(looseMoney(), testing::Contains(hinted()));
        // Stops with one piece still loose, so that the purse can be shown to hold its old 100
        // until the sorting is done.
        playTo([] { return looseMoney().size() == 1; });
        child.wait(1.5f);
        device.shoot("till-sorted");
        EXPECT_EQ(coins(), 100);

        playTo([] { return Child::canTouch("Img_Ticket"); });
        EXPECT_EQ(coins(), 100 + price);
        device.shoot("till-receipt");
        EXPECT_EQ(hinted(), Child::look("Img_Ticket"));
        playTill(child);
        device.shoot("till-parcel");
        EXPECT_EQ(hinted(), Child::look("Panel_Package"));
        playTo([] { return shown<WelldoneForm>(); });
        child.wait(2);
        device.shoot("till-well-done");

        playToHall();
        // The same sum as when the receipt appeared, so neither the receipt, the parcel nor the
        // way to the hall paid again.
        EXPECT_EQ(coins(), 100 + price);
        EXPECT_TRUE(customer(0)->isDismissed());
        EXPECT_EQ(order().currentHero, nullptr);
    });
}

TEST_F(Till, GivesNoBonusWhenAnyPartOfTheWishIsMissed) {
    makeWishedDoll();
    for (int Player::*choice : {&Player::dollModelId, &Player::dollColorId, &Player::dollTextureId}) {
        const int wished = order().*choice;
        // Always picks another id than the wished one: 1 becomes 2, and 3 becomes 1. It is put
        // back at the end of the round, so only one part differs at a time.
        order().*choice = wished == 1 ? 2 : 1;
        goTo(WINDOW_ID_CHECKOUT);
        EXPECT_EQ(textOf("Label_Price"), fmt::format("{:02}.00", modelPrice()));
        order().*choice = wished;
    }
}

TEST_F(Till, RunsToItsEndWithoutACustomerOrRecords) {
    enterGame();
    // No shop is opened here, so there is no customer, and the ids are ones the test expects to
    // add nothing. The label then shows zero and the purse keeps its 7.
    order().dollModelId = 99;
    order().decorationIndex = {99, -1, 0, 0, 0};
    order().pictureIndex = 99;
    setCoins(7);
    openTill();
    EXPECT_EQ(textOf("Label_Price"), "00.00");
    playToHall();
    EXPECT_EQ(coins(), 7);
}

TEST_F(Till, WhatIsLetGoInTheWrongPlaceGoesHomeAndBackLeadsNowhere) {
    makeWishedDoll();
    openTill();
    const auto expectToReturn = [this](const Spot& thing, const Spot& wrongPlace) {
        // Home is noted before the drag. A second after the release the thing must be touchable
        // again and less than one unit from there.
        const Vec2 home = thing.node()->worldPosition();
        child.drag(thing, wrongPlace);
        child.pressBack();
        child.wait(1);
        EXPECT_TRUE(Child::canTouch(thing));
        EXPECT_LT((thing.node()->worldPosition() - home).length(), 1);
    };
    expectToReturn("Panel_Coin/Img_Dot1", "Panel_Box_1");
    playTo([] { return Child::canTouch("Img_Ticket"); });
    expectToReturn("Img_Ticket", "Label_Price");
    playTill(child);
    expectToReturn("Panel_Package", "Label_Price");
    EXPECT_TRUE(Child::sees("Img_Package_Sd"));
}

TEST_F(Till, TwoFingersFillASlotEachAndCloseTheDrawerOnce) {
    makeWishedDoll();
    const int price = modelPrice() + 5;
    setCoins(0);
    openTill();
    Node* drawer = Child::look("Panel_Box");
    auto money = looseMoney();
    // Sorting by tag makes pieces with equal tags neighbours, so that both fingers can head for
    // the same compartment at once.
    std::ranges::sort(money, {}, &Widget::tag);
    for (std::size_t i = 0; i < money.size(); i += 2) {
        // Pressing, moving and releasing are separate loops so that both pieces are held together.
        // In a single loop the second finger would start only after the first had let go.
        for (const int finger : {0, 1})
            child.press(money[i + finger], finger);
        for (const int finger : {0, 1})
            child.moveTo(compartmentOf(money[i + finger]), 1e6f, finger);
        for (const int finger : {0, 1})
            child.release(finger);
    }
    child.waitToSee("Img_Ticket");

    for (const Widget* piece : money) {
        // Each compartment must show as many pieces as carry its tag. Two fingers that filled the
        // same slot would leave the count one short.
        EXPECT_EQ(std::ranges::count_if(drawer->find(compartmentOf(piece))->children(), &Node::isVisible),
                  std::ranges::count(money, piece->tag(), &Widget::tag));
    }
    playToHall();
    EXPECT_EQ(coins(), price);
}

} // namespace
