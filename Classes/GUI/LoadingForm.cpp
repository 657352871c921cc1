#include "GUI/LoadingForm.h"

#include "Entity/ResourceManager.h"
#include "GUI/HomeForm.h"
#include "services/ZorvSDK.h"

using namespace engine;

namespace {

constexpr float kShownSeconds = 0.5f;

} // namespace

bool LoadingForm::init() {
    createUI();
    ResourceManager::getInstance()->prepareResourceByScene(RESOURCE_SCENE_SHARED);
    delayExecute(this, kShownSeconds, goHome);
    return true;
}

void LoadingForm::goHome() {
    ZorvSDK::getInstance()->hideNativeAd();
    stage().replaceScene(Form::scene<HomeForm>());
}
