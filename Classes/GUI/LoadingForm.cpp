#include "GUI/LoadingForm.h"

#include "Entity/ResourceManager.h"
#include "GUI/HomeForm.h"
#include "app/App.h"
#include "services/ZorvSDK.h"

using namespace engine;

namespace {

constexpr float kShownSeconds = 0.5f;
/// The pictures of the title and those that every screen shares are decoded, and the libraries for text and sound
/// opened, once the loading screen is up, so as not to hold up its first frame.
constexpr float kPreparedAfterSeconds = 0.1f;

} // namespace

bool LoadingForm::init() {
    createUI();
    delayExecute(this, kPreparedAfterSeconds, [] {
        ResourceManager::getInstance()->prepareResourceByScene(RESOURCE_SCENE_SHARED);
        HomeForm::preparePictures();
        app().openLibrariesAhead();
    });
    delayExecute(this, kShownSeconds, goHome);
    return true;
}

void LoadingForm::goHome() {
    ZorvSDK::getInstance()->hideNativeAd();
    stage().replaceScene(Form::scene<HomeForm>());
}
