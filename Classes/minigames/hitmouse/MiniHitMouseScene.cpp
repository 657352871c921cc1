/*
 * Sends mice in waves along the lanes and turns a tap into a hammer blow on one lane. The layout
 * steps fill the widths, edges, centres and hit zones that the hammer, the runs and the taps later
 * read, so they come first. A mouse carries its run as an action that ends in a time penalty. A
 * blow that finds it in the lane's zone stops that run, pays stars and removes the mouse after its
 * dying movement.
 */
#include "hitmouse/MiniHitMouseScene.h"

#include "MiniGTools.h"
#include "MiniHelpers.h"

#include <algorithm>

using namespace engine;
using namespace mini;

namespace {

constexpr const char* kArmature = "HitMouseAni";
enum HammerMovement { kStrike, kRest };
enum State { kCountingDown = 0, kPlaying = 2 };
enum ZOrder { kMouseZ = 3, kHammerZ = 8, kParticleZ = 9 };

constexpr float kZoneX = 650;
constexpr float kZoneWidth = 100;
// With kOverrun this puts the end of a run 50 points past the field: -100 + 150.
constexpr float kStartX = -100;
/// How much longer than the field a run is.
constexpr float kOverrun = 150;
/// From the end of the field to the hammer's hand.
constexpr float kHammerGap = 10;
/// The window's height at which the hammer has its own size.
constexpr float kHammerHeight = 640;
constexpr float kWaveSeconds = 4;
/// So many waves bring one slow mouse each, and every so many may bring a pair.
constexpr int kEasyWaves = 4;
// After those, so many of a hundred mice are slow, so many zigzag, and the rest are fast.
constexpr int kSlowChance = 50;
constexpr int kZigzagChance = 30;

constexpr int kParticleCapacity = 500;
constexpr std::array kThuds{EFFECT_MUSIC_HIT1, EFFECT_MUSIC_HIT2, EFFECT_MUSIC_HIT3, EFFECT_MUSIC_HIT4};

void burst(Node* batch, const std::string& file, Vec2 position) {
    auto* effect = make<ParticleSystem>(file);
    effect->setRemovesItself(true);
    effect->setPosition(position);
    batch->addChild(effect);
}

} // namespace

void MiniHitMouseScene::preLoadResource() {
    pictures().addSheet(kHitMouseSheet);
    rigs().addArmatureFile(kHitMouseArmatureFile);
}

void MiniHitMouseScene::createUI() {
    loadTimedScreen("Minigames/Mini_Game_HitMouse.json");
    layOutField();
    layOutLanes();
    createHammer();
    burstParticles = make<ParticleBatch>(kParticleCapacity);
    starParticles = make<ParticleBatch>(kParticleCapacity);
    addChild(burstParticles, kParticleZ);
    addChild(starParticles, kParticleZ);
}

void MiniHitMouseScene::layOutField() {
    for (const char* name : {"Image_Bg", "Image_House", "Image_Line", "Image_Line_Shadown"})
        stretchToHeight(rootWidget->find(name), windowSize().height);
    fieldWidth = rootWidget->find("Image_Bg")->width();
    stretchToWidth(rootWidget->find("Image_House"), windowSize().width - fieldWidth);
}

// Stacks the lanes upwards from the bottom of the centred board. With the window's centre at 320
// and a board 400 high, the edges are 120, 220, 320, 420 and 520, and lane 0 has its centre at
// 170.
void MiniHitMouseScene::layOutLanes() {
    Node* board = rootWidget->find("Image_Board");
    board->setY(windowCenter().y);
    laneHeight = board->height() / kLanes;
    laneEdges[0] = windowCenter().y - board->height() / 2;
    for (int lane = 0; lane < kLanes; ++lane) {
        laneEdges[lane + 1] = laneEdges[lane] + laneHeight;
        laneCentres[lane] = laneEdges[lane] + laneHeight / 2;
        hitZones[lane] = {kZoneX, laneEdges[lane], kZoneWidth, laneHeight};
    }
}

void MiniHitMouseScene::createHammer() {
    hammer = make<Armature>(kArmature);
    // Play goes on without a hammer; hitCheck() tests for null before moving it.
    if (!hammer)
        return;
    hammer->setName("Hammer");
    hammer->setPosition({fieldWidth + kHammerGap, windowCenter().y});
    hammer->setScale(windowSize().height / kHammerHeight);
    hammer->playMovement(kRest);
    addChild(hammer, kHammerZ);
}

void MiniHitMouseScene::startGame() {
    gameState = kCountingDown;
    const auto play = [this] {
        startClock(kWaveSeconds, [this] { createMouseWave(); });
        createMouseWave();
    };
    countDown(EFFECT_MUSIC_MOUSEBG, play, [this] { gameState = kPlaying; });
}

void MiniHitMouseScene::createMouseWave() {
    // When waveCount is 4, 8, 12 and so on, one or two mice come.
    const int count = waveCount > 0 && waveCount % kEasyWaves == 0 ? 1 + randomBelow(2) : 1;
    std::vector<int> waveLanes;
    for (int i = 0; i < count; ++i) {
        Mouse* mouse = Mouse::create(kArmature, chooseKind());
        if (!mouse)
            break;
        mouse->playRunAnimation();
        logDebug("mouse.x={:f},.y={:f},.w={:f},.h={:f}", mouse->x(), mouse->y(), mouse->width(), mouse->height());

        int lane = randomBelow(kLanes);
        // Draws again until the lane is free, which must happen: two mice at most share four
        // lanes.
        while (std::ranges::count(waveLanes, lane) > 0)
            lane = randomBelow(kLanes);
        waveLanes.push_back(lane);

        // A second mouse follows 0.2 to 1.19 seconds behind the first.
        const float wait = i == 0 ? 0 : randomBelow(100) / 100.0f + 0.2f;
        mouse->setPosition({kStartX, laneCentres[lane]});
        mouse->runAction(
            sequence(delay(wait), runOf(mouse, lane), call([this, mouse] { onMouseFinishAction(mouse); })));
        rootWidget->addChild(mouse, kMouseZ);
        gameObjects.emplace_back(mouse);
    }
    ++waveCount;
}

// waveCount goes up after a wave is made, so waves 0 to 3 are wholly slow. Later a draw of 0 to 49
// is slow, 50 to 79 zigzag and 80 to 99 fast.
MOUSE MiniHitMouseScene::chooseKind() const {
    const int percent = randomBelow(100);
    if (percent < kSlowChance || waveCount < kEasyWaves)
        return MOUSE_SLOW;
    return percent < kSlowChance + kZigzagChance ? MOUSE_ZIGZAG : MOUSE_FAST;
}

// Time follows distance at the pace of a straight run, so a zigzag lasts longer than runSeconds by
// its change of lane.
Action* MiniHitMouseScene::runOf(const Mouse* mouse, int lane) const {
    const float length = fieldWidth + kOverrun;
    const float secondsPerPoint = mouse->data().runSeconds / length;
    const auto run = [secondsPerPoint](Vec2 way) { return moveBy(way.length() * secondsPerPoint, way); };
    if (mouse->getMouse() != MOUSE_ZIGZAG)
        return run({length, 0});

    // The turn comes between half and three quarters of fieldWidth along the run. The last leg
    // covers the rest, so the run ends at the same x as a straight one.
    const float turn = fieldWidth / 2 + randomBelow(static_cast<int>(fieldWidth / 4));
    // The lowest lane must turn up and the highest down, or the mouse would leave the board; the
    // middle two leave it to chance.
    const bool up = lane == 0 || (lane < kLanes - 1 && randomBelow(2) == 0);
    return sequence(run({turn, 0}), run({0, up ? laneHeight : -laneHeight}), run({length - turn, 0}));
}

void MiniHitMouseScene::onMouseFinishAction(Mouse* mouse) {
    miniTools().playEffect(EFFECT_MUSIC_ESCAPE);
    const MouseData& kind = mouse->data();
    flyTime(-kind.secondsLost, kind.penaltyFrame, mouse->position(), 0)->setAnchor({1, 0.5f});
    removePiece(mouse);
}

// Height alone picks the lane. With edges 120, 220, 320, 420 and 520, a tap at 320 belongs to lane
// 2, above that edge, and one at 520 stays in lane 3.
bool MiniHitMouseScene::onTouchBegan(const Touch& touch) {
    const float y = touch.position.y;
    if (y < laneEdges.front() || y > laneEdges.back())
        return true;
    int lane = 0;
    while (lane < kLanes - 1 && y >= laneEdges[lane + 1])
        ++lane;
    hitCheck(lane);
    return true;
}

void MiniHitMouseScene::hitCheck(int hammerLane) {
    if (hammer) {
        hammer->setY(laneCentres[hammerLane]);
        hammer->playMovement(kStrike);
    }
    for (Mouse* mouse : pieces<Mouse>()) {
        // A mouse already hit stays among the pieces until its dying movement ends, and must not
        // pay twice.
        if (mouse->getState() != MOUSESTATE_RUN)
            continue;
        if (mouse->collisionRect().intersects(hitZones[hammerLane]))
            hit(mouse);
        else
            miniTools().playEffect(kThuds[hammerLane]);
    }
}

void MiniHitMouseScene::hit(Mouse* mouse) {
    // Also stops the call at the end of the run, which would charge time for a mouse already hit.
    mouse->stopAllActions();
    mouse->setState(MOUSESTATE_HIT);
    mouse->playDieAnimation([this, mouse] { removePiece(mouse); });
    miniTools().playEffect(EFFECT_MUSIC_HITMOUSE);
    burst(burstParticles, "Minigames/HitMouse/effect_dalaoshu_bao_add.plist", mouse->position());
    burst(starParticles, "Minigames/HitMouse/effect_dalaoshu_star.plist", mouse->position());
    miniTools().playEffect(EFFECT_MUSIC_COIN2);
    flyStars(mouse->data().points, mouse->position(), 0);
}
