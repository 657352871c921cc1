#pragma once

#include "GUI/Form.h"

/// The scene in which a shop day is played: the menu bar, the guide hand and one screen at a time. The hall lives as
/// long as the scene; every other screen is built anew behind the loading screen.
class GameScene : public engine::Scene {
public:
    static GameScene* scene() { return engine::make<GameScene>(); }
    ~GameScene() override;
    bool init() override;

    /// Stops the sound effects and leaves the present screen. A number that is no id changes nothing.
    void showWinForm(int id);
    /// Puts the screen that was asked for in the loading screen's place.
    void finishLoading();

    /// The screen that is shown or being loaded.
    WINDOW_ID getCurrentForm() const { return _currentForm; }
    void setCurrentForm(WINDOW_ID id) { _currentForm = id; }
    /// That screen, or the loading screen; null when the id has none.
    Form* currentScreen() const { return _screen; }
    NavMenuForm* getNavForm() const { return _navMenu; }
    /// Grows each time a screen goes or comes, so that a button can tell whether its screen is still there.
    int screenChanges() const { return _screenChanges; }

    void addPopLayer(engine::Node* popup, int zOrder) { addChild(popup, zOrder); }
    void delaySendNotification(const std::string& name);

private:
    void setScreen(Form* screen);
    void holdWorkshopSheets(bool held);
    void showOverlays(bool visible);

    WINDOW_ID _currentForm = WINDOW_ID_NONE;
    int _screenChanges = 0;
    /// Whether it holds the sheets of the workshop, which it does from the first step to the last.
    bool _inWorkshop = false;
    engine::RefPtr<Form> _hall;
    engine::RefPtr<Form> _screen;
    UIGuideForm* _guide = nullptr;
    NavMenuForm* _navMenu = nullptr;
};
