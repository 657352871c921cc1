#pragma once

#include "pages/MiniPage.h"

/// Shows in one picture how a game is played, and starts it.
class MiniGamePreview : public MiniPage {
public:
    /// `gameIndex` is a row of miniGameDatas.
    static engine::Scene* createScene(int gameIndex);

    int getGameIndex() const { return gameIndex; }
    void setGameIndex(int index) { gameIndex = index; }

    void onEnter() override;

private:
    void createUI();
    void onStartGameClick() const;
    void goBack() override;

    int gameIndex = 0;
};
