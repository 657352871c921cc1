/*
 * Builds the page that lists the games and makes the scene for a chosen one. Control passes from
 * the loading page to this list, then through a tapped icon to a preview, which asks
 * createGameScene() for the game. A flag in the store, cleared when the host begins a visit and
 * set when a game is started, decides the result reported on leaving.
 */
#include "pages/MiniGame.h"

#include "MiniGTools.h"
#include "MiniHelpers.h"
#include "findcat/MiniFindCatScene.h"
#include "fishing/MiniFishingScene.h"
#include "hitmouse/MiniHitMouseScene.h"
#include "pages/MiniGamePreview.h"
#include "pages/MiniLoadingLayer.h"

using namespace engine;
using namespace mini;

namespace {

/// In shares of the window's width.
constexpr std::array<float, MINI_GAME_COUNT> kIconPlaces{0.2f, 0.5f, 0.8f};
constexpr float kPressedScale = 1.1f;

} // namespace

Scene* MiniGame::loadMiniGame(bool fromHost) {
    // Coming back from a preview passes false, which keeps the record of a game already started.
    if (fromHost) {
        store().setBool(kHasRunKey, false);
        store().flush();
    }
    return MiniLoadingLayer::createScene();
}

Scene* MiniGame::createScene() {
    return make<Scene>(make<MiniGame>());
}

Scene* MiniGame::createGameScene(MINI_GAME_INDEX game) {
    switch (game) {
    case MINI_GAME_HIT_MOUSE: return make<Scene>(make<MiniHitMouseScene>());
    case MINI_GAME_FIND_CAT: return make<Scene>(make<MiniFindCatScene>());
    case MINI_GAME_FISHING: return make<Scene>(make<MiniFishingScene>());
    default: return nullptr;
    }
}

bool MiniGame::init() {
    createUI();
    return true;
}

void MiniGame::createUI() {
    Widget* root = loadPage("Minigames/Mini_UI_List.json");
    findLocalized(root, "Img_Title");

    auto* close = root->find<Widget>("Button_Close");
    pinToRight(close);
    onClick(close, [this, close] { onQuitMiniGameClick(close); });

    auto* list = root->find<ListView>("ListView_Items");
    list->setSize({windowSize().width, windowSize().height - root->find("Panel_Top")->height()});
    fillList(list);
}

void MiniGame::fillList(ListView* list) {
    auto* rowTemplate = list->find<Widget>("Panel_Row");
    // The clone is taken while the template is still in the list. Sized to the whole list, it
    // makes a single row that fills it.
    Widget* row = rowTemplate->clone();
    list->removeItem(rowTemplate);
    row->setSize(list->size());
    list->addItem(row);

    for (int game = 0; game < MINI_GAME_COUNT; ++game) {
        // Names count from 1 while games count from 0: Item_1 shows game 0.
        auto* icon = row->find<Image>(fmt::format("Item_{}", game + 1));
        icon->setPicture(miniGameDatas[game].listIcon);
        icon->setX(kIconPlaces[game] * windowSize().width);
        // Tells the static onListItemClick() which game the icon stands for.
        icon->setTag(game);
        icon->setTouchHandler(onListItemClick);
    }
}

void MiniGame::onListItemClick(Widget* icon, TouchPhase phase) {
    // Whatever phase follows Began restores the size.
    icon->setScale(phase == TouchPhase::Began ? kPressedScale : 1);
    if (phase == TouchPhase::Ended) {
        miniTools().playEffect(EFFECT_MUSIC_BUTTON);
        stage().replaceScene(MiniGamePreview::createScene(static_cast<MINI_GAME_INDEX>(icon->tag())));
    }
}

void MiniGame::onQuitMiniGameClick(Widget* button) {
    // Keeps the back key from calling goBack() a second time.
    setListensForKeys(false);
    MiniGTools::delayEnableWidget(button);
    goBack();
}

void MiniGame::goBack() {
    miniTools().returnGameMainScene(store().getBool(kHasRunKey) ? MINI_GAME_RESULT_PLAYED
                                                                : MINI_GAME_RESULT_NOT_PLAYED);
}
