#pragma once

#include "support/GameTest.h"
#include "support/OrdinaryPlayer.h"

/// Short visits that together pass through the whole game. Each jumps to its screen, so that it does not depend on the
/// visits before, and plays that screen to its end by touch.
class Tour : public GameTest {
protected:
    struct Visit {
        std::string name;
        std::function<void()> arrive;
        std::function<bool()> isOver;
    };

    enum class Outcome { Played, GivenUp, Stranded };

    Tour();

    /// Starts the game for some visits. Each look has other dolls, clothes, toys and prizes, and every second one is in
    /// Chinese.
    void begin(int look = 0);
    /// A player who gets nowhere gives up and looks for a way out. If there is none, the game begins anew. None of that
    /// fails the test.
    Outcome play(const Visit& visit);

    std::vector<Visit> visits;
    /// Whether each new screen is drawn once, which takes as long as playing it.
    bool draws = true;

private:
    using Errand = std::function<void()>;

    void enterHall();
    bool lookForWayOut();
    void addScreen(
        const std::string& name, WINDOW_ID screen, const Errand& first = [] {});
    void addPopup(const std::string& name, const Errand& open);
    void addMiniGame(
        const std::string& name, MINI_GAME_INDEX game, const Errand& first = [] {});

    OrdinaryPlayer _player{child};
    int _look = 0;
};
