/*
 * Shows the chosen game's picture and name, and replaces itself with that game or, on going back,
 * with the loading page that leads to the list.
 */
#include "pages/MiniGamePreview.h"

#include "MiniGTools.h"
#include "MiniHelpers.h"
#include "pages/MiniGame.h"

using namespace engine;
using namespace mini;

Scene* MiniGamePreview::createScene(MINI_GAME_INDEX game) {
    auto* page = make<MiniGamePreview>();
    page->setGameIndex(game);
    return make<Scene>(page);
}

void MiniGamePreview::onEnter() {
    // Built here rather than when the page is made, as createScene() sets the index only after
    // that.
    createUI();
    MiniPage::onEnter();
}

void MiniGamePreview::createUI() {
    Widget* root = loadPage("Minigames/Mini_UI_Select.json");
    findLocalized(root, "Image_Preview")->setPosition(windowCenter());

    const MiniGameData& game = miniGameDatas[gameIndex];
    root->find<Image>("Image_Game")->setPicture(localized(game.previewImage));
    root->find<Image>("Image_Name_Title")->setPicture(localized(game.nameImage));

    auto* start = root->find<Widget>("Button_Start");
    pinToRight(start);
    onClick(start, [this] { onStartGameClick(); });
}

void MiniGamePreview::onStartGameClick() const {
    Scene* game = MiniGame::createGameScene(gameIndex);
    MiniGTools::preloadAllEffect();
    store().setBool(MiniGame::kHasRunKey, true);
    stage().replaceScene(game);
}

void MiniGamePreview::goBack() {
    // False keeps kHasRunKey, which a game started earlier in the visit may have set.
    stage().replaceScene(MiniGame::loadMiniGame(false));
}
