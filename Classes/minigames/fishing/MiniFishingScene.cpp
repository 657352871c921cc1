/*
 * Plays a fishing game in which timed waves send fish across the bay and a tap casts the line. The
 * per-frame tick matches the rope to its hook, removes fish that have crossed and gives the first
 * one touched to the rope. When the hook is back, the rope's callback lands the catch, which pays
 * out stars or time, and allows the next cast. gameState moves from counting down to ready and
 * then between ready and casting, so one cast has to end before another begins.
 */
#include "fishing/MiniFishingScene.h"

#include "MiniGTools.h"
#include "MiniHelpers.h"

using namespace engine;
using namespace mini;

namespace {

enum State { kCountingDown, kReady, kCasting };
enum ZOrder { kLandedFishZ = 5, kBubbleZ = 10, kRopeZ = 10, kFishZ = 11 };

/// How far the sky reaches down behind the waves.
constexpr float kSkyOverlap = 40;
constexpr int kBubbleCapacity = 500;
constexpr float kWaveSeconds = 2;
/// Every so many waves bring two or three fish.
constexpr int kShoalEvery = 3;
constexpr float kPrizeDelay = 0.2f;
constexpr float kLeapSeconds = 1;
constexpr float kLeapHeight = 200;
constexpr int kFlashes = 3;
constexpr float kFlashStep = 0.1f;

} // namespace

MiniFishingScene::~MiniFishingScene() {
    // They hold the sheet's page, which would outlive the game.
    Fish::removeBadgeAnimations();
}

void MiniFishingScene::preLoadResource() {
    pictures().addSheet(kFishingSheet);
    // Needs the sheet added above, as the badge frames come from it.
    Fish::addBadgeAnimations();
}

void MiniFishingScene::createUI() {
    loadTimedScreen("Minigames/Mini_Game_Fishing.json");
    layOutBay();
    launchBoat();
    timers().everyFrame("tick", [this] { tick(); });
}

void MiniFishingScene::layOutBay() {
    const Size window = windowSize();
    Node* sea = rootWidget->find("Image_Sea");
    stretchToWidth(sea, window.width);
    Node* sky = rootWidget->find("Image_Sky");
    stretchToWidth(sky, window.width);
    // With a window 640 high and a sea 400 high, the sky gets 280, of which 40 lie behind the sea.
    stretchToHeight(sky, window.height - sea->height() + kSkyOverlap);
    sky->setY(window.height);

    auto* bubbles = make<ParticleSystem>("Minigames/Fishing/effect_diaoyu_paopao.plist");
    bubbles->setPosition({windowCenter().x, 0});
    auto* batch = make<ParticleBatch>(kBubbleCapacity);
    batch->addChild(bubbles);
    rootWidget->addChild(batch, kBubbleZ);
}

void MiniFishingScene::launchBoat() {
    Node* boat = rootWidget->find("Img_Boat");
    boat->setX(windowCenter().x);
    // Both points are read after the boat has been centred; read earlier, they would belong to its
    // old place.
    const Vec2 ropeOrigin = MiniGTools::toWorldPoint(boat->find("Img_Boat_Dot1"));
    landingPoint = MiniGTools::toWorldPoint(boat->find("Img_Boat_Dot2"));

    rope = make<FishingLine>([this](Fish* fish) { onHookBack(fish); });
    rope->setPosition(ropeOrigin);
    rootWidget->addChild(rope, kRopeZ);
}

void MiniFishingScene::startGame() {
    gameState = kCountingDown;
    countDown(EFFECT_MUSIC_FISHBG, [this] { gameState = kReady; });
    startClock(kWaveSeconds, [this] { createWaveFish(); });
}

void MiniFishingScene::pauseMiniGame() {
    MiniTimedLayer::pauseMiniGame();
    // The rope keeps its own account of what to hold, since a resumed line must not swing while
    // its hook is out.
    rope->setFrozen(true);
}

void MiniFishingScene::resumeMiniGame() {
    MiniTimedLayer::resumeMiniGame();
    rope->setFrozen(false);
}

void MiniFishingScene::createWaveFish() {
    // Waves 0, 1 and 2 bring one fish each and wave 3 brings two or three. The first test keeps
    // wave 0 from counting as a multiple of three.
    const int count = waveCount > 0 && waveCount % kShoalEvery == 0 ? 2 + randomBelow(2) : 1;
    for (int i = 0; i < count; ++i) {
        const FISH_ID id = Fish::randomID();
        Fish* fish = Fish::create(fishLevelDatas[id].frameName, id);
        const float y = _band.chooseY(fish->height());
        fish->setDirection(randomBelow(10) > 4 ? FISH_DIRECTION_RIGHT : FISH_DIRECTION_LEFT);
        // The first fish starts at once, the others of a shoal 0.1 to 0.39 seconds later.
        fish->swim(y, i == 0 ? 0 : randomBelow(30) / 100.0f + 0.1f);
        rootWidget->addChild(fish, kFishZ);
        gameObjects.emplace_back(fish);
    }
    ++waveCount;
}

bool MiniFishingScene::canCast() const {
    return gameState == kReady;
}

bool MiniFishingScene::onTouchBegan(const Touch&) {
    if (!canCast())
        return false;
    gameState = kCasting;
    rope->cast();
    return true;
}

void MiniFishingScene::tick() {
    // Comes first, because the edge and catch tests below measure the hit box by the line's width.
    rope->followHook();
    const bool casting = gameState == kCasting;
    if (casting)
        rope->turnBackAtEdge();
    for (Fish* fish : pieces<Fish>()) {
        if (fish->getIsFinishMove()) {
            removePiece(fish);
        } else if (casting && !rope->getCatch() && fish->hitBox().intersects(rope->hitBox())) {
            // The fish leaves the sea before it is hung on the hook. From then on getCatch() is
            // not null, so no second fish is caught, even in this same loop.
            removePiece(fish);
            rope->pull(fish);
        }
    }
}

void MiniFishingScene::onHookBack(Fish* fish) {
    if (fish)
        land(fish);
    // The hook may come back after the end of the game, and setting kReady then would allow casts
    // again.
    if (!isGameOver())
        gameState = kReady;
}

void MiniFishingScene::land(Fish* fish) {
    // Read while the fish still hangs on the hook, so that it leaps from where it was seen once
    // the scene is its parent.
    const Vec2 position = MiniGTools::toWorldPoint(fish);
    addChild(fish, kLandedFishZ);
    fish->setPosition(position);
    fish->runAction(sequence(together(jumpTo(kLeapSeconds, landingPoint, kLeapHeight), scaleTo(kLeapSeconds, 0),
                                      rotateBy(kLeapSeconds, 360)),
                             removeSelf()));

    const int value = fish->data().value;
    switch (fish->data().kind) {
    case FISH_KIND_COINS:
        miniTools().playEffect(EFFECT_MUSIC_COIN2);
        flyStars(value, position, kPrizeDelay);
        break;
    case FISH_KIND_TIME_BONUS:
        // There are frames for 5 and 10 seconds only; any other value in the fish table would show
        // the 10.
        flyTime(value, value == 5 ? "fish_add_5s.png" : "fish_add_10s.png", position, kPrizeDelay);
        break;
    case FISH_KIND_TIME_PENALTY:
        flashWarning();
        // The table holds penalties as positive numbers, so the sign is turned here.
        flyTime(-value, value == 5 ? "fish_sub_5s.png" : "fish_sub_10s.png", position, kPrizeDelay);
        break;
    }
}

void MiniFishingScene::flashWarning() {
    auto* flash = make<Sprite>("fish_attack_effect.png");
    flash->setPosition(windowCenter());
    stretchToWindow(flash);
    // Three flashes of 0.2 seconds each, after which the sprite removes itself.
    flash->runAction(sequence(repeat(kFlashes, sequence(fadeOut(kFlashStep), fadeIn(kFlashStep))), removeSelf()));
    addChild(flash, kEffectZ);
    miniTools().playEffect(EFFECT_MUSIC_DAMAGE);
}
