#pragma once

#include "minigames/MiniGameData.h"

class Child;

// The ordinary player in the mini games. Each makes a move or waits a moment, and answers false when its screen is not
// showing.

bool isInMiniGames();

/// From any page: starts `game` unless another is under way, plays to the target, and leaves with the prize.
bool playMiniGames(Child& child, MINI_GAME_INDEX game = MINI_GAME_FIND_CAT);
/// From any page: takes the shortest way out.
bool leaveMiniGames(Child& child);

// These play on past the target, and know nothing of the boards.
bool playHitMouse(Child& child);
bool playFindCat(Child& child);
bool playFishing(Child& child);
