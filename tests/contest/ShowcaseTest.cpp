/*
 * Arranges won and bought objects on the trophy shelf by tapping list entries and dragging, then
 * checks the result twice: in the saved ids and in the pictures drawn. An object goes from its
 * list entry to the dish, and from there to one of nine numbered places; borders and plates are
 * chosen from the list directly. The saves are what the showcase and the hall have in common, so
 * both must draw the same. Tests begin with open, which fills the shelf before the screen is
 * shown.
 */
#include "Entity/ItemList.h"
#include "GUI/UIManager.h"
#include "GUI/UnlockItemForm.h"
#include "GUI/hall/RewardShowForm.h"
#include "GUI/hall/RewardShowRender.h"
#include "GUI/hall/TrophyShelf.h"
#include "services/Permission.h"
#include "support/GameTest.h"
#include "support/moves/ContestMoves.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Rows of the shipped table.
constexpr int kCandyBorder = 2;
constexpr int kRainbowPlate = 8;
constexpr int kRosette = 11;
constexpr int kStar = 12;
constexpr int kJar = 13;
constexpr int kCup = 15;
constexpr int kFlower = 20;

// The id must be in the table, since the result is dereferenced unchecked.
const Rewards& reward(int id) {
    return *ItemList::getInstance()->getRewardById(id);
}

// Places are counted from 1 here, while TrophyShelf and the vectors below count from 0.
std::string place(int number) {
    return fmt::format("Panel_Item{}", number);
}

// Relies on the nine save ids following one another: place 1 is POS1 itself and place 9 is POS1
// plus 8.
SAVE_ID saveOf(int number) {
    return static_cast<SAVE_ID>(SAVE_ID_INT_REWARDSHOW_POS1 + number - 1);
}

// Ids in the order of the places, with 0 for an empty one.
std::vector<int> saved() {
    std::vector<int> ids;
    for (int number = 1; number <= TrophyShelf::kPlaceCount; ++number)
        ids.push_back(SaveManage::getIntSave(saveOf(number)));
    return ids;
}

/// The pictures of the nine places, the border and the plate.
std::vector<std::string> drawnOn(Node* shelf) {
    std::vector<std::string> pictures;
    for (int number = 1; number <= TrophyShelf::kPlaceCount; ++number) {
        // A missing picture and a hidden one both count as an empty string, so shelves on
        // different screens can be compared.
        const auto* body = dynamic_cast<Image*>(shelf->find(place(number))->search("Img_Body"));
        pictures.push_back(body && body->isShown() ? body->pictureName() : "");
    }
    // Border and plate take the indexes 9 and 10, so back() is the plate.
    for (const char* trim : {"Img_Box", "Img_Title"})
        pictures.push_back(shelf->find<Image>(trim)->pictureName());
    return pictures;
}

class ShowcaseTest : public GameTest {
protected:
    // Writes the saves while the game is being entered, before any screen reads them. A 0 leaves a
    // place empty, and places beyond the end of the list are not written.
    void open(const std::vector<int>& shelf = {}) {
        enterGame([&] {
            for (int number = 1; const int id : shelf)
                SaveManage::setIntSave(saveOf(number++), id);
        });
        goTo(WINDOW_ID_REWARD_SHOW);
        child.wait(1);
    }

    // The reward's Type selects the list, and inside it the entries carry their reward id as tag.
    static Node* entry(int id) {
        auto* list = shown<RewardShowForm>()->find<ListView>(fmt::format("ListView_{}", reward(id).Type));
        return list->content()->childByTag(id);
    }

    // Opens the right tab if the entry is hidden, then drags the list by 150 at a time, six times
    // at most, until the icon can be touched. An icon still out of reach after that makes the tap
    // fail to do its work.
    void tapEntry(int id) {
        if (!entry(id)->isShown()) {
            child.tap(fmt::format("Img_ItemBg_{}", reward(id).Type));
            child.wait(1);
        }
        Node* icon = entry(id)->find("Img_Icon");
        for (int swipes = 0; swipes < 6 && !Child::canTouch(icon); ++swipes) {
            const Vec2 middle = *Spot("Img_Item_Bg").point();
            child.drag(middle, middle + Vec2{0, 150}, 200);
            child.wait(1);
        }
        child.tap(icon);
        child.wait(0.6f);
    }

    void carry(const Spot& from, const Spot& to) {
        child.drag(from, to);
        child.wait(0.6f);
    }

    // Counts the places marked as free for the object on the dish.
    static int markersShown() {
        return static_cast<int>(std::ranges::count(Child::shownNodes(), "Img_To1", &Node::name));
    }

    // A point off the shelf. Dropping a shelved object here takes it off, while one from the dish
    // just stays on offer.
    static constexpr Vec2 kFloor{300, 20};
};

TEST_F(ShowcaseTest, AnObjectGoesFromTheListOverTheDishToOnePlace) {
    open({kJar});
    EXPECT_TRUE(entry(kStar)->find("Img_New")->isVisible());
    tapEntry(kStar);
    // Nine places less the one that holds the jar.
    EXPECT_EQ(markersShown(), 8);

    // Neither a miss nor a tap on an empty place spoils the offer.
    carry("Img_DishToy", kFloor);
    child.tap(place(5));
    carry("Img_DishToy", place(5));
    EXPECT_THAT(saved(), ElementsAre(kJar, 0, 0, 0, kStar, 0, 0, 0, 0));
    // Placing an object is what ends its being new; tapping it was not enough.
    EXPECT_FALSE(entry(kStar)->find("Img_New")->isVisible());
    EXPECT_FALSE(Child::sees("Img_DishToy"));
    EXPECT_EQ(markersShown(), 0);

    // The star already stands at place 5. Putting it on place 1 must clear the old place and push
    // the jar off the shelf.
    tapEntry(kStar);
    carry("Img_DishToy", place(1));
    EXPECT_THAT(saved(), ElementsAre(kStar, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(drawnOn(shown<RewardShowForm>())[4], "");
}

TEST_F(ShowcaseTest, ShelvedObjectsAreMovedSwappedAndTakenOff) {
    open({kRosette, kStar, kFlower});
    carry(place(1), place(9));
    EXPECT_THAT(saved(), ElementsAre(0, kStar, kFlower, 0, 0, 0, 0, 0, kRosette));
    // Both places are taken, so the two objects change places. The tap on place 9 that follows
    // must alter nothing.
    carry(place(2), place(3));
    child.tap(place(9));
    child.wait(0.6f);
    EXPECT_THAT(saved(), ElementsAre(0, kFlower, kStar, 0, 0, 0, 0, 0, kRosette));
    carry(place(3), kFloor);
    EXPECT_THAT(saved(), ElementsAre(0, kFlower, 0, 0, 0, 0, 0, 0, kRosette));

    const auto drawn = drawnOn(shown<RewardShowForm>());
    EXPECT_THAT(drawn[1], HasSubstr("flower"));
    EXPECT_EQ(drawn[2], "");
    EXPECT_THAT(drawn[8], HasSubstr("rosette"));
}

TEST_F(ShowcaseTest, ASecondFingerDoesNotDisturbADrag) {
    open({kRosette, kStar});
    child.press(place(1));
    // While the first finger holds the rosette, a second one touches another shelved object and
    // then a list entry. Neither may be picked up or end the drag.
    for (const Spot& other : {Spot(place(2)), Spot(entry(kJar)->find("Img_Icon"))}) {
        child.press(other, 1);
        child.release(1);
    }
    child.moveTo(place(4));
    child.release();
    EXPECT_THAT(saved(), ElementsAre(0, kStar, 0, kRosette, 0, 0, 0, 0, 0));
}

TEST_F(ShowcaseTest, APrizeNotYetWonLeadsToTheMatchAndTheHallKeepsUp) {
    open();
    tapEntry(kRosette);
    carry("Img_DishToy", place(2));
    const auto arranged = drawnOn(shown<RewardShowForm>());

    // A prize still to be won has a locked picture, and tapping it brings an offer to play instead
    // of putting it on the dish.
    EXPECT_THAT(entry(kCup)->find<Image>("Img_Icon")->pictureName(), HasSubstr("locked"));
    tapEntry(kCup);
    EXPECT_FALSE(Child::sees("Img_DishToy"));
    child.tap("Btn_Ok");
    waitForScreen(WINDOW_ID_PREPARE_MATCH);
    while (playMatchEntry(child)) {
    }
    EXPECT_EQ(drawnOn(shown<RewardShowRender>()), arranged);
}

TEST_F(ShowcaseTest, AWonPrizeIsNewUntilItIsPlaced) {
    enterGame();
    // The free objects are marked as seen first, so that only the cup can light the sign on the
    // first tab.
    for (const Rewards* object : ItemList::getInstance()->getRewardsByType(REWARD_TYPE_SHELF_1))
        if (object->GetType == REWARD_GET_FREE)
            Permission::getInstance()->unlockItemPermission(object->New);
    Permission::getInstance()->unlockItemPermission(reward(kCup).Key);
    Permission::getInstance()->setItemCount(reward(kCup).New, 2);
    open();
    EXPECT_TRUE(Child::sees("Img_New_1"));
    tapEntry(kCup);
    carry("Img_DishToy", place(1));
    EXPECT_FALSE(Child::sees("Img_New_1"));
    EXPECT_TRUE(Child::sees("Img_New_2"));
}

TEST_F(ShowcaseTest, ABoughtPlateIsAppliedAndTheHallShowsTheSameAlsoAfterARestart) {
    open({kRosette, 0, 0, 0, kFlower});
    setCoins(100);
    // The jar stays on the dish while the border is looked at, and is placed only afterwards.
    tapEntry(kJar);

    // A border that was only looked at stays locked, and is not pressed on the player again.
    tapEntry(kCandyBorder);
    child.tapWhenReady("Btn_Close");
    child.wait(1);
    carry("Img_DishToy", place(9));
    EXPECT_FALSE(shown<UnlockItemForm>());
    // Closing the offer without buying leaves the border unsaved.
    EXPECT_EQ(SaveManage::getIntSave(SAVE_ID_INT_REWARDSHOW_BORDER), 0);

    tapEntry(kRainbowPlate);
    child.tapWhenReady("Img_Unlock_Item");
    child.tapWhenReady("Panel_Dismiss");
    child.wait(1);
    device.shoot("showcase-plates");
    EXPECT_EQ(coins(), 100 - reward(kRainbowPlate).ClearCost);
    EXPECT_FALSE(entry(kRainbowPlate)->find("Img_Lock")->isVisible());
    const auto arranged = drawnOn(shown<RewardShowForm>());
    EXPECT_THAT(arranged.back(), HasSubstr("rainbow"));

    while (playShowcase(child)) {
    }
    EXPECT_EQ(drawnOn(shown<RewardShowRender>()), arranged);
    // Entering the game anew makes the hall draw from the saves alone.
    enterGame();
    EXPECT_EQ(drawnOn(shown<RewardShowRender>()), arranged);
}

TEST_F(ShowcaseTest, SavedIdsThatNameNothingFittingLeaveTheDefaults) {
    open();
    const auto defaults = drawnOn(shown<RewardShowForm>());
    // A negative id, an unknown one, and two that exist but are no shelf objects. Where the border
    // or the plate would be valid in its own slot, the star is written there instead, so all three
    // slots hold something that does not fit.
    for (const int id : {-5, 999, kCandyBorder, kRainbowPlate}) {
        SaveManage::setIntSave(SAVE_ID_INT_REWARDSHOW_TITLE, id == kRainbowPlate ? kStar : id);
        SaveManage::setIntSave(SAVE_ID_INT_REWARDSHOW_BORDER, id == kCandyBorder ? kStar : id);
        open({id});
        EXPECT_EQ(drawnOn(shown<RewardShowForm>()), defaults) << id;
        EXPECT_EQ(drawnOn(UIManager::findForm(WINDOW_ID_HALL)->find("Panel_Reward")->parent()), defaults) << id;
        // A place with an unusable id behaves as empty: tapping it does nothing, and all nine
        // places are offered to the star.
        child.tap(place(1));
        tapEntry(kStar);
        EXPECT_EQ(markersShown(), 9) << id;
    }
}

TEST_F(ShowcaseTest, TheTabsStandWhollyInsideTheWindow) {
    inEveryWindow([&] {
        goTo(WINDOW_ID_REWARD_SHOW);
        child.wait(1);
        device.shoot("showcase-tabs");
        // The rail runs off the edge, and the tabs keep clear of it.
        const Rect window = Rect::of(windowSize()).grownBy(-8);
        for (int number = 1; number <= 4; ++number) {
            auto* tab = Child::look<Widget>(fmt::format("Img_ItemBg_{}", number));
            const Rect box = tab->worldBounds();
            EXPECT_LE(box.right(), window.right()) << number;
            EXPECT_GE(box.y, window.y) << number;
            // The topmost widget at the middle of the tab must be the tab itself, so nothing
            // covers it.
            EXPECT_EQ(Child::widgetAt(box.center()), tab) << number;
        }
    });
}

TEST_F(ShowcaseTest, EveryRewardCanBeShownInEveryWindow) {
    // Counts the windows and picks a different shelf, border, plate and empty place for each. It
    // serves as an index into the nine places, so more than nine windows would leave no place
    // empty.
    int round = 0;
    inEveryWindow([&] {
        const auto objects = ItemList::getInstance()->getRewardsByType(REWARD_TYPE_SHELF_1 + round % 2);
        for (int index = 0; index < TrophyShelf::kPlaceCount; ++index)
            TrophyShelf::setObjectAt(index, index == round ? nullptr : objects.at(index));
        for (const int type : {REWARD_TYPE_TITLE, REWARD_TYPE_BORDER})
            TrophyShelf::choose(*ItemList::getInstance()->getRewardsByType(type).at(round));
        goTo(WINDOW_ID_REWARD_SHOW);
        child.wait(1);
        tapEntry(round % 2 == 0 ? kStar : kFlower);
        child.wait(1);
        device.shoot("showcase");
        // The increment turns the index of the empty place into its number. In the first window
        // index 0 was left empty, so the object goes to place 1 and is looked up at index 0 again.
        carry("Img_DishToy", place(++round));
        EXPECT_TRUE(TrophyShelf::objectAt(round - 1));
    });
}

} // namespace
