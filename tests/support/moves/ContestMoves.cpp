/*
 * Plays the screens around the candy match, each move first looking for its own form and answering
 * false without it. Pop-ups are handled before a screen's own controls. Nothing is remembered
 * between calls, so a longer job, such as filling the shelf, comes about through repeated calls
 * that each judge the screen afresh.
 */
#include "support/moves/ContestMoves.h"

#include "Entity/ItemList.h"
#include "GUI/hall/MatchGameForm.h"
#include "GUI/hall/MedalGivingForm.h"
#include "GUI/hall/PrepareMatchForm.h"
#include "GUI/hall/RewardShowForm.h"
#include "GUI/hall/TrophyShelf.h"
#include "services/Player.h"
#include "support/moves/ScreensMoves.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kMoment = 0.25f;
/// Long enough for a button to act and for its dialog to open.
constexpr float kButtonTime = 1;
constexpr float kChasingSpeed = 900;
constexpr float kBerth = 180;

/// Holds for a bomb itself, and for a sweet that would be caught together with one.
bool isNearBomb(const MatchGameForm& match, const Image& item) {
    // The tag is the index of an item's level data. A bomb finds itself in the list at distance 0,
    // which is under kBerth, and so rules itself out.
    return std::ranges::any_of(match.items(), [&](const Image* other) {
        return MatchLevelDatas[other->tag()].isBomb() && distance(other->position(), item.position()) < kBerth;
    });
}

// Of the sweets between `above` and the top of the form, picks the one with the least time left to
// be caught. Null when none is there or all are too near a bomb.
const Image* lowestSweet(const MatchGameForm& match, float above) {
    const Image* lowest = nullptr;
    for (const Image* item : match.items()) {
        const bool inSight = item->y() > above && item->y() < match.height();
        if (inSight && !isNearBomb(match, *item) && (!lowest || item->y() < lowest->y()))
            lowest = item;
    }
    return lowest;
}

void chaseCandy(Child& child, const MatchGameForm& match) {
    if (!Child::canTouch("Img_Basket"))
        return;
    const Vec2 basket = Child::look("Img_Basket")->worldPosition();
    // Sweets below the top of the basket's panel are too low to catch. The drag keeps the basket's
    // height: for a sweet at x 500 and a basket at y 120 it ends at (500, 120).
    if (const Image* sweet = lowestSweet(match, Child::look("Panel_Basket")->worldBounds().top()))
        child.drag("Img_Basket", Vec2{sweet->x(), basket.y}, kChasingSpeed);
}

// The first free place by number, or null when the shelf is full.
Widget* emptyPlace(RewardShowForm& showcase) {
    for (int place = 0; place < TrophyShelf::kPlaceCount; ++place)
        if (!TrophyShelf::objectAt(place))
            return TrophyShelf::panelOf(&showcase, place);
    return nullptr;
}

Node* newObjectInReach() {
    for (Node* badge : Child::shownNodes()) {
        // The badge only marks an object; the icon beside it carries the reward's id as its tag.
        // Rewards of a type beyond the second shelf's are left out.
        Node* icon = badge->name() == "Img_New" ? badge->parent()->childByName("Img_Icon") : nullptr;
        const Rewards* reward = icon ? ItemList::getInstance()->getRewardById(icon->tag()) : nullptr;
        if (reward && reward->Type <= REWARD_TYPE_SHELF_2 && Child::canTouch(icon))
            return icon;
    }
    return nullptr;
}

} // namespace

bool playMatchEntry(Child& child) {
    if (!Child::lookFor<PrepareMatchForm>())
        return false;
    if (playPopups(child))
        return true;
    if (Player::getInstance()->freeMatchOffered) {
        child.tryTap("Btn_Go");
    } else if (child.tryTap("Btn_Hall")) {
        // Leaving may raise a question, which is answered yes here, before a later playPopups()
        // could meet it.
        child.wait(kButtonTime);
        if (Child::lookFor<AlertDialog>())
            child.tryTap("Btn_Yes");
    }
    child.wait(kButtonTime);
    return true;
}

bool playMatch(Child& child) {
    // Holds the form, because the taps below let the game run and may close it before its state is
    // read.
    const RefPtr match = Child::lookFor<MatchGameForm>();
    if (!match)
        return false;
    if (!playPopups(child) && !child.tryTap("Img_Resume") && match->state() == MatchGameForm::State::Playing)
        chaseCandy(child, *match);
    child.wait(kMoment);
    return true;
}

bool playMedals(Child& child) {
    if (!Child::lookFor<MedalGivingForm>())
        return false;
    if (!playPopups(child) && !playNextArrow(child))
        child.wait(kMoment);
    return true;
}

bool playShowcase(Child& child) {
    auto* showcase = Child::lookFor<RewardShowForm>();
    if (!showcase)
        return false;
    if (playPopups(child))
        return true;
    // A list that has just been opened is still sliding.
    if (showcase->timers().isEmpty()) {
        // Filling a place takes several calls: one taps a new object, and a later one drags
        // Img_DishToy to the place once it can be touched. With no free place or no new object in
        // reach, the player leaves.
        Widget* place = emptyPlace(*showcase);
        if (place && Child::canTouch("Img_DishToy"))
            child.drag("Img_DishToy", place);
        else if (Node* icon = place ? newObjectInReach() : nullptr)
            child.tap(icon);
        else
            child.tryTap("Btn_Hall");
    }
    child.wait(kButtonTime);
    return true;
}
