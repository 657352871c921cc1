/*
 * Builds a list of short visits, each with a way to arrive at one screen and a test for its end,
 * and plays them one at a time. begin fixes the look and launches the game before any visit, since
 * the arrivals read _look when they run. play lets the player move until the visit is over; when
 * patience runs out it also tries ways out, and after a further limit it launches the game again
 * with the same look.
 */
#include "Tour.h"

#include "Entity/ItemList.h"
#include "GUI/NightScene.h"
#include "GUI/UnlockItemForm.h"
#include "GUI/UnlockTipForm.h"
#include "GUI/VideoGetGiftForm.h"
#include "GUI/VideoRewardForm.h"
#include "GUI/hall/AvatarRender.h"
#include "GUI/hall/HallForm.h"
#include "GUI/hall/TrophyShelf.h"
#include "GUI/workshop/PhotoForm.h"
#include "minigames/MiniBaseLayer.h"
#include "services/Permission.h"
#include "services/Player.h"
#include "support/moves/MiniGameMoves.h"
#include "support/moves/ScreensMoves.h"

#include <gtest/gtest-spi.h>

using namespace engine;

namespace {

/// Seconds: more than the longest visit takes.
constexpr float kPatience = 150;
constexpr float kCountdown = 10;
// Counted from the end of kPatience, so a visit is stranded after 150 + 30 = 180 seconds.
constexpr float kTimeToLeave = 30;
constexpr int kMovesToStart = 50;

// The index wraps round, so 7 among 5 records gives record 2. It must not be negative. An empty
// list gives null.
template <class Record>
const Record* nth(const std::vector<Record*>& records, int index) {
    return records.empty() ? nullptr : records[index % records.size()];
}

bool isInFront(WINDOW_ID screen) {
    return OrdinaryPlayer::frontScreen() == screen;
}

// Look 0 sets only the day, to 1. After that the clothes change with every second look, and the
// suit is worn on even looks only: look 3 is day 4, with index 1 of each other kind and no suit.
void dressShop(int look) {
    ItemList& catalogue = *ItemList::getInstance();
    SaveManage::setIntSave(SAVE_ID_INT_GAME_DAYS, 1 + look);
    if (look == 0)
        return;
    for (int kind = 0; kind < AVATAR_KIND_COUNT; ++kind) {
        const Avatar* part = nth(catalogue.getAvatarClass(kind), look / 2);
        const bool isWorn = part && (kind != AVATAR_KIND_SUIT || look % 2 == 0);
        // Relies on the save ids of the worn parts following one another in the order of the
        // kinds. 0 stands for nothing worn.
        SaveManage::setIntSave(static_cast<SAVE_ID>(SAVE_ID_INT_AVATAR_SUITID + kind), isWorn ? part->AvatarID : 0);
    }
    for (const Rewards* reward : catalogue.getRewards())
        Permission::getInstance()->unlockItemPermission(reward->Key);
    // With n places, look 2 takes the rewards from 2n to 3n - 1, wrapping at the end of the list,
    // so neighbouring looks show different runs of it.
    for (int place = 0; place < TrophyShelf::kPlaceCount; ++place) {
        const Rewards* reward = nth(catalogue.getRewards(), look * TrophyShelf::kPlaceCount + place);
        if (reward && reward->Type <= REWARD_TYPE_SHELF_2)
            TrophyShelf::setObjectAt(place, reward);
        else if (reward)
            TrophyShelf::choose(*reward);
    }
}

void placeOrder(int look) {
    constexpr int kChoices = 6;
    Player& player = *Player::getInstance();
    player.dollModelId = player.dollColorId = player.dollTextureId = player.pictureIndex = 1 + look % kChoices;
    player.decorationIndex.fill(1 + look % kChoices);
    player.freeMatchOffered = true;
}

} // namespace

Tour::Tour() {
    setWindow(240, 160);
    visits = {
        {"morning", [this] { enterHall(); }, [] { return OrdinaryPlayer::whereabouts() == "hall-preparation"; }},
        {"shop",
         [this] {
             enterHall();
             shown<HallForm>()->initTestData();
         },
         [] { return currentScreen() != WINDOW_ID_HALL; }},
        {"title", [this] { begin(_look); }, [] { return isInFront(WINDOW_ID_HALL); }},
        {"night", [] { stage().replaceScene(NightScene::scene()); }, [] { return isInFront(WINDOW_ID_HALL); }},
    };
    addScreen("avatar", WINDOW_ID_ACTOR_AVATAR);
    addScreen("toys", WINDOW_ID_TOY);
    addScreen("body", WINDOW_ID_MODEL_SELECTED);
    addScreen("fabric", WINDOW_ID_TEXTURE_SELECTED);
    addScreen("tailoring", WINDOW_ID_TAILOR);
    addScreen("sewing", WINDOW_ID_SEWING);
    addScreen("stuffing", WINDOW_ID_FILL);
    addScreen("dressing", WINDOW_ID_DRESS_UP);
    addScreen("picture", WINDOW_ID_PICTURE);
    addScreen("scene", WINDOW_ID_SCENE_SELECT);
    addScreen("till", WINDOW_ID_CHECKOUT);
    addScreen("match entry", WINDOW_ID_PREPARE_MATCH);
    addScreen("match", WINDOW_ID_MATCH_GAME, [this] {
        child.wait(kCountdown);
        child.tap("Img_Pause");
    });
    addScreen("medals", WINDOW_ID_MEDAL_GIVING);
    addScreen("showcase", WINDOW_ID_REWARD_SHOW);
    addPopup("question", [this] { child.pressBack(); });
    addPopup("unlock", [this] { make<UnlockItemForm>(UNLOCK_KIND_MODEL, 1 + _look)->show(); });
    addPopup("photo", [] { make<PhotoForm>(WINDOW_ID_SCENE_SELECT)->show(); });
    addPopup("unlock tip", [] { make<UnlockTipForm>()->show(); });
    addPopup("video offer", [] { make<VideoRewardForm>()->show(); });
    addPopup("gift box", [] { make<VideoGetGiftForm>()->show(); });
    addMiniGame("mini mice", MINI_GAME_HIT_MOUSE);
    addMiniGame("mini cat", MINI_GAME_FIND_CAT);
    addMiniGame("mini fishing", MINI_GAME_FISHING);
    // This wait is part of the arrival, and play starts its clock only afterwards, so the time
    // spent losing does not use up the player's patience.
    addMiniGame("mini game lost", MINI_GAME_FISHING, [this] { child.wait(kPatience); });
}

void Tour::addScreen(const std::string& name, WINDOW_ID screen, const Errand& first) {
    const auto arrive = [this, screen, first] {
        enterHall();
        Form::showWinForm(screen);
        first();
    };
    visits.push_back({name, arrive, [screen] { return currentScreen() != screen; }});
}

void Tour::addPopup(const std::string& name, const Errand& open) {
    const auto arrive = [this, open] {
        enterHall();
        open();
    };
    visits.push_back({name, arrive, [] { return isInFront(WINDOW_ID_HALL); }});
}

void Tour::addMiniGame(const std::string& name, MINI_GAME_INDEX game, const Errand& first) {
    const auto arrive = [this, game, first] {
        enterHall();
        _player.favouriteGame = game;
        Form::navMenu()->playMiniGame(false);
        // The player finds the way through the menu by ordinary moves. The limit keeps an arrival
        // from going on for ever when no game appears.
        for (int move = 0; move < kMovesToStart && !shown<MiniBaseLayer>(); ++move)
            _player.move();
        first();
    };
    visits.push_back({name, arrive, [] { return isInFront(WINDOW_ID_HALL); }});
}

void Tour::begin(int look) {
    _look = look;
    device.options().seed = look;
    setLanguage(look % 2 == 0 ? Language::English : Language::Chinese);
    launch();
}

void Tour::enterHall() {
    dressShop(_look);
    // The shop is dressed first so that the new scene finds it in the saves. The order is placed
    // after two steps, so that nothing the scene does in them can overwrite it.
    stage().replaceScene(GameScene::scene());
    device.step(2);
    placeOrder(_look);
}

// True tells play to skip the ordinary move. Inside the mini games that holds even when nothing
// could be tapped, as another move might go on playing instead of leaving. Elsewhere a round
// without a way out falls back on an ordinary move.
bool Tour::lookForWayOut() {
    if (isInMiniGames() && !child.tryTap("Button_Quit"))
        child.pressBack();
    if (playNextArrow(child))
        return true;
    const bool isLeaving = child.tryTap("Btn_Yes") || child.tryTap("Btn_Hall");
    // Lets time pass even when no button was found, so that play's limit is reached in the end.
    child.wait(1);
    return isLeaving || isInMiniGames();
}

Tour::Outcome Tour::play(const Visit& visit) {
    // With content missing, the player may well reach for something that isn't there.
    testing::TestPartResultArray complaints;
    const testing::ScopedFakeTestPartResultReporter overlook(&complaints);
    visit.arrive();
    device.step(2);

    const double start = device.seconds();
    const auto hasGivenUp = [&] { return device.seconds() > start + kPatience; };
    for (std::string drawn; !visit.isOver();) {
        if (device.seconds() > start + kPatience + kTimeToLeave) {
            device.shoot("stranded " + visit.name);
            begin(_look);
            return Outcome::Stranded;
        }
        // A place is captured when it differs from the one in the round before, so coming back to
        // a place draws it again.
        if (const std::string place = OrdinaryPlayer::whereabouts(); draws && std::exchange(drawn, place) != place)
            device.capture();
        if (!hasGivenUp() || !lookForWayOut())
            _player.move();
    }
    // Judged by the clock alone: a visit that ends after 150 seconds counts as given up, even if
    // an ordinary move ended it.
    return hasGivenUp() ? Outcome::GivenUp : Outcome::Played;
}
