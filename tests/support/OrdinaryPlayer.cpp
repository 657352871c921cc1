/*
 * Plays the game by offering each turn to a fixed list of moves, each of which knows its own
 * screen by what is showing; the first that answers true has used the turn. The playUntil() calls
 * repeat such turns between looks at a condition and measure their patience on the device's clock,
 * which works because a turn cannot leave that clock unchanged. The static functions put a name to
 * what is in front, both for conditions and for the report of a run that got stuck.
 */
#include "support/OrdinaryPlayer.h"

#include "GUI/UIManager.h"
#include "GUI/hall/HallForm.h"
#include "minigames/findcat/MiniFindCatScene.h"
#include "minigames/fishing/MiniFishingScene.h"
#include "minigames/hitmouse/MiniHitMouseScene.h"
#include "minigames/pages/MiniGamePreview.h"
#include "minigames/pages/MiniLoadingLayer.h"
#include "support/moves/AvatarMoves.h"
#include "support/moves/ContestMoves.h"
#include "support/moves/HallMoves.h"
#include "support/moves/HandiworkMoves.h"
#include "support/moves/MiniGameMoves.h"
#include "support/moves/PickerMoves.h"
#include "support/moves/ScreensMoves.h"
#include "support/moves/TillMoves.h"
#include "support/moves/TitleMoves.h"
#include "support/moves/ToyMoves.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr float kMoment = 0.25f;

/// What may lie over a screen comes before the screens.
constexpr std::array kMoves{playLoading,      playPopups,      playPhoto,       playWish,      playHall,
                            playAvatarEditor, playBodyStep,    playFabricStep,  playTailoring, playSewing,
                            playStuffing,     playDressUpStep, playPictureStep, playSceneStep, playTill,
                            playMatchEntry,   playMatch,       playMedals,      playShowcase,  playTitle,
                            playNight,        playToyRepair,   playToyCabinet};

// The hall has no entry, because whereabouts() names it by its part of the day. A screen that is
// not listed gets "screen" and its number instead.
const std::map<WINDOW_ID, std::string> kNames = {
    {WINDOW_ID_LOADING, "start"},
    {WINDOW_ID_HOME, "title"},
    {WINDOW_ID_ALERT_DIALOG, "question"},
    {WINDOW_ID_MODEL_SELECTED, "body"},
    {WINDOW_ID_TEXTURE_SELECTED, "fabric"},
    {WINDOW_ID_TAILOR, "tailoring"},
    {WINDOW_ID_SEWING, "sewing"},
    {WINDOW_ID_FILL, "stuffing"},
    {WINDOW_ID_DRESS_UP, "dressing"},
    {WINDOW_ID_PICTURE, "picture"},
    {WINDOW_ID_SCENE_SELECT, "scene"},
    {WINDOW_ID_NIGHT_SCENE, "night"},
    {WINDOW_ID_CHECKOUT, "till"},
    {WINDOW_ID_GAME_SCENE_LOADING, "loading"},
    {WINDOW_ID_PHOTO, "photo"},
    {WINDOW_ID_ACTOR_AVATAR, "avatar"},
    {WINDOW_ID_UNLOCK_ITEM, "unlock"},
    {WINDOW_ID_BUY_SUCCESS, "gift"},
    {WINDOW_ID_WELLDONE, "well-done"},
    {WINDOW_ID_PREPARE_MATCH, "match-entry"},
    {WINDOW_ID_MATCH_GAME, "match"},
    {WINDOW_ID_SIMPLE_DIALOG, "notice"},
    {WINDOW_ID_MEDAL_GIVING, "medals"},
    {WINDOW_ID_REWARD_SHOW, "showcase"},
    {WINDOW_ID_TOY_REPAIR, "repair"},
    {WINDOW_ID_TOY, "toys"},
    {WINDOW_ID_VIDEO_REWARD, "video-offer"},
    {WINDOW_ID_VIDEO_GET_GIFT, "gift-boxes"},
    {WINDOW_ID_CUSTOM_NEED, "wish"},
};

// The card and the board are looked for before the phase, so a hall that shows either is named
// after it whatever the phase is.
std::string hallPart(const HallForm& hall) {
    if (Child::sees("Img_CheckIn_Page"))
        return "clock-in";
    if (Child::sees("Panel_Board_Down"))
        return hall.phase() == HALL_PHASE_CLOSE ? "closing" : "opening";
    // The phase's number is the index, so the names must stay in the order of the enum. A phase
    // beyond the fourth makes at() throw.
    constexpr std::array kPhases{"chore", "preparation", "open", "dusk"};
    return kPhases.at(hall.phase());
}

// The board comes first, so a game that shows it is called "board" and not by its own name. "list"
// is what remains when nothing else is found.
std::string miniGamePart() {
    if (Child::sees("Panel_Board"))
        return "board";
    if (Child::lookFor<MiniFindCatScene>())
        return "cat";
    if (Child::lookFor<MiniFishingScene>())
        return "fishing";
    if (Child::lookFor<MiniHitMouseScene>())
        return "mouse";
    if (Child::lookFor<MiniLoadingLayer>())
        return "loading";
    return Child::lookFor<MiniGamePreview>() ? "preview" : "list";
}

// The night screen counts too, so that closing time is not missed when a single move leads past
// the closing phase.
bool isClosingTime() {
    const auto* hall = UIManager::findForm<HallForm>(WINDOW_ID_HALL);
    return (hall && hall->phase() == HALL_PHASE_CLOSE) || OrdinaryPlayer::frontScreen() == WINDOW_ID_NIGHT_SCENE;
}

} // namespace

void OrdinaryPlayer::move() {
    const double start = _child.device().seconds();
    // A detour that answers true ends the turn here. Otherwise the mini games are asked before the
    // list, and any_of stops at the first move that answers true, so the order of kMoves decides
    // when several could act.
    if (!(detour && detour()) && !playMiniGames(_child, favouriteGame))
        std::ignore = std::ranges::any_of(kMoves, [this](auto play) { return play(_child); });
    // No move may have applied, or one may have acted without taking time. Without this wait the
    // clock could stand still, and playUntil() would never reach its end.
    if (_child.device().seconds() == start)
        _child.wait(kMoment);
}

// The condition is looked at before the clock, so one that already holds costs no move, and one
// that comes true during the last move still counts. With a start at 100 s and a timeout of 1800,
// moves begin while the clock is below 1900, and the last may run past it.
bool OrdinaryPlayer::playUntil(const std::function<bool()>& condition, float timeout) {
    for (const double end = _child.device().seconds() + timeout; !condition(); move()) {
        if (_child.device().seconds() < end)
            continue;
        // The seed keeps the pictures of differently seeded runs apart when they get stuck in the
        // same place.
        const std::string picture = fmt::format("stuck-{}-{}", whereabouts(), _child.device().options().seed);
        _child.device().shoot(picture);
        ADD_FAILURE() << fmt::format("Stuck after {} s at \"{}\", screen {}: see {}.png", timeout, whereabouts(),
                                     static_cast<int>(frontScreen()), picture);
        return false;
    }
    return true;
}

bool OrdinaryPlayer::playUntil(WINDOW_ID screen, float timeout) {
    return playUntil([screen] { return frontScreen() == screen; }, timeout);
}

bool OrdinaryPlayer::playUntilMorning() {
    return playUntil([] { return Child::canTouch("Img_CheckIn_Page"); });
}

bool OrdinaryPlayer::finishDay() {
    // Closing time has to come first: in the morning the clock-in card can already be touched, and
    // playUntilMorning() alone would end at once with no day played. Each half has its own full
    // timeout, and the second is skipped if the first fails.
    return playUntil(isClosingTime) && playUntilMorning();
}

WINDOW_ID OrdinaryPlayer::frontScreen() {
    for (const Form* form : Child::lookForAll<Form>()) {
        // These two are forms as well, but they are passed over so that the answer is the screen
        // they accompany.
        if (!isOneOf(form->getWindowID(), WINDOW_ID_NAV_MENU, WINDOW_ID_UI_GUIDE))
            return form->getWindowID();
    }
    return WINDOW_ID_NONE;
}

std::string OrdinaryPlayer::whereabouts() {
    // Asked first because frontScreen() has no screen to give in the mini games.
    if (isInMiniGames())
        return "mini-" + miniGamePart();
    const WINDOW_ID screen = frontScreen();
    if (screen == WINDOW_ID_HALL)
        return "hall-" + hallPart(*Child::lookFor<HallForm>());
    return kNames.contains(screen) ? kNames.at(screen) : fmt::format("screen{}", static_cast<int>(screen));
}
