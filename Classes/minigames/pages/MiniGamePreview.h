#pragma once

#include "MiniGameData.h"
#include "pages/MiniPage.h"

/// Shows in one picture how a game is played, and starts it.
class MiniGamePreview : public MiniPage {
public:
    static engine::Scene* createScene(MINI_GAME_INDEX game);

    MINI_GAME_INDEX getGameIndex() const { return gameIndex; }
    void setGameIndex(MINI_GAME_INDEX game) { gameIndex = game; }

    void onEnter() override;

private:
    void createUI();
    void onStartGameClick() const;
    void goBack() override;

    MINI_GAME_INDEX gameIndex = MINI_GAME_HIT_MOUSE;
};
