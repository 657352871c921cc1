/*
 * Starts and stops the game on the engine's behalf. Launch sets the title, fixes the screen
 * metrics from the frame size, brings the saved data into its starting state and puts the loading
 * form on the stage last, so that the form is created after all of these. Going to the background
 * stops the loop and coming back starts it again, while shutdown takes down the singletons.
 */
#include "AppDelegate.h"

#include "Engine.h"
#include "GUI/LoadingForm.h"
#include "ScreenMetrics.h"
#include "app/App.h"
#include "minigames/MiniGTools.h"
#include "services/Permission.h"
#include "services/SaveManage.h"

#include <cstdlib>

using namespace engine;

namespace {

void initGameConfig() {
    // The seed is in whole seconds, so two starts within the same second draw the same random
    // numbers.
    std::srand(static_cast<unsigned>(wallClock().seconds()));

    // Whatever its name suggests, the flag reads true once the first start is done, and the block
    // is skipped from then on.
    if (!SaveManage::getBoolSave(SAVE_ID_BOOL_IS_FIRST_INSTALL)) {
        // The mark comes last: a first start that is cut short is simply done again.
        SaveManage::setIntSave(SAVE_ID_INT_GAME_DAYS, 1);
        store().setBool(Permission::kShowAdsKey, true);
        SaveManage::setBoolSave(SAVE_ID_BOOL_IS_FIRST_INSTALL, true);
    }
    store().flush();
}

} // namespace

GlAttributes AppDelegate::glAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .samples = 0};
}

std::vector<std::string> AppDelegate::searchPaths() const {
    return {"res"};
}

Size AppDelegate::designSize(Size window) const {
    return designSizeFor(window);
}

std::vector<std::string> AppDelegate::firstPictures() const {
    return {"skeleton/loading/country.atlas", "skeleton/loading/loading.atlas", "loading.plist",
            "imgs/loading/sky.png"};
}

bool AppDelegate::onLaunch() {
    app().setTitle("Hestrow");
    setScreenMetrics(view().frameSize());
    initGameConfig();
    stage().replaceScene(Form::scene<LoadingForm>());
    return true;
}

void AppDelegate::onBackground() {
    app().stopLoop();
}

void AppDelegate::onForeground() {
    app().startLoop();
}

void AppDelegate::onShutdown() {
    MiniGTools::purgeInstance();
    zorv::SingletonBase::destroyAll();
}

std::unique_ptr<Application> createApplication() {
    logDebug("main: creating the application");
    return std::make_unique<AppDelegate>();
}
