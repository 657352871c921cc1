#pragma once

#include "GUI/GameScene.h"
#include "GUI/NavMenuForm.h"
#include "GUI/UIGuideForm.h"
#include "services/SaveManage.h"
#include "support/Child.h"

#include <gmock/gmock.h>

/// The real game on a simulated device, and a child to play it. Nothing runs until the test launches or enters the
/// game, so it can first choose a window, provide files and instruct the host.
class GameTest : public testing::Test {
protected:
    /// Both hold from the next launch on.
    void setWindow(int width, int height);
    void setLanguage(engine::Language language) { device.options().language = language; }

    /// Starts the game at its loading screen, and ends the run before, whose store stays. `prepare` runs first, to save
    /// what the game is to find.
    void launch(const std::function<void()>& prepare = {});
    /// Launches, and goes straight to the hall.
    void enterGame(const std::function<void()>& prepare = {});
    /// Shows a screen as the game would, and waits out the loading screen. Enters the game first if need be.
    void goTo(WINDOW_ID id);
    /// Calls `play` in the four shapes of window and once more in Chinese, each time in the hall of a new launch.
    void inEveryWindow(const std::function<void()>& play);

    /// The game scene's screen, also while it is loading.
    static WINDOW_ID currentScreen();
    /// Waits until that screen has been built.
    bool waitForScreen(WINDOW_ID id, float timeout = 15);
    /// The topmost shown form, or other node, of a class; null when there is none.
    template <class T>
    static T* shown() {
        return Child::lookFor<T>();
    }
    /// What the topmost shown label of that name says; empty when there is none.
    static std::string textOf(const std::string& name);

    /// Whether the next arrow leaves the topmost shown node of that name uncovered all through one of its squashes, in
    /// which it is widest. False when there is no such node.
    bool arrowLeavesClear(const std::string& name);
    /// The names of the menu bar's shown pictures and touch places, each with a size, that overlap the topmost shown
    /// node of that name.
    static std::vector<std::string> menuBarOver(const std::string& name);

    static int coins() { return SaveManage::coins(); }
    /// Saves the balance, and has the coin board show it.
    static void setCoins(int amount);
    bool hearsMusic(RES_SOUND_ID tune);
    /// How often an effect has been played since the launch, or since the speaker was cleared.
    int timesHeard(RES_SOUND_ID sound);

    Device device;
    Child child{device};

private:
    bool _launched = false;
};
