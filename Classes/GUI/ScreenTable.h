#pragma once

#include "GUI/WindowId.h"

class Form;

/// How the game scene builds a screen, and what lies over it.
struct ScreenRow {
    enum class Menu { Hall, Game, None };
    enum Extras : unsigned { kCoins = 1, kBanner = 2, kPopAd = 4, kNoMiniGames = 8 };

    WINDOW_ID id;
    /// Null for the hall, which the scene keeps.
    Form* (*build)();
    Menu menu;
    unsigned extras;

    bool has(Extras extra) const { return (extras & extra) != 0; }

    /// Null for pop-ups, and for screens that live outside the game scene.
    static const ScreenRow* find(WINDOW_ID id);
};
