// The room: its furniture, its door, the zones that lead to other screens and the tips on them.

#include "GUI/hall/HallForm.h"

#include "Entity/ItemList.h"
#include "Entity/ResourceManager.h"
#include "GUI/hall/AvatarRender.h"
#include "GUI/hall/RewardShowRender.h"
#include "services/GTools.h"
#include "services/Notifications.h"
#include "services/SoundManage.h"
#include "services/Voices.h"

#include <map>

using namespace engine;

namespace {

constexpr const char* kLayout = "ui/UI_Hall.csb";

/// From back to front. The customers' routes (config/Path.json) weave between these.
constexpr std::pair<const char*, int> kFurnitureZ[] = {
    {"Img_Air", -3}, {"Img_Door", -2},      {"Img_Hall_Bg1", -1}, {"Img_Hall_Bg2", -1}, {"Img_Waiter", 0},
    {"Img_Bar", 2},  {"Img_RewardShow", 2}, {"Img_Cabinet", 2},   {"Img_Sales", 6},     {"Img_Joys", 6}};
// Over all the furniture, whose highest layer is 6.
constexpr int kWaiterDialogZ = 101;
constexpr int kShelfZ = 2;
constexpr int kTipZ = 2;

constexpr float kAvatarScale = 0.45f;
constexpr Vec2 kToysPlace{0.4f, 0.75f};

// The shopkeeper's bubble comes and goes.
constexpr float kBubbleAway = 5;
constexpr float kBubbleShown = 3;
constexpr float kWorkshopPreparedAfter = 2;

constexpr const char* kRoom = "imgs/hall/room.png";
constexpr const char* kToysSkeleton = "skeleton/joys/wanju";
constexpr const char* kTipSkeleton = "skeleton/tips/tishikuang";

} // namespace

void HallForm::preparePictures() {
    pictures().prepare(kRoom);
    ResourceManager::getInstance()->prepareResourceByScene(RESOURCE_SCENE_HALL);
    for (const char* skeleton : {kToysSkeleton, kTipSkeleton, kClockSkeleton})
        pictures().prepareFrames(std::string(skeleton) + ".atlas");
}

HallForm::HallForm() : Form(WINDOW_ID_HALL) {
    // The largest picture is decoded while the sheets are.
    pictures().prepare(kRoom);
    ResourceManager::getInstance()->loadResourceByScene(RESOURCE_SCENE_HALL);
    ResourceManager::getInstance()->loadResourceByScene(RESOURCE_SCENE_SHARED);
    // The hall is built at its first entry; until then no news concerns it.
    const auto hear = [this](const char* name, void (HallForm::*handler)()) {
        observe(name, [this, handler] {
            if (root())
                (this->*handler)();
        });
    };
    hear(Notify::kOpenDoor, &HallForm::openDoorNotify);
    hear(Notify::kCloseDoor, &HallForm::closeDoorNotify);
    hear(Notify::kFinishJob, &HallForm::finishJob);
    hear(Notify::kFinishPrepareToy, &HallForm::finishPreparedToy);
    hear(Notify::kRefreshRewardShow, &HallForm::refreshRewardShow);
    hear(Notify::kShowRoleGuide, &HallForm::showGuide);
}

// The first entry builds the hall and starts the day through createUI(). Later entries keep the
// nodes and only restore what leaving may have interrupted, then let continueDay() pick up the
// day.
void HallForm::onEnter() {
    Form::onEnter();
    // Once the hall stands and the last workshop's sheets are gone, so that the next doll finds them ready.
    delayExecute(this, kWorkshopPreparedAfter,
                 [] { ResourceManager::getInstance()->prepareResourceByScene(RESOURCE_SCENE_WORKSHOP); });
    if (!root()) {
        createUI();
        return;
    }
    // Leaving may have cut short a zone's rest after a tap, or the door's swing.
    for (Widget* zone : _zones)
        zone->setTouchEnabled(true);
    // The clip is started only to be stopped at once, which puts the door back in the pose from
    // which it opens.
    playLayoutClip(root(), kLayout, "aniOpenDoor")->stopAtFrame(0);
    _avatar->refreshAvatar();
    continueDay();
}

// The order matters: createZones() wires _waiterDialog and lets a tap speak through _avatar, so
// the shopkeeper comes first, and newDayPrepare() comes last because it starts the day in the
// finished room.
void HallForm::createUI() {
    SoundManage::getInstance()->playMusic(RES_SOUND_ID_MUSIC_HALL);
    loadRoot(kLayout);
    _gamePanel = find<Widget>("Panel_Game");
    _cleaningPanel = find<Widget>("Panel_Clearing");
    hideWidgetItem(_cleaningPanel);
    _tipsPanel = find<Widget>("Panel_Tips");
    _tipsPanel->setZOrder(kOverlayZ);
    _popPanel = find<Widget>("Panel_Pop");
    _popPanel->setZOrder(kOverlayZ);
    _popPanel->setVisible(false);

    createTools();
    createFurniture();
    createShopkeeper();
    createZones();
    newDayPrepare();
}

void HallForm::createFurniture() {
    for (const auto& [name, zOrder] : kFurnitureZ)
        GTools::setWidgetZOrder(_gamePanel, name, zOrder);
    localize(_gamePanel->find<Image>("Img_Sales"));

    Node* shelfPlace = _gamePanel->find("Img_RewardShow");
    // Keeps the opacity of the place's own picture from carrying over to the shelf inside it.
    shelfPlace->setCascadeOpacity(false);
    GTools::setWidgetZOrder(shelfPlace, "Img_Sd", -1);
    _shelf = make<RewardShowRender>();
    _shelf->setPosition(shelfPlace->scaledSize().center());
    shelfPlace->addChild(_shelf, kShelfZ);
}

void HallForm::createShopkeeper() {
    Node* place = _gamePanel->find("Img_Waiter");
    // The layout's picture only marks the spot; the avatar stands there in its stead.
    place->setVisible(false);
    _avatar = make<AvatarRender>();
    _avatar->setScale(kAvatarScale);
    _avatar->setPosition(place->position());
    _gamePanel->addChild(_avatar);
    _avatar->playActorStandAnimation();

    _waiterDialog = find<Widget>("Img_Waiter_Dialog");
    _waiterDialog->setVisible(false);
    // Moves the bubble into the game panel, where its z-order is compared with that of the
    // furniture.
    _gamePanel->addChild(_waiterDialog, kWaiterDialogZ);
}

void HallForm::createZones() {
    Node* cabinet = _gamePanel->find("Img_Joys");
    Skeleton* toys = makeSkeleton(kToysSkeleton);
    toys->setPosition(cabinet->scaledSize().at(kToysPlace));
    toys->play("stand", Loop::Yes);
    cabinet->addChild(toys);

    Node* touchPanel = find("Panel_Touch");
    // Looking a zone up also records it in _zones, the list that onEnter() enables again. The
    // bubble is wired without being recorded, because delayShowWaiterDialog() enables it itself.
    const auto zone = [&](std::string_view name) { return _zones.emplace_back(touchPanel->find<Widget>(name)); };
    Widget* waiter = zone("Panel_Waiter");
    wireZone(waiter, WINDOW_ID_ACTOR_AVATAR, waiter, Voices::playHello);
    wireZone(_waiterDialog, WINDOW_ID_ACTOR_AVATAR, waiter, Voices::playHello);
    wireZone(zone("Panel_Bar"), WINDOW_ID_ACTOR_AVATAR, waiter, [this] { _avatar->playActorSpeakAnimation(); });
    wireZone(zone("Panel_RewardShow"), WINDOW_ID_REWARD_SHOW, nullptr);
    wireZone(zone("Panel_JoinGame"), WINDOW_ID_PREPARE_MATCH, nullptr);
    wireZone(zone("Panel_Toy"), WINDOW_ID_TOY, nullptr, [toys] { toys->play("touch", Loop::No); });
}

// A tap gives sound, stars and the zone's own feedback first; the window follows after kTapGuard.
// Whether it may open is decided only then, so a tap can sparkle and still lead nowhere.
void HallForm::wireZone(Widget* zone, WINDOW_ID window, Widget* burstAt, Callback feedback) {
    zone->setTouchEnabled(true);
    zone->setClickHandler([this, window, burstAt, feedback = std::move(feedback)](Widget* touched) {
        // The bubble answers only while the shop is open. The check precedes the sound, so at
        // other times a tap on it is silent.
        if (touched == _waiterDialog && dayPhase != HALL_PHASE_OPEN)
            return;
        playSound(RES_SOUND_ID_BUTTON);
        addParticleOnNode(kStars, this, worldCenter(burstAt ? burstAt : touched), kEffectZ);
        if (feedback)
            feedback();
        blockTouches();
        delayExecute(touched, kTapGuard, [this, window] { onTouchModuleCallback(window); });
    });
}

// Decides by phase whether a zone leads anywhere. During preparation only modules on the day's
// task list count; while the shop is open every zone works unless a customer's wish is being
// heard; in the other phases nothing opens.
void HallForm::onTouchModuleCallback(int windowId) {
    if (dayPhase == HALL_PHASE_PREPARE) {
        const Module* module = ItemList::getInstance()->getModuleByWindowID(windowId);
        if (!module || GTools::findValueInList(prepareTasks, module->ID) < 0)
            return;
        // A visit is enough, except to the toys, which have to be mended.
        if (module->ID != kToyModule)
            dropPrepareTask(module->ID);
        // Checked after the task has been dropped, so a module that is not enabled for preparation
        // still counts as visited although no screen opens.
        if (!module->IsPrepareEnable)
            return;
    } else if (dayPhase != HALL_PHASE_OPEN || isHearingWish()) {
        return;
    }
    showWinForm(static_cast<WINDOW_ID>(windowId));
}

// Modules without an entry in the table get no tip. Removing the old one first keeps at most one
// tip per module, and since the tag is the module id, removeTip() can find it later.
void HallForm::addTip(int moduleId) {
    static const std::map<int, const char*> kZones = {{kAvatarModule, "Panel_Bar"},
                                                      {kMatchModule, "Panel_JoinGame"},
                                                      {kShowcaseModule, "Panel_RewardShow"},
                                                      {kToyModule, "Panel_Toy"}};
    const auto zone = kZones.find(moduleId);
    if (zone == kZones.end())
        return;
    removeTip(moduleId);
    Skeleton* tip = makeSkeleton(kTipSkeleton);
    tip->play("animation", Loop::Yes);
    // The zone has another parent than the tip, so its centre is taken in world coordinates.
    // _tipsPanel must therefore lie unscaled at the world's origin.
    tip->setPosition(worldCenter(find(zone->second)));
    tip->setTag(moduleId);
    _tipsPanel->addChild(tip, kTipZ);
}

// Does nothing when the module has no tip, so callers need not check.
void HallForm::removeTip(int moduleId) {
    if (Node* tip = _tipsPanel->childByTag(moduleId))
        tip->removeFromParent();
}

void HallForm::delayShowWaiterDialog() {
    // This runs again at each entry; without the stop, a second endless loop could pull at the
    // same scale.
    _waiterDialog->stopAllActions();
    _waiterDialog->setTouchEnabled(true);
    _waiterDialog->setScale(0);
    // One round takes 5 + 0.4 + 0.1 + 0.05 + 3 + 0.2 = 8.75 seconds. The bubble overshoots to
    // 1.05, dips to 0.95 and settles at 1, then shrinks to 0, where the next round begins.
    _waiterDialog->runAction(forever(sequence(delay(kBubbleAway), scaleTo(0.4f, 1.05f), scaleTo(0.1f, 0.95f),
                                              scaleTo(0.05f, 1), delay(kBubbleShown), scaleTo(0.2f, 0))));
}

void HallForm::swingDoor(const char* clip) {
    playLayoutClip(root(), kLayout, clip);
    playSound(RES_SOUND_ID_DOOR);
}

void HallForm::refreshRewardShow() {
    _shelf->updateRewardShow();
}
