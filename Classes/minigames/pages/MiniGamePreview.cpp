#include "pages/MiniGamePreview.h"

#include "MiniGTools.h"
#include "MiniHelpers.h"
#include "findcat/MiniFindCatScene.h"
#include "fishing/MiniFishingScene.h"
#include "hitmouse/MiniHitMouseScene.h"
#include "pages/MiniGame.h"

using namespace engine;
using namespace mini;

namespace {

constexpr std::array<Scene* (*)(), MINI_GAME_COUNT> kGames{
    MiniHitMouseScene::createScene, MiniFindCatScene::createScene, MiniFishingScene::createScene};

} // namespace

Scene* MiniGamePreview::createScene(int gameIndex) {
    auto* page = make<MiniGamePreview>();
    page->setGameIndex(gameIndex);
    return make<Scene>(page);
}

void MiniGamePreview::onEnter() {
    createUI();
    MiniPage::onEnter();
}

void MiniGamePreview::createUI() {
    Widget* root = loadPage("Minigames/Mini_UI_Select.json");
    findLocalized(root, "Image_Preview")->setPosition(windowCenter());
    if (gameIndex < 0 || gameIndex >= MINI_GAME_COUNT)
        return;

    const MiniGameData& game = miniGameDatas[gameIndex];
    root->find<Image>("Image_Game")->setPicture(localized(game.previewImage));
    root->find<Image>("Image_Name_Title")->setPicture(localized(game.nameImage));

    auto* start = root->find<Widget>("Button_Start");
    pinToRight(start);
    onClick(start, [this] { onStartGameClick(); });
}

void MiniGamePreview::onStartGameClick() const {
    Scene* game = kGames[gameIndex]();
    MiniGTools::preloadAllEffect();
    store().setBool(MiniGame::kHasRunKey, true);
    stage().replaceScene(game);
}

void MiniGamePreview::goBack() {
    stage().replaceScene(MiniGame::loadMiniGame(false));
}
