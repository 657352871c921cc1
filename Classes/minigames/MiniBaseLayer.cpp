/*
 * Carries a mini game from its start to one of its exits. init() calls the game's own steps in a
 * fixed order and redraws the score before the start, so createUI() must have set scoreLabel by
 * then, which loadScreen() does. Two states run side by side: gameState, whose last value stops
 * scoring and pausing, and panelState, which decides what the Back key does. Pausing silences the
 * speaker, and both restarting and quitting put the volumes back before the scene changes.
 */
#include "MiniBaseLayer.h"

#include "MiniGTools.h"
#include "MiniHelpers.h"
#include "pages/MiniGame.h"

#include <utility>

using namespace engine;
using namespace mini;

namespace {

constexpr float kCountdownBeat = 0.6f;
constexpr int kGoStep = 3;
constexpr float kSignStartScale = 4;
constexpr float kSignStep = 0.5f;

// What flies to the top bar first hops out and down, and rests there.
constexpr float kHopSeconds = 0.3f;
constexpr float kRestSeconds = 0.3f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kArrivalScale = 0.2f;

/// From `least` to one below `beyond`.
float randomBetween(int least, int beyond) {
    return least + randomBelow(beyond - least);
}

// Clears the caller's pointer before the board is removed, so closing twice, or with no board
// open, does nothing.
void closeBoard(Widget*& board) {
    if (board)
        std::exchange(board, nullptr)->removeFromParent();
}

} // namespace

MiniBaseLayer::~MiniBaseLayer() {
    MiniGTools::stopAllSound();
}

bool MiniBaseLayer::init() {
    preLoadResource();
    createUI();
    refresh();
    startGame();
    return true;
}

void MiniBaseLayer::loadScreen(const std::string& layout) {
    rootWidget = loadLayout(layout);
    addChild(rootWidget);

    pinToTop(rootWidget->find("Panel_Top"));
    stretchToWidth(rootWidget->find("Img_Bar_Bg"), windowSize().width);
    findLocalized(rootWidget, "Img_Bar_Mask");
    rootWidget->find<Digits>("Label_Target")->setText(std::to_string(getTarget()));
    scoreLabel = rootWidget->find<Digits>("Label_Coin");

    auto* pauseButton = rootWidget->find<Widget>("Button_Pause");
    pinToRight(pauseButton);
    onClick(pauseButton, [this] { showPausePanel(); });
    // Read after pinToRight(), so that it is the button's final place.
    closeButtonPosition = MiniGTools::toWorldPoint(pauseButton);

    listenForTouches();
}

void MiniBaseLayer::refresh() {
    scoreLabel->setText(std::to_string(score));
}

void MiniBaseLayer::removePiece(Node* piece) {
    // gameObjects still holds a reference here, so the piece outlives its removal from the parent.
    // After the erase the pointer may be dead. The erase also upsets a running loop over
    // gameObjects; loop over the copy from pieces() instead.
    piece->removeFromParent();
    std::erase_if(gameObjects, [piece](const Node* object) { return object == piece; });
}

// Builds one sequence on the layer: the music, then four steps of 0.6 seconds. `onGo` runs as the
// fourth step begins, 1.8 seconds in, and `onDone` when it is over, at 2.4 seconds.
void MiniBaseLayer::countDown(EFFECT_MUSIC music, std::function<void()> onDone, const std::function<void()>& onGo) {
    std::vector<ActionPtr> steps{call([music] { miniTools().playBgMusic(music, true); })};
    for (int step = 0; step <= kGoStep; ++step) {
        steps.emplace_back(sequence(call([this, step] { showCountdownStep(step); }),
                                    call(step == kGoStep ? onGo : nullptr), delay(kCountdownBeat)));
    }
    steps.emplace_back(call(std::move(onDone)));
    runAction(sequence(std::move(steps)));
}

void MiniBaseLayer::showCountdownStep(int countdownStep) {
    const bool go = countdownStep == kGoStep;
    miniTools().playEffect(go ? EFFECT_MUSIC_GO : EFFECT_MUSIC_321);
    // Steps 0, 1 and 2 load the pictures ending in 03, 02 and 01; step 3 loads the localized GO.
    auto* sign = make<Sprite>(go ? localized("Minigames/Common/countdown_go.png")
                                 : fmt::format("Minigames/Common/countdown_{:02}.png", kGoStep - countdownStep));
    sign->setPosition(windowCenter());
    sign->setScale(kSignStartScale);
    // A sign reaches its normal size after 0.5 seconds and has faded at 1.0, while the next one
    // appears at 0.6, so neighbours overlap.
    sign->runAction(sequence(scaleTo(kSignStep, 1), fadeOut(kSignStep), delay(kSignStep), removeSelf()));
    addChild(sign, kEffectZ);
}

// Lasts 1.1 seconds in all. The label's position is read when the action is built, not when the
// flight begins, so the label should stay where it is until then.
Action* MiniBaseLayer::flightTo(const Node* label, float sideways) {
    const float drop = randomBetween(-130, -70);
    const float height = randomBetween(70, 130);
    return sequence(
        jumpBy(kHopSeconds, {sideways, drop}, height), delay(kRestSeconds),
        together(moveTo(kFlightSeconds, MiniGTools::toWorldPoint(label)), scaleTo(kFlightSeconds, kArrivalScale)));
}

void MiniBaseLayer::flyStars(int count, Vec2 from, float wait, const std::function<void()>& onEachShown) {
    for (int i = 0; i < count; ++i) {
        auto* star = make<Sprite>("Minigames/Common/ui_minigame_floor_stars.png");
        star->setPosition(from);
        star->setVisible(false);
        // Each star runs its own sequence, so `onEachShown` is called once for every star. All of
        // them arrive 1.1 seconds after the wait, spread out only by their random hops.
        star->runAction(sequence(delay(wait), reveal(), call(onEachShown), flightTo(scoreLabel, randomBetween(-50, 50)),
                                 call([this] { onAddCoinCallback(); }), removeSelf()));
        addChild(star, kEffectZ);
    }
}

void MiniBaseLayer::onAddCoinCallback() {
    // A star that lands after the end adds nothing, so the score on the game-over board is also
    // the one that quitGame() judges.
    if (isGameOver())
        return;
    ++score;
    refresh();
    miniTools().playEffect(EFFECT_MUSIC_COIN1);
}

void MiniBaseLayer::onKeyReleased(KeyEvent& event) {
    if (event.key != Key::Back)
        return;
    if (panelState == PanelState::Playing)
        showPausePanel();
    else if (panelState == PanelState::Paused)
        resumeGame();
    else
        quitGame();
}

void MiniBaseLayer::pauseMiniGame() {
    // A second pause would save the silence of the first.
    if (!isPaused()) {
        savedMusicVolume = speaker().musicVolume();
        savedEffectsVolume = speaker().effectsVolume();
    }
    speaker().setMusicVolume(0);
    speaker().setEffectsVolume(0);
    pause();
    // Reaches only what is in gameObjects; a new kind of moving piece has to be put there to be
    // halted by this loop.
    for (Node* piece : gameObjects)
        piece->pause();
    panelState = PanelState::Paused;
}

void MiniBaseLayer::resumeMiniGame() {
    // Has to come before resume(), because restoreVolumes() acts only while the layer is paused.
    restoreVolumes();
    resume();
    for (Node* piece : gameObjects)
        piece->resume();
    panelState = PanelState::Playing;
    miniTools().hideNativeAd();
}

void MiniBaseLayer::restoreVolumes() const {
    // Outside a pause the saved volumes are out of date, or still the initial 1, and would
    // overwrite the real ones.
    if (isPaused()) {
        speaker().setMusicVolume(savedMusicVolume);
        speaker().setEffectsVolume(savedEffectsVolume);
    }
}

BoardActions MiniBaseLayer::boardActions() {
    return {.restart = [this] { restartGame(); }, .quit = [this] { quitGame(); }};
}

void MiniBaseLayer::showPausePanel() {
    // A finger that was on the pause button when the game ended may still be lifted.
    if (isGameOver())
        return;
    // Pausing comes first: if openBoard() finds no usable layout it quits, and quitGame() can then
    // restore the volumes saved here.
    pauseMiniGame();
    closeBoard(pausePanel);
    pausePanel = openBoard(makePauseBoard(boardActions(), closeButtonPosition, [this] { resumeGame(); }));
}

void MiniBaseLayer::showGameOverPanel() {
    closeBoard(gameOverPanel);
    // Set before the board is built, so that the score can no longer change and the pause board
    // can no longer open.
    gameState = kGameOver;
    panelState = PanelState::GameOver;
    refresh();
    gameOverPanel = openBoard(makeGameOverBoard(boardActions(), score, getTarget()));
}

Widget* MiniBaseLayer::openBoard(Widget* board) {
    // A board without its layout would hold the game still behind it, with nothing to touch and no way on.
    if (board->isStandIn()) {
        quitGame();
        return nullptr;
    }
    // The board hangs on the scene, not on this layer, so removing it is left to closeBoard() or
    // to the end of the scene.
    stage().runningScene()->addChild(board);
    return board;
}

void MiniBaseLayer::resumeGame() {
    resumeMiniGame();
    closeBoard(pausePanel);
}

void MiniBaseLayer::restartGame() {
    restoreVolumes();
    miniTools().hideNativeAd();
    stage().replaceScene(MiniGame::createGameScene(gameIndex));
}

void MiniBaseLayer::quitGame() {
    restoreVolumes();
    miniTools().hideNativeAd();
    // Stops a second Back from running the exit again while the scene is changing.
    setListensForKeys(false);
    // Holds for quitting from the pause board too: with a target of 20, a score of 20 leaves with
    // the reward and 19 returns to the list.
    if (score >= getTarget())
        miniTools().returnGameMainScene(MINI_GAME_RESULT_REWARD);
    else
        stage().replaceScene(MiniGame::loadMiniGame(false));
}
