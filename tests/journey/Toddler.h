#pragma once

#include "support/Child.h"

#include <random>

/// Small hands that know nothing of the game. They tap, drag, scribble and rest on the screen, with several fingers at
/// once, press the back key and send the game to the background. The same seed does the same things.
class Toddler {
public:
    Toddler(Device& device, unsigned seed) : _device(device), _random(seed) {}

    /// Begins new mischief for so long. Fingers that are down by then finish what they are doing.
    void letLoose(float seconds);
    /// Acts; to be called after every step.
    void act();
    /// No finger is down, and none will come.
    bool isCalm() const { return _stepsLoose <= 0 && _stepsAway <= 0 && _fingers.empty(); }

    /// From `least` to `most`, both included.
    int draw(int least, int most) { return least + static_cast<int>(_random() % (most - least + 1)); }
    bool oneIn(int count) { return draw(1, count) == 1; }

private:
    struct Finger {
        int id;
        engine::Vec2 position;
        engine::Vec2 goal;
        /// To the goal, and the same again for each further stroke.
        int stepsLeft;
        int strokesLeft = 0;
    };

    void beginMischief();
    void press(engine::Vec2 from, engine::Vec2 to, int steps, int moreStrokes = 0);
    void tap(int steps);
    void moveFingers();
    /// Mostly on something that takes touches.
    engine::Vec2 choosePoint();
    engine::Vec2 anyPointIn(const engine::Rect& area);
    void note(const std::string& deed) const;

    Device& _device;
    std::mt19937 _random;
    std::vector<Finger> _fingers;
    engine::Vec2 _lastPoint;
    /// Finger 0 is left to the ordinary player.
    int _lastFingerId = 0;
    int _stepsLoose = 0;
    int _stepsAway = 0;
    /// The mean number of steps from one deed to the next.
    int _pace = 1;
};
