/*
 * Plays the avatar editor by touch and judges it by what the shopkeeper is seen to wear. A test
 * opens a tab, taps a slot and compares the outfit, which is read back from the picture names of
 * her layers. Further tests cover buying a locked part, the dice, several fingers at once, the
 * photo button, damaged saves and the idle loop. Slots have the same names under each tab, so a
 * tab has to be opened before a slot is tapped.
 */
#include "Entity/ItemList.h"
#include "GUI/UnlockItemForm.h"
#include "GUI/hall/ActorAvatarForm.h"
#include "GUI/workshop/PhotoForm.h"
#include "ScreenMetrics.h"
#include "services/Permission.h"
#include "support/GameTest.h"
#include "support/moves/AvatarMoves.h"
#include "support/moves/ScreensMoves.h"

#include <climits>

using namespace engine;
using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;

namespace {

constexpr int kFirstLockedSlot = 4;

class AvatarEditorTest : public GameTest {
protected:
    void openTab(AVATAR_KIND kind) {
        // Tab names run one ahead of the enum values, hence the + 1.
        child.tapWhenReady(fmt::format("Img_Tools_Bg/Img_Item_{}", kind + 1));
        // The slots need a moment to change over; a tap sent too early could reach a part of the
        // previous tab.
        child.wait(0.6f);
    }

    void tapSlot(int slot) { child.tapWhenReady(fmt::format("Img_Item_Bg/Img_Item_{}", slot)); }

    void wear(AVATAR_KIND kind, int slot) {
        openTab(kind);
        tapSlot(slot);
    }

    /// What the shopkeeper is seen to wear: "Suit_2" for imgs/avatar/ani_Suit_2.png.
    static std::vector<std::string> outfit() {
        std::vector<std::string> names;
        // The bound is inclusive, so there is one layer more than there are kinds. Layers that are
        // not found are left out, which is why a suit gives a shorter list than a coat with pants.
        for (int layer = 0; layer <= AVATAR_KIND_COUNT; ++layer) {
            if (const auto* image = Child::look<Image>(fmt::format("Img_Avatar_{}", layer))) {
                const std::string& file = image->pictureName();
                // The name lies between the first underscore and the first dot of the whole path,
                // so neither may occur in a folder name. Without an underscore, npos + 1 wraps to
                // 0 and the name starts at the beginning.
                const auto start = file.find('_') + 1;
                names.push_back(file.substr(start, file.find('.') - start));
            }
        }
        return names;
    }
};

TEST_F(AvatarEditorTest, SuitsAndTwoPiecesReplaceEachOtherAndAreStillWornAfterARestart) {
    goTo(WINDOW_ID_ACTOR_AVATAR);
    EXPECT_THAT(outfit(), ElementsAre("Default_Outfit", "Default_Hat"));
    wear(AVATAR_KIND_COAT, 2);
    EXPECT_THAT(outfit(), ElementsAre("Coat_2", "Pants_1", "Default_Hat"));
    wear(AVATAR_KIND_SUIT, 3);
    EXPECT_THAT(outfit(), ElementsAre("Suit_3", "Default_Hat"));
    // Pants chosen over a suit bring the first coat along, not the Coat_2 worn before it; the
    // expected Coat_1 below rests on this.
    wear(AVATAR_KIND_PANTS, 2);
    wear(AVATAR_KIND_HAT, 2);
    wear(AVATAR_KIND_ITEM, 3);
    const auto chosen = outfit();
    EXPECT_THAT(chosen, ElementsAre("Coat_1", "Pants_2", "Hat_2", "Item_3"));
    child.wait(1);
    device.shoot("avatar-dressed");

    // Entering the game anew must rebuild the outfit from what was saved. It is read right where
    // the game starts, without going back to the editor.
    enterGame();
    EXPECT_EQ(outfit(), chosen);
}

TEST_F(AvatarEditorTest, ALockedPartIsWornOnlyAfterItIsBoughtAndTheDiceNeverPicksIt) {
    goTo(WINDOW_ID_ACTOR_AVATAR);
    setCoins(100);
    wear(AVATAR_KIND_HAT, kFirstLockedSlot);
    EXPECT_EQ(Child::lookForAll<UnlockItemForm>().size(), 1U);
    child.tapWhenReady("Img_Unlock_Item");
    child.wait(1);
    // Plays whatever pop-ups follow the purchase until none is left, since they would cover the
    // slots.
    while (playPopups(child)) {
    }
    // The hat costs 30 of the 100 coins. Buying unlocks slot 4 alone and does not put the hat on;
    // that takes another tap.
    EXPECT_EQ(coins(), 70);
    EXPECT_FALSE(Child::sees("Panel_Item_4/Img_Lock"));
    EXPECT_TRUE(Child::sees("Panel_Item_5/Img_Lock"));
    EXPECT_THAT(outfit(), ElementsAre("Default_Outfit", "Default_Hat"));
    tapSlot(kFirstLockedSlot);
    EXPECT_THAT(outfit(), ElementsAre("Default_Outfit", "Hat_4"));

    // With a hat and an item, a suit makes 3 pieces and a coat with pants makes 4. Forty rolls
    // make it very unlikely that either is missed.
    std::set<std::size_t> pieceCounts;
    for (int roll = 0; roll < 40; ++roll) {
        child.tapWhenReady("Btn_Random");
        pieceCounts.insert(outfit().size());
        // Hat_4 has just been bought, yet the dice must still keep to the first three parts.
        ASSERT_THAT(outfit(), Each(testing::ContainsRegex("_[123]$")));
    }
    EXPECT_THAT(pieceCounts, ElementsAre(3, 4));
}

TEST_F(AvatarEditorTest, AFingerThatAPopUpHasComeOverOpensNoSecondOne) {
    goTo(WINDOW_ID_ACTOR_AVATAR);
    constexpr int kLastSlot = 6;
    // The list counts from 0 and the slots from 1. The hat in the last slot is unlocked so that
    // finger 0 goes down on a free part; once the suits are shown, the same spot holds a locked
    // one.
    Permission::getInstance()->unlockItemPermission(
        ItemList::getInstance()->getAvatarClass(AVATAR_KIND_HAT).at(kLastSlot - 1)->ItemKey);
    openTab(AVATAR_KIND_HAT);
    child.press(fmt::format("Img_Item_Bg/Img_Item_{}", kLastSlot), 0);
    // A second finger shows the suits, whose last is locked, and opens the pop-up of another.
    for (const std::string& spot : {fmt::format("Img_Tools_Bg/Img_Item_{}", AVATAR_KIND_SUIT + 1),
                                    fmt::format("Img_Item_Bg/Img_Item_{}", kFirstLockedSlot)}) {
        child.press(spot, 1);
        child.release(1);
        child.wait(1);
    }
    // Finger 0 has been down since before the tab changed. Its release falls on a locked suit
    // under the open pop-up and must not open a second form.
    child.release(0);
    child.wait(1);
    EXPECT_EQ(Child::lookForAll<UnlockItemForm>().size(), 1U);
}

TEST_F(AvatarEditorTest, TheControlsComeBackAfterAPhotoAndAfterAFingerSlipsOffTheCamera) {
    goTo(WINDOW_ID_ACTOR_AVATAR);
    openTab(AVATAR_KIND_HAT);
    child.press("Btn_Capture");
    // The tools vanish as soon as the button is pressed, so a finger that slides away before
    // letting go has to bring them back.
    EXPECT_FALSE(Child::sees("Panel_Tools"));
    child.moveTo({480, 320});
    child.release();
    child.wait(1);
    EXPECT_EQ(shown<PhotoForm>(), nullptr);
    EXPECT_TRUE(Child::canTouch("Img_Item_Bg/Img_Item_1"));

    child.tap("Img_Item_Bg/Btn_Close");
    child.tap("Btn_Capture");
    child.wait(2);
    EXPECT_NE(shown<PhotoForm>(), nullptr);
    device.shoot("avatar-photo");
    EXPECT_TRUE(Child::sees("Btn_Random"));
    // The board was closed before the photo and has to remain beyond the right edge afterwards.
    EXPECT_GT(Child::look("Img_Item_Bg")->worldPosition().x, GAME_DEFAULT_W);
}

TEST_F(AvatarEditorTest, SavedIdsThatNameNoSuchPartAndShortListsAreHarmless) {
    // The table is cut down to a single coat whose ID, 7, is far from its place in the list.
    device.provide("config/Avatar.json", R"([{"AvatarID": 7, "ClassID": 1, "UIIcon": "imgs/avatar/ui_Coat_3.png",
                                              "AniIcon": "imgs/avatar/ani_Coat_3.png"}])");
    enterGame([] {
        SaveManage::setIntSave(SAVE_ID_INT_AVATAR_SUITID, INT_MAX);
        SaveManage::setIntSave(SAVE_ID_INT_AVATAR_PANTSID, -1);
        SaveManage::setIntSave(SAVE_ID_INT_AVATAR_CATID, 7);
    });
    goTo(WINDOW_ID_ACTOR_AVATAR);
    // INT_MAX, -1 and 7 name no part of the saved kinds, so she falls back to her default clothes.
    EXPECT_THAT(outfit(), ElementsAre("Default_Outfit", "Default_Hat"));
    wear(AVATAR_KIND_COAT, 1);
    EXPECT_FALSE(Child::sees("Panel_Item_2"));
    // Slots follow the order of the list, not the IDs: the first slot wears the coat with ID 7.
    EXPECT_THAT(outfit(), ElementsAre("Coat_3", "Pants_1", "Default_Hat"));
    child.tap("Btn_Random");
    EXPECT_THAT(outfit().front(), AnyOf("Coat_3", "Default_Outfit"));
}

TEST_F(AvatarEditorTest, StartingHerIdleLoopAgainReplacesTheOneThatRuns) {
    goTo(WINDOW_ID_ACTOR_AVATAR);
    auto* shopkeeper = shown<AvatarRender>();
    const auto speaks = [&] { return !shopkeeper->find<Image>("Img_Mouth")->pictureName().ends_with("smile.png"); };
    child.wait(2);
    // Two seconds into the first loop a second one is started by hand.
    shopkeeper->playActorSpeakAnimation();
    EXPECT_TRUE(speaks());
    const double start = device.seconds();
    // Gets past the words just begun; otherwise waitUntil would return at once. The next ones are
    // due 7 seconds after the restart, and a first loop still running would speak about 2 seconds
    // too early.
    child.wait(1.1f);
    child.waitUntil(speaks);
    EXPECT_NEAR(device.seconds() - start, 7, 0.1);
}

TEST_F(AvatarEditorTest, CanBePlayedInEveryWindow) {
    inEveryWindow([&] {
        goTo(WINDOW_ID_ACTOR_AVATAR);
        child.wait(1);
        device.shoot("avatar");
        for (const AVATAR_KIND kind : {AVATAR_KIND_ITEM, AVATAR_KIND_HAT, AVATAR_KIND_SUIT})
            wear(kind, 2);
        child.wait(1);
        device.shoot("avatar-board");
        // Ten moves are the limit, so an editor that cannot be left fails the check below instead
        // of hanging the test.
        for (int move = 0; move < 10 && playAvatarEditor(child); ++move) {
        }
        EXPECT_EQ(currentScreen(), WINDOW_ID_HALL);
    });
}

} // namespace
