#pragma once

#include "GUI/AlertDialog.h"
#include "GUI/SimpleDialog.h"
#include "GUI/hall/MatchLevelData.h"

#include <cstdint>

/// The candy match. For a minute sweets and bombs fall, and the player moves a basket under them with two arrows or by
/// holding it. Points earn up to three stars, and any star leads to the medal ceremony.
class MatchGameForm : public Form {
public:
    enum class State { Countdown, Playing, Over };

    static constexpr int kMatchSeconds = 60;
    static constexpr int kFullScore = 100;

    MatchGameForm() : Form(WINDOW_ID_MATCH_GAME) {}
    bool init() override;
    /// Redraws the clock.
    void refresh() override;

    State state() const { return gameState; }
    int score() const { return totalScore; }
    int stars() const { return starCount; }
    int timeLeft() const { return secondsLeft; }
    /// Each is tagged with its row of MatchLevelDatas.
    const std::vector<engine::Image*>& items() const { return fallingItems; }

    /// Negative points are taken away. A star, once earned, stays.
    void addScores(int points);

private:
    /// The first two are the tags of the arrows.
    enum Direction : int { kLeft, kRight, kStill };

    void createUI();
    void createTools();
    void playEnterGameAnimation();
    void startGame();
    void tick();
    void cutDownTick();
    void endGame();
    void showGameOver();
    static void onDialogCallBack(SimpleDialogButtonEnum button);

    // Pausing and leaving
    void pauseGame() { setHeld(true); }
    void resumeGame() { setHeld(false); }
    void setHeld(bool held);
    void showPauseLayer();
    void closePauseLayer();
    void askToLeave();
    void onGameBackCallback(AlertDialogButtonEnum button);

    // What falls: MatchGameFormCandy.cpp
    void wave();
    void dropItem(const MatchLevelData& kind, int placeInWave);
    void catchItems();
    void catchItem(engine::Image* item);

    // The basket: MatchGameFormBasket.cpp
    void createBasket();
    void onTouchArrowCallback(engine::Widget* arrow, engine::TouchPhase phase);
    void onTouchBasketCallback(engine::Widget* basket, engine::TouchPhase phase);
    void onTouchBasketTick();
    Direction checkTouchMoveDirection(engine::Vec2 point) const;
    void onTouchTick();
    /// Where the basket may go, and where it can catch what falls.
    void measureBasketBand();

    engine::Node* _gamePanel = nullptr;
    engine::Widget* _basket = nullptr;
    engine::Node* _catchZone = nullptr;
    std::pair<float, float> _basketBand;
    std::pair<float, float> _catchBand;
    engine::Node* _countdown = nullptr;
    engine::Node* _pauseLayer = nullptr;
    /// A dialog of this screen is open, and no other may open over it.
    bool _asking = false;

    State gameState = State::Countdown;
    int totalScore = 0;
    int starCount = 0;
    int secondsLeft = kMatchSeconds;
    engine::Vec2 touchPoint;
    Direction moveDirection = kStill;
    std::vector<engine::Image*> fallingItems;
    std::int64_t lastWaveTime = 0;
};
