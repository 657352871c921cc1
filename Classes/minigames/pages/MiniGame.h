#pragma once

#include "MiniGameData.h"
#include "pages/MiniPage.h"

/// The list of the three games, and the module's entry.
class MiniGame : public MiniPage {
public:
    /// The key in the store that says whether a game has been started during this visit.
    static constexpr const char* kHasRunKey = "HAS_RUN_MINIGAME";

    /// The loading page, which leads to the list. The host pushes it; `fromHost` begins a new visit.
    static engine::Scene* loadMiniGame(bool fromHost);
    static engine::Scene* createScene();
    /// A new scene in which that game begins.
    static engine::Scene* createGameScene(MINI_GAME_INDEX game);

    bool init() override;

private:
    void createUI();
    static void fillList(engine::ListView* list);
    static void onListItemClick(engine::Widget* icon, engine::TouchPhase phase);
    void onQuitMiniGameClick(engine::Widget* button);
    void goBack() override;
};
