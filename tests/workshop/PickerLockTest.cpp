/*
 * Runs the same three tests on six lists whose items are free, cost coins or are paid for by
 * watching a video. A Picker row says where a list is, which places hold which kind of lock and
 * how to read the choice in use, and choose compares that reading before and after a tap. The
 * locks follow the network state that the fake host reports, so the tests change it before a
 * screen opens or between opening and tapping.
 */
#include "Entity/ItemList.h"
#include "GUI/BuySuccessForm.h"
#include "GUI/UnlockItemForm.h"
#include "GUI/hall/DollRender.h"
#include "services/Player.h"
#include "services/ZorvSDK.h"
#include "support/GameTest.h"
#include "support/moves/PickerMoves.h"

using namespace engine;

namespace {

/// One list of a picker, with the places of an item of each kind of lock.
struct Picker {
    const char* name;
    WINDOW_ID screen;
    /// The list that scrolls, or else the panel that holds fixed rows.
    const char* holder;
    int free;
    int coin;
    int video;
    /// What shows which item is in use.
    std::string (*choice)();
};

// Each field gives a plain function without arguments, which is what Picker::choice can hold.
template <int Player::*field>
std::string ordered() {
    return std::to_string(Player::getInstance()->*field);
}

// Reads the doll on show rather than the order, which takes a fabric only together with a dye.
template <int DollRender::*field>
std::string tried() {
    return std::to_string(Child::lookFor<DollRender>()->*field);
}

std::string backdrop() {
    return Child::look<Image>("Img_Scene")->pictureName();
}

const Picker kPickers[] = {
    {"Body", WINDOW_ID_MODEL_SELECTED, "Panel_Content", 2, 4, 5, ordered<&Player::dollModelId>},
    {"Fabric", WINDOW_ID_TEXTURE_SELECTED, kFabricList, 2, 6, 7, tried<&DollRender::textureId>},
    {"Color", WINDOW_ID_TEXTURE_SELECTED, kColorList, 2, 6, 7, ordered<&Player::dollColorId>},
    {"DressUp", WINDOW_ID_DRESS_UP, "Panel_Item", 2, 4, 5, tried<&DollRender::eyesId>},
    {"Backdrop", WINDOW_ID_PICTURE, kOnlyList, 2, 4, 5, backdrop},
    {"Scene", WINDOW_ID_SCENE_SELECT, kOnlyList, 2, 4, 5, ordered<&Player::pictureIndex>},
};

class PickerLockTest : public GameTest, public testing::WithParamInterface<Picker> {
protected:
    void open(bool online) {
        device.host().answer("isNetworkAvailable", online);
        device.host().answer("canPlayVideo", true);
        enterGame();
        setCoins(100);
        Player::getInstance()->dollModelId = 1;
        visit();
    }

    void visit() {
        goTo(picker.screen);
        child.wait(1.5f);
    }

    Node* row(int place) const {
        // A fixed panel is no ListView, so the lookup gives null and the row is found by its name.
        // Places count from 1, list items from 0.
        auto* list = Child::look<ListView>(picker.holder);
        return list ? list->items().at(static_cast<size_t>(place) - 1)
                    : Child::look(fmt::format("{}/Panel_Item{}", picker.holder, place));
    }

    std::string badge(int place) const {
        const auto shows = [&](const char* name) { return row(place)->find(name)->isVisible(); };
        // Both locks at once would give "videocoin", which matches none of the expected badges.
        return std::string(shows("Img_Lock1") ? "video" : "") + (shows("Img_Lock2") ? "coin" : "");
    }

    /// Taps a row, and tells whether that changed what is in use.
    bool choose(int place) {
        const std::string before = picker.choice();
        EXPECT_TRUE(tapListRow(child, picker.holder, place) || child.tryTap(row(place)));
        child.wait(0.5f);
        return picker.choice() != before;
    }

    /// The item is shown off and loses its badge, and only another tap chooses it.
    void expectHandedOver(int place) {
        child.tapWhenReady("Panel_Dismiss");
        child.wait(0.5f);
        EXPECT_EQ(badge(place), "");
        EXPECT_TRUE(choose(place));
    }

    const Picker& picker = GetParam();
};

TEST_P(PickerLockTest, FreeCoinAndVideoItems) {
    open(true);
    EXPECT_EQ(badge(picker.free), "");
    EXPECT_EQ(badge(picker.coin), "coin");
    EXPECT_EQ(badge(picker.video), "video");
    EXPECT_TRUE(choose(picker.free));

    EXPECT_FALSE(choose(picker.coin));
    // The price is read while the dialog is open, because the final check needs it: 100 less this
    // price also shows that the video cost no coins.
    const int price = std::stoi(textOf("Label_Price"));
    device.shoot(fmt::format("workshop-unlock-{}", picker.name));
    child.tap("Img_Unlock_Item");
    expectHandedOver(picker.coin);

    EXPECT_FALSE(choose(picker.video));
    child.tap("Btn_Video");
    child.waitUntil([&] { return device.host().count("playRewardVideo") == 1; });
    finishWatchView();
    expectHandedOver(picker.video);
    EXPECT_EQ(coins(), 100 - price);
}

TEST_P(PickerLockTest, AVideoItemSeenOfflineCostsCoinsForTheRestOfTheRun) {
    open(false);
    EXPECT_EQ(badge(picker.video), "coin");

    device.host().answer("isNetworkAvailable", true);
    visit();
    EXPECT_EQ(badge(picker.video), "coin");
    EXPECT_FALSE(choose(picker.video));
    EXPECT_TRUE(shown<UnlockItemForm>());

    // Entering the game anew starts another run, and the item can be had for a video again.
    open(true);
    EXPECT_EQ(badge(picker.video), "video");
}

TEST_P(PickerLockTest, ATapNoticesThatTheNetworkHasGoneExceptOnAFabric) {
    open(true);
    // The badges were drawn while the network was up, so the tap itself has to notice the change.
    device.host().answer("isNetworkAvailable", false);
    EXPECT_FALSE(choose(picker.video));
    // The std::string makes this a comparison of text, not of pointers.
    const bool isFabric = picker.holder == std::string(kFabricList);
    EXPECT_EQ(Child::sees("Btn_Video"), isFabric);
    EXPECT_EQ(shown<UnlockItemForm>() != nullptr, !isFabric);
}

INSTANTIATE_TEST_SUITE_P(Pickers, PickerLockTest, testing::ValuesIn(kPickers),
                         [](const auto& test) { return test.param.name; });

} // namespace
