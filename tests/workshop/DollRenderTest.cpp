/*
 * Draws dolls on a plain wall over the game and checks their pixels and layers. addDoll writes the
 * choices into the shared Player, takes a doll from it and calls fresh so that the doll shows
 * them. A field changed on the doll later needs another fresh before it can be seen.
 */
#include "GUI/hall/DollRender.h"

#include "Entity/ItemList.h"
#include "services/Player.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

class DollRenderTest : public GameTest {
protected:
    /// Before a plain wall that covers the game.
    Node* addWall() {
        auto* wall = make<Image>("imgs/common/ui_common_dot.png");
        wall->setAnchor({0, 0});
        wall->setSize(windowSize());
        stage().runningScene()->addChild(wall, 100);
        return wall;
    }

    static DollRender* addDoll(Node* wall, Vec2 position, int model, int color, int fabric, int worn = 0) {
        Player* order = Player::getInstance();
        order->dollModelId = model;
        order->dollColorId = color;
        order->dollTextureId = fabric;
        // One number dresses all slots alike, and 0 leaves them bare.
        order->decorationIndex.fill(worn);
        DollRender* doll = order->getDollRender();
        doll->setPosition(position);
        doll->fresh();
        wall->addChild(doll);
        return doll;
    }
};

TEST_F(DollRenderTest, DyeAndFabricCoverTheClothAndNothingElse) {
    enterGame();
    DollRender* doll = addDoll(addWall(), windowCenter(), 1, 2, 0);
    doll->showShadow(false);
    const auto colorsAlong = [&](Vec2 from) {
        std::vector<Color> colors;
        // Four points, 10 apart going up, are compared together, since a pattern may match the
        // plain dye at one of them.
        for (float step = 0; step < 40; step += 10)
            colors.push_back(device.colorAt(windowCenter() + from + Vec2{0, step}));
        return colors;
    };
    const Vec2 brow{20, 100};
    const Vec2 belly{-32, -150};
    const Vec2 beside{-180, 0};
    const auto plainBrow = colorsAlong(brow);
    const auto plainBelly = colorsAlong(belly);
    const auto wall = colorsAlong(beside);
    // Dyes count from 1, so dye 2 is Colors[1].
    EXPECT_EQ(plainBrow.front(), ItemList::getInstance()->getModelById(1)->Colors[1]);

    doll->textureId = 2;
    doll->colorId = 0;
    doll->fresh();
    EXPECT_NE(colorsAlong(brow), plainBrow);
    EXPECT_EQ(colorsAlong(belly), plainBelly);
    EXPECT_EQ(colorsAlong(beside), wall);

    // colorId is still 0 here, yet dye 2 shows again: 0 leaves the former dye in place.
    doll->textureId = 0;
    doll->fresh();
    EXPECT_EQ(colorsAlong(brow), plainBrow) << "the dye stays";
}

TEST_F(DollRenderTest, EveryModelWearsEveryThing) {
    setWindow(2400, 1080);
    enterGame();
    for (int worn = 0; worn <= 6; ++worn) {
        Node* wall = addWall();
        for (int model = 1; model <= 6; ++model) {
            // Six columns of 237 fill 1422, the width of 2400 by 1080 scaled to a height of 640.
            // The dolls stand at 119, 356 and so on to 1304.
            const Vec2 place{237 * static_cast<float>(model) - 118, 320};
            // Dye and fabric stay within 1 to 8 and run in opposite directions: model 6 with
            // outfit 2 gets dye 1 and fabric 8.
            const int cloth = (model + worn) % 8 + 1;
            DollRender* doll = addDoll(wall, place, model, cloth, 9 - cloth, worn);
            doll->setScale(0.58f);
            for (const char* layer : {"Img_Eyes", "Img_Eyes_0", "Img_Mouth", "Img_Hat", "Img_Cloth", "Img_Deco"})
                EXPECT_EQ(doll->find(layer)->isShown(), worn > 0) << layer;
        }
        device.shoot(fmt::format("dolls-outfit-{}", worn));
        wall->removeFromParent();
    }
}

TEST_F(DollRenderTest, ChoicesAndRecordsOutOfBoundsAreLeftOut) {
    device.provide("config/Model.json", R"([{"ID": 1, "Pics": "{only}", "EyesPos": "{1_2}"}])");
    enterGame();
    // Model 1 has a broken record, while 2 and -1 have none.
    for (const int model : {1, 2, -1}) {
        DollRender* doll = addDoll(addWall(), windowCenter(), model, 99, 99, 99);
        EXPECT_FALSE(doll->find("Img_Hat")->isShown());
        device.capture();
    }
}

} // namespace
