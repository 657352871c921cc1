#pragma once

#include "app/Application.h"

#include <memory>

namespace desktop {

/// What a copy of the game runs when another has its data folder: the game's window with only a notice that says so,
/// which ends the program once it has been read. The game itself is never launched.
class AlreadyOpen : public engine::Application {
public:
    explicit AlreadyOpen(std::unique_ptr<engine::Application> game) : _game(std::move(game)) {}

    engine::GlAttributes glAttributes() const override { return _game->glAttributes(); }
    std::vector<std::string> searchPaths() const override { return _game->searchPaths(); }
    engine::Size designSize(engine::Size window) const override { return _game->designSize(window); }
    bool onLaunch() override;

private:
    std::unique_ptr<engine::Application> _game;
};

} // namespace desktop
