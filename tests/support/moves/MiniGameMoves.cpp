/*
 * Plays the mini games one move at a time: a call reads the live scene, makes at most one tap or
 * waits briefly, and answers true, or false when its screen is missing. playMiniGames() chooses by
 * what is showing: the list of games, a board, a running game, or the way out through
 * leaveMiniGames(). No progress is kept between calls, so the caller repeats them until its goal
 * is reached.
 */
#include "support/moves/MiniGameMoves.h"

#include "minigames/findcat/MiniFindCatScene.h"
#include "minigames/fishing/MiniFishingScene.h"
#include "minigames/hitmouse/MiniHitMouseScene.h"
#include "minigames/pages/MiniLoadingLayer.h"
#include "minigames/pages/MiniPage.h"
#include "support/Child.h"

using namespace engine;

namespace {

constexpr float kGlance = 0.05f;

void tapOrWait(Child& child, const std::string& button) {
    if (!child.tryTap(button))
        child.wait(0.25f);
}

/// What a cast would bring in if it were made now, judged by eye; null for nothing.
const Fish* likelyCatch(const FishingLine& line) {
    constexpr float kCastSpeed = 700.0f / 3;
    // The cast is taken to run from the line's position through the middle of the hook, so `along`
    // gives its direction.
    const Rect hook = line.hitBox();
    const Vec2 along = hook.center() - line.position();
    const auto sea = Child::lookForAll<Fish>();
    // Hook and fish are moved forward together for at most 120 steps, and the first fish whose box
    // meets the hook's is the answer.
    for (int step = 0; step < 120; ++step) {
        const float seconds = step * Stage::kStep;
        const Rect hookThen =
            Rect::around(hook.center() + along * (kCastSpeed * seconds / along.length()), hook.size());
        for (const Fish* fish : sea) {
            // A fish covers the window's width plus its own in swimSeconds: 900 and 100 in 5
            // seconds make 200 a second.
            const float speed = (windowSize().width + fish->width()) / fish->data().swimSeconds;
            Rect fishThen = fish->hitBox();
            fishThen.x += speed * seconds * (fish->getDirection() == FISH_DIRECTION_RIGHT ? 1 : -1);
            if (fish->parent() == line.parent() && fishThen.intersects(hookThen))
                return fish;
        }
    }
    return nullptr;
}

} // namespace

bool isInMiniGames() {
    return Child::lookFor<MiniLoadingLayer>() || Child::lookFor<MiniPage>() || Child::lookFor<MiniBaseLayer>();
}

bool playHitMouse(Child& child) {
    if (!Child::lookFor<MiniHitMouseScene>())
        return false;
    const Node* zone = Child::look("Image_Line");
    for (const Mouse* mouse : Child::lookForAll<Mouse>()) {
        // With the zone at x 400 and 100 wide, a running mouse counts between 350 and 450, both
        // ends excluded.
        if (zone && mouse->getState() == MOUSESTATE_RUN && std::abs(mouse->x() - zone->x()) < zone->width() / 2) {
            child.tap(Vec2{windowCenter().x, mouse->y()});
            return true;
        }
    }
    child.wait(kGlance);
    return true;
}

bool playFindCat(Child& child) {
    const auto* game = Child::lookFor<MiniFindCatScene>();
    if (!game)
        return false;
    for (const Box* box : Child::lookForAll<Box>()) {
        if (game->canPick() && box->clipName() == "showCat") {
            child.tap(box->worldPosition());
            return true;
        }
    }
    child.wait(0.25f);
    return true;
}

bool playFishing(Child& child) {
    const auto* game = Child::lookFor<MiniFishingScene>();
    if (!game)
        return false;
    // A time penalty that would be met first holds the cast back, even if a better fish swims
    // behind it.
    const Fish* fish = game->canCast() ? likelyCatch(*Child::lookFor<FishingLine>()) : nullptr;
    if (fish && fish->data().kind != FISH_KIND_TIME_PENALTY)
        child.tap(windowCenter());
    else
        child.wait(kGlance);
    return true;
}

bool playMiniGames(Child& child, MINI_GAME_INDEX game) {
    const auto* running = Child::lookFor<MiniBaseLayer>();
    if (Child::lookFor<MiniPage>() && Child::sees("ListView_Items"))
        tapOrWait(child, fmt::format("Item_{}", game + 1));
    else if (!running || running->getScore() >= running->getTarget())
        return leaveMiniGames(child);
    else if (Child::sees("Panel_Board"))
        tapOrWait(child, running->isGameOver() ? "Button_Retry" : "Button_Close");
    else
        return playHitMouse(child) || playFindCat(child) || playFishing(child);
    return true;
}

bool leaveMiniGames(Child& child) {
    if (!isInMiniGames())
        return false;
    // By touch, the only way on from a preview is through its game.
    for (const char* button : {"Button_Quit", "Button_Pause", "Button_Start", "Button_Close"}) {
        // The first button in sight decides the move. If it cannot be tapped yet, the later ones
        // are not tried and the move is a wait.
        if (Child::sees(button)) {
            tapOrWait(child, button);
            return true;
        }
    }
    child.wait(0.25f);
    return true;
}
