/*
 * Lets the player put a scene round the doll. The stage is built first, which gives
 * onSceneTapped() its two images; then the list is filled and drawn. A successful pick swaps both
 * pictures together and leaves the chosen place with Player.
 */
#include "GUI/workshop/SceneSelectForm.h"

#include "GUI/hall/DollRender.h"
#include "services/GTools.h"
#include "services/Player.h"

using namespace engine;

namespace {

// Places in a scene's pictures.
constexpr size_t kBackPicture = 1;
constexpr size_t kFrontPicture = 2;

enum StageOrder { kBackZ, kDollZ, kFrontZ };

constexpr Vec2 kDollPlace{0.5f, 0.49f};
constexpr float kDollScale = 0.75f;
constexpr float kNextDelay = 1;
constexpr float kNextFromRight = 200;

} // namespace

bool SceneSelectForm::init() {
    createUI();
    return true;
}

void SceneSelectForm::createUI() {
    loadRoot("ui/UI_SceneSelect.csb");
    fillWindow(find("Img_Bg"));
    GTools::layoutRight(find("Panel_Tool"));
    createStage();
    initData();
    refresh();
    offerNext(kNextDelay, kNextFromRight);
}

void SceneSelectForm::initData() {
    _scenes = find<ListView>("ListView_1");
    fillList(_scenes, DECORATION_TYPE_SCENE, [this](int place) { onSceneTapped(place); });
}

void SceneSelectForm::createStage() {
    Node* panel = find("Panel_Doll");
    GTools::autoLayoutNode(panel, AUTO_LAYOUT_CENTER_X);
    _back = panel->find<Image>("Img_Box");
    _front = panel->find<Image>("Img_Box_1");
    DollRender* doll = placeDoll(Player::getInstance()->getDollRender(), panel, kDollPlace);
    doll->setScale(kDollScale);

    // Orders 0, 1 and 2 keep the doll between the two pictures, whatever order they were added in.
    _back->setZOrder(kBackZ);
    doll->setZOrder(kDollZ);
    _front->setZOrder(kFrontZ);
}

void SceneSelectForm::onSceneTapped(int place) {
    const Item scene = decorationAt(DECORATION_TYPE_SCENE, place);
    // A refused pick must return before anything changes, or the stage and the stored index would
    // show a scene that the player doesn't have.
    if (!scene || !pick(scene))
        return;
    _back->setPicture(scene->picture(kBackPicture));
    _front->setPicture(scene->picture(kFrontPicture));
    Player::getInstance()->pictureIndex = place;
}
