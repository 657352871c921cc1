/*
 * Runs a game on two named timers, one taking a second off the clock and one sending waves. The
 * screen has to be loaded before the clock starts, because each tick writes to the label found
 * there. Time won or lost flies to that label first and counts only on arrival.
 */
#include "MiniTimedLayer.h"

#include "MiniGTools.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr const char* kClockTimer = "clock";
constexpr const char* kWaveTimer = "waves";

} // namespace

void MiniTimedLayer::loadTimedScreen(const std::string& layout) {
    loadScreen(layout);
    timeLabel = rootWidget->find<Digits>("Label_Time");
}

void MiniTimedLayer::startClock(float waveSeconds, std::function<void()> sendWave) {
    timers().every(kClockTimer, 1, [this] { cunDownTick(); });
    timers().every(kWaveTimer, waveSeconds, std::move(sendWave));
}

void MiniTimedLayer::cunDownTick() {
    // A penalty can already have brought the time to 0; the next tick then ends the game, as
    // changeTime() never does so itself.
    secondsLeft = std::max(secondsLeft - 1, 0);
    refresh();
    if (secondsLeft == 0) {
        timers().cancel(kClockTimer);
        timers().cancel(kWaveTimer);
        showGameOverPanel();
    }
}

Node* MiniTimedLayer::flyTime(int seconds, const std::string& amount, Vec2 from, float wait) {
    auto* clock = make<Sprite>("Minigames/Common/mini_ui_info_time.png");
    auto* number = make<Sprite>(amount);
    number->setAnchor({0, 0.5f});
    number->setPosition(clock->size().at({1.1f, 0.5f}));
    number->setScale(0.6f);
    clock->addChild(number);

    // The sign picks the sound: -5 goes to onSubTimeCallback as 5, which turns it back into -5.
    const auto arrive = [this, seconds] { seconds > 0 ? onAddTimeCallback(seconds) : onSubTimeCallback(-seconds); };
    clock->setPosition(from);
    clock->setVisible(false);
    clock->runAction(sequence(delay(wait), reveal(), flightTo(timeLabel, 0), call(arrive), removeSelf()));
    addChild(clock, kEffectZ);
    return clock;
}

void MiniTimedLayer::changeTime(int seconds, EFFECT_MUSIC sound) {
    if (isGameOver())
        return;
    // With 115 seconds left, a bonus of 10 gives 120, not 125.
    secondsLeft = std::clamp(secondsLeft + seconds, 0, kFullTime);
    refresh();
    miniTools().playEffect(sound);
}

void MiniTimedLayer::refresh() {
    MiniBaseLayer::refresh();
    if (isGameOver())
        secondsLeft = 0;
    timeLabel->setText(MiniGTools::intToTime(secondsLeft));
}
