#pragma once

#include "GUI/Form.h"

/// The title screen: the shop in its street, the logo, the start button, the sound switch, the parents' page and a way
/// into the mini games. It lives in a scene of its own.
class HomeForm : public Form {
public:
    HomeForm();
    ~HomeForm() override;
    bool init() override;

    /// Begins to decode the title's pictures, for a screen that is shown before it.
    static void preparePictures();

private:
    void skip() override { startGame(); }
    void createUI();
    void createButtons();
    void createStreet();
    void createLogo();
    void createStartButton();
    engine::Skeleton* addSkeleton(const std::string& name, int zOrder);
    /// A layer of the street, which is as wide as the window and stands on its lower edge.
    engine::Skeleton* addScenery(const std::string& name, int zOrder);

    void showSoundSwitch();
    void onClickSoundOnCallback();
    void onClickSoundOffCallback();
    static void onClickToParenetsCallback();
    void openMiniGames();
    void startGame();

    engine::Widget* _soundOn = nullptr;
    engine::Widget* _soundOff = nullptr;
    engine::Widget* _startPanel = nullptr;
    engine::Skeleton* _startButton = nullptr;
    bool _isStarting = false;
};
