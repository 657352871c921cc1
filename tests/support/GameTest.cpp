/*
 * Gives the game tests their ways in and their ways of looking. launch starts the app, enterGame
 * adds the game scene, and goTo enters the game only when there is none yet. What is on screen is
 * read through Child, and sounds are matched by looking up their file in SoundList and asking the
 * device's speaker.
 */
#include "support/GameTest.h"

#include "AppDelegate.h"
#include "Entity/SoundList.h"
#include "services/Notifications.h"

#include <fmt/format.h>

using namespace engine;

namespace {

/// A picture or a touch place of the menu bar, with a size.
bool isPartOfMenuBar(const Node* node) {
    const auto* widget = dynamic_cast<const Widget*>(node);
    if (!widget || widget->size().isEmpty() || !(dynamic_cast<const Image*>(node) || widget->isTouchEnabled()))
        return false;
    // Climbs to the menu bar or past the root. Without a menu bar it ends at null, and the answer
    // is false.
    while (node && node != Form::navMenu())
        node = node->parent();
    return node != nullptr;
}

} // namespace

void GameTest::setWindow(int width, int height) {
    device.options().width = width;
    device.options().height = height;
}

void GameTest::launch(const std::function<void()>& prepare) {
    device.launch(std::make_unique<AppDelegate>(), prepare);
    device.step();
    _launched = true;
}

void GameTest::enterGame(const std::function<void()>& prepare) {
    launch(prepare);
    // Swaps the scene directly, so neither the loading screen nor the title has to be played.
    stage().replaceScene(GameScene::scene());
    device.step(2);
}

void GameTest::goTo(WINDOW_ID id) {
    // Before the first launch the left side settles it, and the game scene is not asked for.
    if (!_launched || !Form::gameScene())
        enterGame();
    Form::showWinForm(id);
    // A timeout is recorded as a failure, but goTo still returns normally.
    waitForScreen(id);
}

void GameTest::inEveryWindow(const std::function<void()>& play) {
    const struct {
        int width;
        int height;
        // The default serves the four windows that name no language.
        Language language = Language::English;
    } windows[] = {{960, 640}, {1024, 768}, {1280, 720}, {2400, 1080}, {1280, 720, Language::Chinese}};
    for (const auto& [width, height, language] : windows) {
        SCOPED_TRACE(fmt::format("{} x {}{}", width, height, language == Language::Chinese ? " in Chinese" : ""));
        // Options take effect only at a launch, so they are set before enterGame. The store is not
        // emptied between windows.
        setWindow(width, height);
        setLanguage(language);
        enterGame();
        play();
    }
}

bool GameTest::arrowLeavesClear(const std::string& name) {
    // A little longer than from one squash to the next.
    constexpr float kSquashes = 1.5f;
    // Both pointers are kept across the steps below, so the two nodes have to live that long.
    const Node* arrow = Form::navMenu()->find("Btn_Next");
    const Node* thing = Child::look(name);
    bool clear = thing != nullptr;
    // Looks again at each step, about 90 in all, because the arrow's bounds change as it moves.
    // The first overlap ends it.
    for (const double end = device.seconds() + kSquashes; clear && device.seconds() < end; device.step())
        clear = !arrow->worldBounds().intersects(thing->worldBounds());
    return clear;
}

std::vector<std::string> GameTest::menuBarOver(const std::string& name) {
    const Node* thing = Child::look(name);
    if (!thing) {
        // Recorded as a failure, because the empty list alone would read as nothing being in the
        // way.
        ADD_FAILURE() << name << " is not shown";
        return {};
    }
    std::vector<std::string> over;
    for (const Node* node : Child::shownNodes()) {
        // Only the bounds are compared, so a part drawn beneath the thing counts as well.
        if (isPartOfMenuBar(node) && node->worldBounds().intersects(thing->worldBounds()))
            over.push_back(node->name());
    }
    return over;
}

WINDOW_ID GameTest::currentScreen() {
    const GameScene* scene = Form::gameScene();
    return scene ? scene->getCurrentForm() : WINDOW_ID_NONE;
}

bool GameTest::waitForScreen(WINDOW_ID id, float timeout) {
    const auto isBuilt = [id] {
        // The scene's id can match while the form it holds is still another one, so both are
        // compared. With no form at all the id is enough.
        const Form* screen = currentScreen() == id ? Form::gameScene()->currentScreen() : nullptr;
        return currentScreen() == id && (!screen || screen->getWindowID() == id);
    };
    return child.waitUntil(isBuilt, timeout, fmt::format("screen {}", static_cast<int>(id)));
}

std::string GameTest::textOf(const std::string& name) {
    // look gives null for a node of another class, so Digits are tried before Text. A name that is
    // not shown reads as empty.
    if (const auto* digits = Child::look<Digits>(name))
        return digits->text();
    const auto* label = Child::look<Text>(name);
    return label ? label->text() : "";
}

void GameTest::setCoins(int amount) {
    // Saved before the news goes out, so a listener that reads the store finds the new amount.
    SaveManage::setIntSave(SAVE_ID_INT_COIN, amount);
    notifications().post(Notify::kRefreshCoin);
}

int GameTest::timesHeard(RES_SOUND_ID sound) {
    const Sound* row = SoundList::getInstance()->getSoundByID(sound);
    return row ? device.speaker().count(row->soundFile()) : 0;
}

bool GameTest::hearsMusic(RES_SOUND_ID tune) {
    // A tune without a row counts as not heard, whatever is playing.
    const Sound* row = SoundList::getInstance()->getSoundByID(tune);
    return row && device.speaker().music() == row->soundFile();
}
