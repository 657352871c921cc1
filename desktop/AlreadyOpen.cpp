#include "AlreadyOpen.h"

#include "DesktopHost.h"
#include "app/App.h"
#include "scene/Stage.h"

using namespace engine;

namespace desktop {
namespace {

/// Empty under the notice, which needs a running scene.
class NoticeScene : public Scene {
    void onEnter() override {
        DesktopHost::sayAlreadyOpen([] { app().quit(); });
    }
};

} // namespace

bool AlreadyOpen::onLaunch() {
    app().setTitle("Hestrow");
    stage().replaceScene(make<NoticeScene>());
    return true;
}

} // namespace desktop
