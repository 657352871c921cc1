#pragma once

#include "app/Application.h"

#include <memory>

/// The game as the engine sees it: fixes the screen metrics, prepares a first run and starts the first scene.
class AppDelegate : public engine::Application {
public:
    engine::GlAttributes glAttributes() const override;
    std::vector<std::string> searchPaths() const override;
    engine::Size designSize(engine::Size window) const override;
    std::vector<std::string> firstPictures() const override;
    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;
    /// Destroys the singletons, so that another launch in this process begins with none.
    void onShutdown() override;
};

/// The host's way in. It keeps the delegate for as long as the engine runs.
std::unique_ptr<engine::Application> createApplication();
