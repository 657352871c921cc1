#include "GUI/GameSceneLoadingForm.h"

#include "GUI/GameScene.h"
#include "services/GTools.h"
#include "services/ZorvSDK.h"

using namespace engine;

bool GameSceneLoadingForm::init() {
    Node* frame = createUI();
    if (ZorvSDK::getInstance()->haveNativeAd()) {
        frame->setScale(0.45f);
        frame->setY(windowSize().height * 0.28f);
        GTools::showNativeAd(GTools::kLowerHalf);
    }
    delayExecute(this, kFillSeconds, finishLoadAction);
    return true;
}

void GameSceneLoadingForm::finishLoadAction() {
    ZorvSDK::getInstance()->hideNativeAd();
    if (GameScene* scene = gameScene())
        scene->finishLoading();
}
