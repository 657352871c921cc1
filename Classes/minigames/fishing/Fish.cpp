/*
 * Draws fish by their chances, sends them across the window and hangs a caught one on the hook. A
 * fish looks up its row by fishID whenever it needs its kind, speed or pose. Its direction has to
 * be set before it swims, since the path is worked out from it.
 */
#include "fishing/Fish.h"

#include "MiniGTools.h"
#include "MiniHelpers.h"

using namespace engine;

namespace {

constexpr const char* kBonusBadge = "ANI_ZENGYI";
constexpr const char* kPenaltyBadge = "ANI_JIANYI";
constexpr int kMostBadgeFrames = 99;

} // namespace

void Fish::addBadgeAnimations() {
    MiniGTools::addAnimation("fish_ani_zengyi_", kBonusBadge, kMostBadgeFrames);
    MiniGTools::addAnimation("fish_ani_jianyi_", kPenaltyBadge, kMostBadgeFrames);
}

void Fish::removeBadgeAnimations() {
    for (const char* badge : {kBonusBadge, kPenaltyBadge})
        pictures().removeAnimation(badge);
}

FISH_ID Fish::randomID() {
    FISH_ID id = 0;
    // Walks down the rows, taking off each chance: 35 less 10 and 20 leaves 5, which is below 10,
    // so row 2 is chosen. The chances must add up to at least 100, or the walk would run off the
    // table.
    for (int percent = mini::randomBelow(100); percent >= fishLevelDatas[id].chance; ++id)
        percent -= fishLevelDatas[id].chance;
    return id;
}

Fish::Fish(const std::string& frameName, FISH_ID id) : Sprite(frameName), fishID(id) {
    if (data().kind == FISH_KIND_TIME_PENALTY)
        addBadge(kPenaltyBadge, {0.7f, 0.44f});
    else if (data().kind == FISH_KIND_TIME_BONUS)
        addBadge(kBonusBadge, {0.5f, 0.5f});
}

void Fish::addBadge(const std::string& animation, Vec2 place) {
    const FrameAnimation* frames = pictures().findAnimation(animation);
    if (!frames)
        return;
    auto* badge = make<Sprite>();
    badge->setPosition(size().at(place));
    badge->runAction(forever(animate(*frames)));
    addChild(badge);
}

void Fish::setDirection(FISH_DIRECTION way) {
    direction = way;
    setScaleX(way == FISH_DIRECTION_RIGHT ? -1 : 1);
}

void Fish::swim(float y, float wait) {
    // In a window 1000 wide, a fish 100 wide heading right goes from -50 to 1050.
    const float way = (windowSize().width + width()) * (direction == FISH_DIRECTION_RIGHT ? 1 : -1);
    setPosition({windowCenter().x - way / 2, y});
    runAction(sequence(delay(wait), moveBy(data().swimSeconds, {way, 0}), call([this] { onFishFinishAction(); })));
}

void Fish::onFishFinishAction() {
    // Only marks the fish; its owner removes it later.
    isFinishMove = true;
    setVisible(false);
}

void Fish::hangOn(Node* hook) {
    removeAllChildren();
    setPosition({0, hook->height() / 2});
    setAnchor(data().hookAnchor);
    // Undoes the mirroring of a fish that swam to the right.
    setScaleX(1);
    setRotation(data().hookRotation);
    hook->addChild(this);
}
