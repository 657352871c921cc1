#pragma once

#include <map>
#include <string>
#include <vector>

/// What one screen cost while it was played. Times are seconds.
struct ScreenCost {
    /// Of each frame that was drawn: all of it, and the game's own share before GL.
    std::vector<double> frames;
    /// The limit: frames of nothing but one blended picture over the whole window.
    std::vector<double> quadFrames;
    std::vector<double> ownWork;
    int steps = 0;
    int mostDrawCalls = 0;
    /// The longest step that ended on this screen, which is the one that built it.
    double longestStep = 0;
};

/// Plays the three mini games and eight days at 1280 x 720, and draws a frame every now and then.
std::map<std::string, ScreenCost> tourTheGame();

double median(std::vector<double> values);
