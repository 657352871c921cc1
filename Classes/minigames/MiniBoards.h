#pragma once

#include "Engine.h"

#include <functional>

// The two boards that lie over a game. Each covers the window and keeps all touches from what is under it.
namespace mini {

struct BoardActions {
    std::function<void()> restart;
    std::function<void()> quit;
};

/// Its Close button lies at `closePosition`, a world point.
engine::Widget* makePauseBoard(const BoardActions& actions, engine::Vec2 closePosition, std::function<void()> close);
/// Also plays the jingle that goes with the score.
engine::Widget* makeGameOverBoard(const BoardActions& actions, int score, int target);

} // namespace mini
