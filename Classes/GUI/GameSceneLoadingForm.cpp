/*
 * Fills the wait between two screens, beside a native ad if one is loaded, then lets the game
 * scene finish the change.
 */
#include "GUI/GameSceneLoadingForm.h"

#include "GUI/GameScene.h"
#include "services/GTools.h"
#include "services/ZorvSDK.h"

using namespace engine;

namespace {

// Beside an advertisement.
constexpr float kFrameScale = 0.45f;
constexpr float kFrameHeightShare = 0.28f;

} // namespace

bool GameSceneLoadingForm::init() {
    Node* frame = createUI();
    if (ZorvSDK::getInstance()->haveNativeAd()) {
        frame->setScale(kFrameScale);
        frame->setY(windowSize().height * kFrameHeightShare);
        GTools::showNativeAd(GTools::kLowerHalf);
    }
    delayExecute(this, kFillSeconds, finishLoadAction);
    return true;
}

// Static, as finishLoading() takes the loading form out of the scene, so nothing here may rely on
// that form afterwards.
void GameSceneLoadingForm::finishLoadAction() {
    ZorvSDK::getInstance()->hideNativeAd();
    if (GameScene* scene = gameScene())
        scene->finishLoading();
}
