/*
 * Plays the night as two skeleton clips in the player's language, Chinese or English, and then
 * fades into a new game scene. The music is stopped first, and the scene's destructor asks for a
 * delayed clearing of memory.
 */
#include "GUI/NightScene.h"

#include "Entity/ResourceManager.h"
#include "GUI/GameScene.h"
#include "services/GTools.h"
#include "services/SoundManage.h"

using namespace engine;

namespace {

constexpr float kFadeSeconds = 1;

void beginNextDay() {
    stage().replaceScene(GameScene::scene(), kFadeSeconds);
}

} // namespace

bool NightSceneForm::init() {
    createUI();
    return true;
}

void NightSceneForm::createUI() {
    SoundManage::getInstance()->stopMusic();

    Node* center = loadRoot("ui/UI_Night.csb")->find("Img_Center");
    hideOwnPicture(center);
    GTools::layoutCenter(center);

    const std::string language = GTools::isChineseLanguage() ? "cn" : "en";
    Skeleton* cover = makeSkeleton("skeleton/home/fengmian/fengmian");
    cover->play("heizhuanbai_" + language, Loop::No);
    // Only the second clip carries the callback, so the scene changes after both have played.
    cover->queue("baizhuanhei_" + language, Loop::No, {.onComplete = beginNextDay});
    addChild(cover);
    GTools::autoLayoutNode(cover, AUTO_LAYOUT_TOP_CENTER);

    playSound(RES_SOUND_ID_NIGHT);
}

NightScene::~NightScene() {
    ResourceManager::getInstance()->delayClearMemory();
}
