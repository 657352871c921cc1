#include "GUI/LoadingForm.h"

#include "GUI/HomeForm.h"
#include "services/ZorvSDK.h"

using namespace engine;

namespace {

constexpr float kShownSeconds = 0.5f;

} // namespace

bool LoadingForm::init() {
    createUI();
    delayExecute(this, kShownSeconds, goHome);
    return true;
}

void LoadingForm::goHome() {
    ZorvSDK::getInstance()->hideNativeAd();
    stage().replaceScene(Form::scene<HomeForm>());
}
