#pragma once

#include "GUI/WindowId.h"
#include "minigames/MiniGameData.h"
#include "support/Child.h"

/// Someone who knows the game. From whatever state it is in, this player goes on towards the end of the day by touch
/// alone: takes every job, enters the free match, wins a mini game once inside, declines every question, buys nothing.
class OrdinaryPlayer {
public:
    /// Several times what the longest day takes, in seconds.
    static constexpr float kPatience = 1800;

    explicit OrdinaryPlayer(Child& child) : _child(child) {}

    /// Makes the next sensible move, or waits a moment. Time always passes.
    void move();
    /// Moves until the condition holds; it is looked at between moves. When the time runs out first, fails the test
    /// with the name of the screen, leaves a picture of it and answers false.
    bool playUntil(const std::function<bool()>& condition, float timeout = kPatience);
    /// Until that screen or pop-up is in front.
    bool playUntil(WINDOW_ID screen, float timeout = kPatience);
    /// Until the clock-in card can be picked up, which may be at once.
    bool playUntilMorning();
    /// Through closing time and the night, until the next morning's clock-in card.
    bool finishDay();

    /// The topmost screen or pop-up; none in the mini games.
    static WINDOW_ID frontScreen();
    /// A name for what is in front that is fit for a file: "hall-open", "sewing", "unlock", "mini-fishing".
    static std::string whereabouts();

    /// The one to choose from the list of mini games.
    MINI_GAME_INDEX favouriteGame = MINI_GAME_FIND_CAT;
    /// Is called before each move, and may act in its place by answering true.
    std::function<bool()> detour;

private:
    Child& _child;
};
