#pragma once

#include "AppDelegate.h"
#include "Engine.h"
#include "support/Device.h"

#include <gmock/gmock.h>

/// The game, really launched, but left on an empty scene so that no screen plays, saves or calls the host.
class FoundationTest : public testing::Test {
protected:
    void launch() {
        device.launch(std::make_unique<WithoutScreens>());
        device.host().clear();
    }

    void launchAt(int width, int height) {
        device.options().width = width;
        device.options().height = height;
        launch();
    }

    Device device;

private:
    struct WithoutScreens : AppDelegate {
        bool onLaunch() override {
            const bool launched = AppDelegate::onLaunch();
            engine::stage().replaceScene(engine::make<engine::Scene>());
            return launched;
        }
    };
};
