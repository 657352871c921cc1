#pragma once

#include "Engine.h"
#include "MiniBoards.h"
#include "MiniGameData.h"
#include "MiniSounds.h"

#include <functional>
#include <vector>

/// What the three games share: the top bar, the countdown, the stars that fly to the score, pausing, the game-over
/// board and the ways out.
class MiniBaseLayer : public engine::Layer {
public:
    ~MiniBaseLayer() override;

    int getScore() const { return score; }
    int getTarget() const { return miniGameDatas[gameIndex].target; }
    bool isGameOver() const { return gameState == kGameOver; }

    void showPausePanel();
    void showGameOverPanel();
    void resumeGame();
    /// Starts the same game afresh, in a new scene.
    void restartGame();
    /// Leaves the module with the reward if the target has been reached, and goes back to the list otherwise.
    void quitGame();

    bool init() override;
    void onEnter() override { setListensForKeys(true); }
    void onExit() override { setListensForKeys(false); }
    void onKeyReleased(engine::KeyEvent& event) override;

protected:
    /// The last gameState of every game; the others are each game's own.
    static constexpr int kGameOver = 6;
    /// Of whatever flies over the game.
    static constexpr int kEffectZ = 10;

    explicit MiniBaseLayer(MINI_GAME_INDEX index) : gameIndex(index) {}

    // A game is built in these three steps.

    virtual void preLoadResource() = 0;
    virtual void createUI() = 0;
    virtual void startGame() = 0;

    /// Loads the game's layout into rootWidget, sets up its top bar and starts listening for touches.
    void loadScreen(const std::string& layout);
    /// Starts the music and shows 3, 2, 1, GO.
    void countDown(EFFECT_MUSIC music, std::function<void()> onDone, const std::function<void()>& onGo = {});
    /// After `wait` seconds the stars hop out of a world point and fly to the score, where each adds a point.
    void flyStars(int count, engine::Vec2 from, float wait, const std::function<void()>& onEachShown = {});
    /// The flight of a star or a clock: a hop `sideways` and down, then away to the label.
    static engine::Action* flightTo(const engine::Node* label, float sideways);

    /// Redraws the top bar.
    virtual void refresh();
    virtual void pauseMiniGame();
    virtual void resumeMiniGame();

    /// A copy of gameObjects, newest first. A game keeps pieces of one type only.
    template <class Piece>
    std::vector<Piece*> pieces() const {
        std::vector<Piece*> list;
        for (engine::Node* piece : gameObjects)
            list.insert(list.begin(), static_cast<Piece*>(piece));
        return list;
    }
    /// Takes it off the screen and out of gameObjects.
    void removePiece(engine::Node* piece);

    int score = 0;
    int gameState = 0;
    engine::Widget* rootWidget = nullptr;
    /// The moving pieces, which pause with the layer.
    std::vector<engine::RefPtr<engine::Node>> gameObjects;

private:
    enum class PanelState { Playing, Paused, GameOver };

    void showCountdownStep(int countdownStep);
    void onAddCoinCallback();
    mini::BoardActions boardActions();
    /// Lays the board over the game, and answers it. A board whose layout is unusable is passed over: the game is left
    /// as by its Quit, and the answer is null.
    engine::Widget* openBoard(engine::Widget* board);
    void restoreVolumes() const;

    MINI_GAME_INDEX gameIndex;
    PanelState panelState = PanelState::Playing;
    float savedMusicVolume = 1;
    float savedEffectsVolume = 1;
    engine::Digits* scoreLabel = nullptr;
    engine::Widget* pausePanel = nullptr;
    engine::Widget* gameOverPanel = nullptr;
    /// The pause board's Close button takes the place of the pause button.
    engine::Vec2 closeButtonPosition;
};
