/*
 * Checks what the rest of the game builds on at launch: the design size, the main loop, the layout
 * helpers and the saved progress. Sizes are tested by launching at several screen sizes and
 * reading the globals that the launch sets. Saving is tested by changing values, launching again
 * and looking at what is left, which separates the stored progress from the order kept in memory.
 * The three fixture names are aliases of one class and only group the tests.
 */
#include "FoundationTest.h"

#include "services/GTools.h"
#include "services/Permission.h"
#include "services/Player.h"
#include "services/SaveManage.h"

#include <climits>

using namespace engine;

using StartUp = FoundationTest;
using Layout = FoundationTest;
using Saving = FoundationTest;

TEST_F(StartUp, TheDesignSizeTakesTheShapeOfTheScreen) {
    // The design area never gets smaller than 960 by 640. Pixels per point is the smaller of width
    // / 960 and height / 640: for 1920 by 1080 that is 1.6875, which makes the area 1137.78 by
    // 640, and for 480 by 800 it is 0.5, which makes it 960 by 1600.
    const struct {
        int width, height;
        Size design;
        float pixelsPerPoint;
    } screens[] = {{960, 640, {960, 640}, 1},
                   {1920, 1080, {1137.78f, 640}, 1.6875f},
                   {2048, 1536, {960, 720}, 2.1333f},
                   {2400, 1080, {1422.22f, 640}, 1.6875f},
                   {480, 800, {960, 1600}, 0.5f}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.width);
        launchAt(screen.width, screen.height);
        EXPECT_NEAR(windowSize().width, screen.design.width, 0.01);
        EXPECT_NEAR(windowSize().height, screen.design.height, 0.01);
        // The scale is the growth of the design area, not of the screen: 2048 by 1536 gives 1
        // across and 720 / 640 = 1.125 upwards.
        EXPECT_NEAR(GAME_SCALE_X, screen.design.width / 960, 0.001);
        EXPECT_NEAR(GAME_SCALE_Y, screen.design.height / 640, 0.001);
        EXPECT_NEAR(GAME_DESTINY_X, screen.pixelsPerPoint, 0.001);
        EXPECT_NEAR(GAME_DESTINY_Y, screen.pixelsPerPoint, 0.001);
    }
}

TEST_F(StartUp, TheLoopRestsInTheBackground) {
    launch();
    device.setMinimised(true);
    EXPECT_FALSE(app().isLoopRunning());
    device.setMinimised(false);
    EXPECT_TRUE(app().isLoopRunning());
}

TEST_F(Layout, CodesCarryANodeToWideAndTallScreens) {
    // The wide screen has a design size of 1280 by 640 and the tall one 960 by 960. Codes that
    // keep a distance to an edge add the extra 320, so 900 becomes 1220 and 600 becomes 920. Codes
    // that scale multiply by 4/3 across or by 1.5 upwards, so 900 becomes 1200 and a height of 20
    // becomes 30.
    const struct {
        AUTO_LAYOUT code;
        Rect wide, tall;
    } cases[] = {
        {AUTO_LAYOUT_TOP, {900, 600, 30, 20}, {900, 920, 30, 20}},
        {AUTO_LAYOUT_RIGHT, {1220, 600, 30, 20}, {900, 600, 30, 20}},
        {AUTO_LAYOUT_CENTER, {640, 320, 30, 20}, {480, 480, 30, 20}},
        {AUTO_LAYOUT_TOP_CENTER, {640, 600, 30, 20}, {480, 920, 30, 20}},
        {AUTO_LAYOUT_BOTTOM_CENTER, {640, 600, 30, 20}, {480, 600, 30, 20}},
        {AUTO_LAYOUT_LEFT_MIDDLE, {900, 320, 30, 20}, {900, 480, 30, 20}},
        {AUTO_LAYOUT_RIGHT_MIDDLE, {1220, 320, 30, 20}, {900, 480, 30, 20}},
        {AUTO_LAYOUT_SCALE, {900, 600, 40, 20}, {900, 600, 30, 30}},
        {AUTO_LAYOUT_POSITION, {1200, 600, 30, 20}, {900, 900, 30, 20}},
        {AUTO_LAYOUT_SIZE, {900, 600, 40, 20}, {900, 600, 30, 30}},
    };
    for (const bool wide : {true, false}) {
        launchAt(wide ? 640 : 320, 320);
        for (const auto& row : cases) {
            // Every case gets a fresh node, because the layout changes the position or size it
            // starts from.
            auto* node = make<Node>();
            node->setPosition({900, 600});
            node->setSize({30, 20});
            GTools::autoLayoutNode(node, row.code);
            const Rect box = GTools::toWorldRect(node);
            const Rect expected = wide ? row.wide : row.tall;
            // Comparing origin and centre covers the size too: with the origin in place, a wrong
            // width or height still moves the centre by half the error.
            EXPECT_LT(distance(box.origin(), expected.origin()) + distance(box.center(), expected.center()), 0.01)
                << "code " << row.code << (wide ? ", wide" : ", tall");
        }
    }
}

TEST_F(Layout, PixelsCountFromOneAndAreTransparentBeyondTheImage) {
    Bitmap image(2, 2, kWhite);
    // Index 1 is the second pixel of the first row, so it is asked for with an x of 2.
    image.data()[1] = kGreen;
    // The fraction is cut off, so 2.9 still means pixel 2, and a y of 0 reads the first row.
    EXPECT_EQ(GTools::getSpriteColor4BByPixel(image, {2.9f, 0}), kGreen);
    EXPECT_EQ(GTools::getSpriteColor4BByPixel(image, {1, 1}), kWhite);
    EXPECT_EQ(GTools::getSpriteColor4BByPixel(image, {3, 1}), kTransparent);
    // 1e30 does not fit into an int, so the range has to be checked before the value is converted.
    EXPECT_EQ(GTools::getSpriteColor4BByPixel(image, {1, 1e30f}), kTransparent);
}

TEST_F(Saving, ProgressOutlivesARestartAndTheOrderDoesNot) {
    launch();
    // A fresh store starts on day 1, not 0.
    EXPECT_EQ(SaveManage::getIntSave(SAVE_ID_INT_GAME_DAYS), 1);
    EXPECT_TRUE(Permission::getInstance()->isEnableShowAd());
    SaveManage::setIntSave(SAVE_ID_INT_GAME_DAYS, 5);
    SaveManage::setIntSave(SAVE_ID_INT_REWARDSHOW_BORDER, 3);
    SaveManage::addCoins(70);
    Permission::getInstance()->unlockItemPermission("bear");
    Permission::getInstance()->setItemCount("cup_new", 2);
    // An item with a count reads as permitted, and locking takes that away again. That is why
    // star_new gets a count first, while fox is never touched.
    Permission::getInstance()->setItemCount("star_new", 2);
    Permission::getInstance()->lockItemPermission("star_new");
    Player::getInstance()->dollModelId = 4;

    // The second launch reads the saved values back. The keys looked up below are the spelled-out
    // names of the ids, so renaming one would lose a player's progress.
    launch();
    EXPECT_EQ(store().getInt("SAVE_ID_INT_GAME_DAYS"), 5);
    EXPECT_EQ(store().getInt("SAVE_ID_INT_REWARDSHOW_BORDER"), 3);
    EXPECT_EQ(store().getInt("SAVE_ID_INT_COIN"), 70);
    for (const auto& [key, set] : {std::pair{"bear", true}, {"cup_new", true}, {"star_new", false}, {"fox", false}})
        EXPECT_EQ(Permission::getInstance()->getItemPermission(key), set) << key;
    // The order lives only in Player and starts again from 0.
    EXPECT_EQ(Player::getInstance()->dollModelId, 0);
}

TEST_F(Saving, ThePurseNeitherOverflowsNorRunsIntoDebt) {
    launch();
    // The sum is held between 0 and INT_MAX: INT_MAX - 5 plus 50 stops at INT_MAX, and 20 less 30
    // stops at 0. A saved debt counts as nothing before the coins are added, so -100 and 50 make
    // 50, not 0. Two times INT_MIN would overflow a plain int addition.
    const int cases[][3] = {{INT_MAX - 5, 50, INT_MAX}, {20, -30, 0}, {-100, 50, 50}, {INT_MIN, INT_MIN, 0}};
    for (const auto& [saved, added, expected] : cases) {
        SaveManage::setIntSave(SAVE_ID_INT_COIN, saved);
        SaveManage::addCoins(added);
        EXPECT_EQ(SaveManage::getIntSave(SAVE_ID_INT_COIN), expected) << saved << " + " << added;
    }
}

TEST_F(Saving, ClearingTheOrderKeepsTheDaysFreeMatch) {
    launch();
    Player& player = *Player::getInstance();
    player.decorationIndex.back() = 2;
    player.medalLevel = MATCH_PLACE_FIRST;
    player.coinsEarned = 90;
    // Both flags belong to the day and not to the order, so reset must leave them set.
    player.freeMatchOffered = player.freeMatchDone = true;
    player.reset();
    EXPECT_EQ(player.decorationIndex.back(), 0);
    // The medal goes back to third place, which is its starting value, and not to the first place
    // set above.
    EXPECT_EQ(player.medalLevel, MATCH_PLACE_THIRD);
    EXPECT_EQ(player.coinsEarned, 0);
    EXPECT_TRUE(player.freeMatchOffered && player.freeMatchDone);
}
