#pragma once

#include "MiniBaseLayer.h"

/// A game against a two-minute clock, which sends wave after wave until the time is up.
class MiniTimedLayer : public MiniBaseLayer {
public:
    int getSecondsLeft() const { return secondsLeft; }

protected:
    using MiniBaseLayer::MiniBaseLayer;

    /// Also finds the clock in the top bar.
    void loadTimedScreen(const std::string& layout);
    void startClock(float waveSeconds, std::function<void()> sendWave);
    /// After `wait` seconds a little clock, with the frame `amount` beside it, hops out of a world point and flies to
    /// the top bar, where it adds `seconds`, which may be negative.
    engine::Node* flyTime(int seconds, const std::string& amount, engine::Vec2 from, float wait);

    void refresh() override;

    /// Waves sent so far.
    int waveCount = 0;

private:
    static constexpr int kFullTime = 120;

    void cunDownTick();
    void onAddTimeCallback(int seconds) { changeTime(seconds, EFFECT_MUSIC_INCREASETIME); }
    void onSubTimeCallback(int seconds) { changeTime(-seconds, EFFECT_MUSIC_DECREASETIME); }
    /// Does nothing once the game is over.
    void changeTime(int seconds, EFFECT_MUSIC sound);

    engine::Digits* timeLabel = nullptr;
    int secondsLeft = kFullTime;
};
