/*
 * Runs rounds of a shell game. A wave lays out boxes by the level's rules and shows their
 * contents, then a chain of timed swaps shuffles them until the player may pick. A right pick
 * leads to the next wave, a wrong one to the game over panel. Each box carries its slot as its
 * target, and swaps, drawing order and taps all go by that slot rather than by the order of
 * creation. gameState shuts out taps except between the last swap and the pick.
 */
#include "findcat/MiniFindCatScene.h"

#include "MiniGTools.h"
#include "MiniHelpers.h"

using namespace engine;
using namespace mini;

namespace {

constexpr const char* kArmature = "FindCatAni";
enum State { kWatching = 1, kPicking = 2 };
enum ZOrder { kBoxLayerZ = 5, kWaitingBoxesZ = 9 };
constexpr int kWaitingBoxesTag = 1000;

constexpr float kZoomSeconds = 0.2f;
constexpr float kPulseSeconds = 0.2f;
constexpr float kPulseScale = 1.1f;
constexpr float kWaitingScale = 0.8f;
constexpr float kShowSeconds = 2;
constexpr float kRevealDelay = 0.5f;
constexpr float kAfterPickSeconds = 2;

/// How a number of boxes stand: their slots in shares of the window, and the scale of their layer.
struct Formation {
    std::array<Vec2, 4> slots;
    float scale;
};

constexpr int kFewestBoxes = 2;
// Indexed by the number of boxes less kFewestBoxes, so a level with more than four boxes needs a
// new row here and more slots.
constexpr std::array<Formation, 3> kFormations{{
    {{{{0.25f, 0.4f}, {0.75f, 0.4f}}}, 0.9f},
    {{{{0.25f, 0.2f}, {0.75f, 0.2f}, {0.5f, 0.6f}}}, 0.8f},
    {{{{0.2f, 0.2f}, {0.8f, 0.2f}, {0.2f, 0.6f}, {0.8f, 0.6f}}}, 0.7f},
}};

/// Two shut boxes, to look at during the countdown.
Node* makeWaitingBoxes() {
    auto* layer = make<Layer>();
    layer->setScale(kWaitingScale);
    layer->setTag(kWaitingBoxesTag);
    for (int slot = 0; slot < kFewestBoxes; ++slot) {
        if (Box* box = Box::create(kArmature, BOXSTATE_EMPTY)) {
            box->setPosition(windowSize().at(kFormations.front().slots[slot]));
            layer->addChild(box);
        }
    }
    return layer;
}

} // namespace

void MiniFindCatScene::preLoadResource() {
    pictures().addSheet(kFindCatSheet);
    rigs().addArmatureFile(kFindCatArmatureFile);
}

void MiniFindCatScene::createUI() {
    loadScreen("Minigames/Mini_Game_FindCat.json");
    // From here on rootWidget is the game panel, so the lookups below search inside it.
    rootWidget = rootWidget->find<Widget>("Panel_Game");
    findLocalized(rootWidget, "Image_RoundIcon");
    stretchToWindow(rootWidget->find("Image_Bg"));
    roundLabel = rootWidget->find<Digits>("Label_Round");
    boxLayer = make<Layer>();
    rootWidget->addChild(boxLayer, kBoxLayerZ);
}

void MiniFindCatScene::startGame() {
    gameState = kWatching;
    addChild(makeWaitingBoxes(), kWaitingBoxesZ);
    countDown(EFFECT_MUSIC_CATBG, [this] {
        // The waiting boxes belong to the scene, not to boxLayer or gameObjects, so clearing a
        // wave would not remove them.
        childByTag(kWaitingBoxesTag)->removeFromParent();
        createBoxWave();
    });
}

void MiniFindCatScene::refresh() {
    MiniBaseLayer::refresh();
    roundLabel->setText(std::to_string(level));
}

void MiniFindCatScene::createBoxWave() {
    for (Box* box : pieces<Box>())
        removePiece(box);

    // Level 10 has no row of its own and takes the one from 8: three boxes and five swaps of half
    // a second.
    _rules = catLevel(level++);
    const Formation& formation = kFormations[_rules.boxCount - kFewestBoxes];
    boxLayer->runAction(scaleTo(kZoomSeconds, formation.scale));
    catIndex = randomBelow(_rules.boxCount);
    for (int slot = 0; slot < _rules.boxCount; ++slot) {
        _points[slot] = windowSize().at(formation.slots[slot]);
        Box* box = Box::create(kArmature, slot == catIndex ? BOXSTATE_CAT : BOXSTATE_EMPTY);
        if (!box)
            continue;
        box->setPosition(_points[slot]);
        box->setTarget(slot);
        box->playInitAnimation();
        boxLayer->addChild(box, _zOrers[slot]);
        gameObjects.emplace_back(box);
    }

    gameState = kWatching;
    swapsDone = 0;
    // The boxes show their contents for two seconds before the first swap.
    runAction(sequence(delay(kShowSeconds), call([this] { randomSwapeBox(); })));
}

Box* MiniFindCatScene::getBoxByIndex(int slot) const {
    for (Box* box : pieces<Box>()) {
        if (box->getTarget() == slot)
            return box;
    }
    return nullptr;
}

void MiniFindCatScene::randomSwapeBox() {
    // The first swap always moves the cat; catIndex is not updated afterwards, so later swaps
    // choose freely.
    const int from = swapsDone == 0 ? catIndex : randomBelow(_rules.boxCount);
    // The step is at least 1 and less than the number of boxes, so a box never swaps with itself.
    // With three boxes, from 2 and a random 1 give (2 + 1 + 1) % 3 = 1.
    const int to = (from + 1 + randomBelow(_rules.boxCount - 1)) % _rules.boxCount;
    Box* first = getBoxByIndex(from);
    Box* second = getBoxByIndex(to);
    if (!first || !second)
        return;

    moveBox(first, to);
    moveBox(second, from);
    // Runs after the increment below, so a swapCount of 1 leads straight to picking after one
    // swap.
    const auto goOn = [this] { swapsDone < _rules.swapCount ? randomSwapeBox() : startPicking(); };
    ++swapsDone;
    runAction(sequence(delay(_rules.swapDuration), call(goOn)));
}

void MiniFindCatScene::moveBox(Box* box, int slot) {
    // Its last move may be a step short of the end.
    box->stopAllActions();
    // Relies on the target still being the old slot, so it must come before setTarget().
    box->setPosition(_points[box->getTarget()]);

    box->setTarget(slot);
    box->setZOrder(_zOrers[slot]);
    box->runAction(moveTo(_rules.swapDuration, _points[slot]));
}

void MiniFindCatScene::startPicking() {
    // Set before the pulse, so a tap counts while the boxes are still pulsing.
    gameState = kPicking;
    for (Box* box : pieces<Box>())
        box->runAction(sequence(scaleTo(kPulseSeconds, kPulseScale), scaleTo(kPulseSeconds, 1)));
}

bool MiniFindCatScene::canPick() const {
    return gameState == kPicking;
}

bool MiniFindCatScene::onTouchBegan(const Touch& touch) {
    if (!canPick())
        return false;
    // The layer is scaled, while the boxes' rectangles are in its own space, so the touch has to
    // be converted first.
    const Vec2 point = boxLayer->toLocal(touch.position);
    for (const int slot : _checkSeq) {
        Box* box = getBoxByIndex(slot);
        if (box && box->collisionRect().contains(point)) {
            pick(box);
            break;
        }
    }
    return true;
}

void MiniFindCatScene::pick(Box* box) {
    // Closes picking at once, so a second tap cannot open another box or queue another wave.
    gameState = kWatching;
    box->setSelected(true);
    const bool catFound = box->getState() == BOXSTATE_CAT;
    if (catFound) {
        box->playOpenAnimation(0);
        miniTools().playEffect(EFFECT_MUSIC_CATMIAOMIAO);
        flyStars(_rules.coins, MiniGTools::toWorldPoint(box), kRevealDelay,
                 [] { miniTools().playEffect(EFFECT_MUSIC_COIN2); });
    } else {
        box->playOpenWrongAnimation(0);
        miniTools().playEffect(EFFECT_MUSIC_JUNK);
        // The other boxes open half a second later and show where the cat was. The picked one is
        // skipped, as it is already playing the wrong-pick movement.
        for (Box* other : pieces<Box>()) {
            if (!other->getSelected())
                other->playOpenAnimation(kRevealDelay);
        }
    }
    runAction(sequence(delay(kAfterPickSeconds),
                       call([this, catFound] { catFound ? createBoxWave() : showGameOverPanel(); })));
}
