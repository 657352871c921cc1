/*
 * Switches the game scene from one screen to the next beneath a guide and a menu bar that stay.
 * showWinForm() takes the present screen out and notes the new id in _currentForm; the hall is
 * then finished at once, while other screens wait behind a loading form that later calls
 * finishLoading(). That call finds the id's row in the screen table and takes the screen, menu,
 * ads and music from it.
 */
#include "GUI/GameScene.h"

#include "Entity/ResourceManager.h"
#include "GUI/GameSceneLoadingForm.h"
#include "GUI/NavMenuForm.h"
#include "GUI/ScreenTable.h"
#include "GUI/UIGuideForm.h"
#include "GUI/hall/HallForm.h"
#include "services/SoundManage.h"

using namespace engine;

namespace {

constexpr Color kBackground{120, 230, 240};
// The guide lies above the screen, and the menu bar above both.
constexpr int kBackgroundZ = -1;
constexpr int kScreenZ = 1;
constexpr int kGuideZ = 2;
constexpr int kMenuZ = 3;

void dressMenu(NavMenuForm& menu, const ScreenRow& row) {
    switch (row.menu) {
    case ScreenRow::Menu::Hall: menu.showHallMenu(); break;
    case ScreenRow::Menu::Game: menu.showGameMenu(); break;
    case ScreenRow::Menu::None: menu.showNoneMenu(); break;
    }
    if (row.has(ScreenRow::kCoins))
        menu.showCoinBoard();
    else
        menu.hideCoinBoard();
    if (row.has(ScreenRow::kNoMiniGames))
        menu.hideAdPanel();
}

void placeAds(const ScreenRow& row) {
    if (row.has(ScreenRow::kPopAd))
        Form::showPopAD();
    // The banner belongs to the SDK and not to a screen, so a row without one has to take it down.
    if (row.has(ScreenRow::kBanner))
        Form::showBanner();
    else
        Form::hideBanner();
}

/// The hall has a tune of its own; all other screens share one.
void playMusicOf(WINDOW_ID screen) {
    const bool isHall = screen == WINDOW_ID_HALL;
    SoundManage::getInstance()->playMusic(isHall ? RES_SOUND_ID_MUSIC_HALL : RES_SOUND_ID_MUSIC_GAME);
}

} // namespace

bool GameScene::init() {
    addChild(make<ColorLayer>(kBackground), kBackgroundZ);
    _guide = make<UIGuideForm>();
    addChild(_guide, kGuideZ);
    _navMenu = make<NavMenuForm>();
    addChild(_navMenu, kMenuZ);
    _hall = make<HallForm>();
    // Comes last, as opening the hall runs finishLoading() at once, which needs the guide, the
    // menu bar and the hall.
    showWinForm(WINDOW_ID_HALL);
    return true;
}

GameScene::~GameScene() {
    // The stage is being cleared, so the textures are let go with the next screen's.
    if (_inWorkshop)
        ResourceManager::getInstance()->removeResourceByScene(RESOURCE_SCENE_WORKSHOP, false);
}

void GameScene::holdWorkshopSheets(bool held) {
    // exchange() stores the new state and returns the old, so moving from one workshop step to
    // another neither loads nor removes the sheets.
    if (std::exchange(_inWorkshop, held) == held)
        return;
    ResourceManager& resources = *ResourceManager::getInstance();
    held ? resources.loadResourceByScene(RESOURCE_SCENE_WORKSHOP)
         : resources.removeResourceByScene(RESOURCE_SCENE_WORKSHOP, true);
}

void GameScene::showWinForm(int id) {
    if (id < 0 || id > WINDOW_ID_COUNT)
        return;
    SoundManage::getInstance()->stopSound();
    // The old screen goes before the workshop's sheets may be removed below.
    setScreen(nullptr);
    _currentForm = static_cast<WINDOW_ID>(id);
    holdWorkshopSheets(isWorkshopStep(_currentForm));
    if (_currentForm == WINDOW_ID_HALL) {
        finishLoading();
    } else {
        setScreen(make<GameSceneLoadingForm>());
        showOverlays(false);
    }
}

void GameScene::finishLoading() {
    _guide->autoHideGuide();
    showOverlays(true);
    setScreen(nullptr);
    const ScreenRow* row = ScreenRow::find(_currentForm);
    // An id without a row leaves the scene with no screen, and the ads and music as they were.
    if (!row)
        return;
    // A row without a build function shows the hall that the scene keeps.
    setScreen(row->build ? row->build() : _hall.get());
    dressMenu(*_navMenu, *row);
    placeAds(*row);
    playMusicOf(_currentForm);
}

void GameScene::delaySendNotification(const std::string& name) {
    Form::delayExecute(this, 0.1f, [name] { notifications().post(name); });
}

void GameScene::setScreen(Form* screen) {
    if (_screen)
        _screen->removeFromParent();
    // A finger that still lies on the menu bar or a pop-up pressed it for the screen that has gone.
    stage().input().cancelTouches();
    // Removals count too: going from the hall to a workshop screen adds four, for hall out,
    // loading form in, loading form out and new screen in.
    ++_screenChanges;
    _screen = screen;
    addChild(screen, kScreenZ);
}

void GameScene::showOverlays(bool visible) {
    _guide->setVisible(visible);
    _navMenu->setVisible(visible);
}
