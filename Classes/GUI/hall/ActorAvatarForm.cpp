/*
 * Runs the dressing room. A tab sets _selectedKind, fills the slots from the item list and slides
 * the board out; a tap on a slot hands its part's id to the AvatarRender, which draws and saves
 * the outfit. An icon's tag is the link between a picture and its part, so the lock marks and the
 * touch handler both read it. createUI depends on its order: fillSlots needs the slots that
 * createItemBoard stores, and the hint needs the tabs. A photo puts the board away but leaves
 * _itemBoardOpen set, so that finishPosing can bring it back.
 */
#include "GUI/hall/ActorAvatarForm.h"

#include "Entity/ItemList.h"
#include "Entity/ResourceManager.h"
#include "GUI/UIGuideForm.h"
#include "GUI/UnlockItemForm.h"
#include "services/GTools.h"
#include "services/Notifications.h"
#include "services/Permission.h"
#include "services/Voices.h"

using namespace engine;

namespace {

constexpr int kAvatarZ = 10;
constexpr int kTabZ = 2;
constexpr float kSlotScale = 0.8f;
constexpr float kSlotSettleSeconds = 0.1f;
constexpr float kLockedSlotRest = 1;
constexpr float kStageAside = -100;
constexpr float kStageSeconds = 0.5f;
constexpr float kFirstHintDelay = 0.5f;
constexpr float kShutterDelay = 0.5f;
constexpr float kPosingSeconds = 1;

// A part is locked when its record says so and the player holds no permission for its ItemKey.
// Null counts as not locked, so an empty slot shows no lock.
bool isLocked(const Avatar* part) {
    return part && part->IsLock != 0 && !Permission::getInstance()->getItemPermission(part->ItemKey);
}

// Looks the part up afresh from the icon's tag, so that no record pointer is kept. Both users of
// the result allow for null.
const Avatar* partIn(const Widget* slot) {
    return ItemList::getInstance()->getAvatarByID(slot->tag());
}

} // namespace

ActorAvatarForm::ActorAvatarForm() : Form(WINDOW_ID_ACTOR_AVATAR) {
    ResourceManager::getInstance()->loadResourceByScene(RESOURCE_SCENE_AVATAR);
    // Both notices lead to refresh, which redraws the lock marks and leaves the chosen tab and the
    // board as they are.
    for (const char* news : {Notify::kUnlockItem, Notify::kRefresh})
        observe(news, [this] { refresh(); });
}

ActorAvatarForm::~ActorAvatarForm() {
    // Gives back what the constructor loaded, so both must name the same scene.
    ResourceManager::getInstance()->removeResourceByScene(RESOURCE_SCENE_AVATAR, true);
}

bool ActorAvatarForm::init() {
    createUI();
    return true;
}

void ActorAvatarForm::createUI() {
    playSound(RES_SOUND_ID_VOICE_DRESS_ME);
    loadRoot("ui/UI_Avatar.csb");
    createButtons();
    createStage();
    createTabs();
    createItemBoard();
    // Fills the slots for the starting kind, the suits, so that the icons carry their tags before
    // a tab is touched.
    fillSlots();
    delayExecute(this, kFirstHintDelay, [this] { randomClickGuide(); });
}

void ActorAvatarForm::createButtons() {
    auto* home = find<Widget>("Btn_Next");
    auto* camera = find<Widget>("Btn_Capture");
    auto* dice = find<Widget>("Btn_Random");
    home->setVisible(false);
    onPressDelayed(home, kTapGuard, onTouchGoHomeCallback);
    camera->setTouchHandler(std::bind_front(&ActorAvatarForm::onTouchCaptureCallback, this));
    dice->setTouchHandler(std::bind_front(&ActorAvatarForm::onTouchRandomCallback, this));
    for (Widget* button : {home, camera, dice})
        GTools::layoutTop(button);
}

void ActorAvatarForm::createStage() {
    _stage = find<Widget>("Panel_Content");
    GTools::autoLayoutNode(_stage->find("Img_Base"), AUTO_LAYOUT_CENTER_X);
    _avatar = make<AvatarRender>();
    // A world position is used as a position inside the stage. The two agree because the stage
    // rests at 0, 0; once it has slid aside they would differ by that shift.
    _avatar->setPosition(_stage->find("Img_Avatar_Center")->worldPosition());
    _stage->addChild(_avatar, kAvatarZ);
}

void ActorAvatarForm::createTabs() {
    _toolsBoard = find<Widget>("Img_Tools_Bg");
    for (int kind = 0; kind < AVATAR_KIND_COUNT; ++kind) {
        // The layout counts from 1 and the kinds from 0: the hat, kind 3, has the tab Img_Item_4.
        auto* tab = _toolsBoard->find<Widget>(fmt::format("Img_Item_{}", kind + 1));
        tab->setTag(kind);
        tab->setZOrder(kTabZ);
        tab->setTouchHandler(std::bind_front(&ActorAvatarForm::onTouchToolsCallback, this));
        _tabs[kind] = tab;
    }
    GTools::autoLayoutNode(_toolsBoard, AUTO_LAYOUT_TOP, AUTO_LAYOUT_RIGHT);
    elasticPanelAction(_toolsBoard);
}

void ActorAvatarForm::createItemBoard() {
    _itemBoard = find<Widget>("Img_Item_Bg");
    GTools::layoutTop(_itemBoard);
    // Must follow layoutTop, so that the place to which putItemBoardAway returns the board is the
    // one fitted to this window.
    rememberHome(_itemBoard);
    for (int i = 0; i < kSlotCount; ++i) {
        auto* icon = _itemBoard->find<Image>(fmt::format("Img_Item_{}", i + 1));
        icon->setScale(kSlotScale);
        icon->setTouchHandler(std::bind_front(&ActorAvatarForm::onTouchItemsCallback, this));
        // The cell is what gets hidden and holds the lock mark; the icon inside it takes the touch
        // and carries the tag.
        _slots[i] = {_itemBoard->find<Widget>(fmt::format("Panel_Item_{}", i + 1)), icon};
    }
    onTap(_itemBoard->find<Widget>("Btn_Close"), [this] { closeItemBoard(); });
}

void ActorAvatarForm::onTouchToolsCallback(Widget* tab, TouchPhase phase) {
    if (phase == TouchPhase::Began) {
        hideGuideHand();
    } else if (phase == TouchPhase::Ended) {
        playSound(RES_SOUND_ID_BUTTON);
        // Set before the calls below, since fillSlots and updateToolSelected both read it.
        _selectedKind = tab->tag();
        fillSlots();
        openItemBoard();
        updateToolSelected();
    }
}

// Shows the first six parts of the selected kind. With four parts, cells 5 and 6 are hidden and
// their icons get tag 0; a seventh part would not appear. The locks are redrawn last because they
// are worked out from the new tags.
void ActorAvatarForm::fillSlots() {
    const auto parts = ItemList::getInstance()->getAvatarClass(_selectedKind);
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        const Avatar* part = i < parts.size() ? parts[i] : nullptr;
        _slots[i].cell->setVisible(part != nullptr);
        _slots[i].icon->setTag(part ? part->AvatarID : 0);
        _slots[i].icon->setPicture(part ? part->UIIcon : "");
    }
    refresh();
}

void ActorAvatarForm::refresh() {
    for (const Slot& slot : _slots)
        slot.cell->find("Img_Lock")->setVisible(isLocked(partIn(slot.icon)));
}

void ActorAvatarForm::updateToolSelected() {
    for (int kind = 0; kind < AVATAR_KIND_COUNT; ++kind)
        _toolsBoard->find(fmt::format("Img_Itembg{}", kind + 1))->find("Img_Sel")->setVisible(kind == _selectedKind);
}

void ActorAvatarForm::openItemBoard() {
    _itemBoardOpen = true;
    // Starts the board at the left edge of the tab board: with x 1000, anchor 0.5 and width 200,
    // that is 900.
    _itemBoard->setX(_toolsBoard->x() - _toolsBoard->anchor().x * _toolsBoard->width());
    elasticPanelAction(_itemBoard);
    slideStageTo(kStageAside);
}

void ActorAvatarForm::closeItemBoard() {
    _itemBoardOpen = false;
    putItemBoardAway();
}

void ActorAvatarForm::hideItemBoard() {
    closeItemBoard();
    randomClickGuide();
}

// Leaves _itemBoardOpen alone, because a photo needs to know whether the board was open. To close
// it for good, call closeItemBoard.
void ActorAvatarForm::putItemBoardAway() {
    restoreWidgetPosition(_itemBoard, 0);
    slideStageTo(0);
    hideGuideHand();
}

void ActorAvatarForm::slideStageTo(float x) {
    // Ends an earlier slide first; otherwise closing the board within half a second of opening it
    // would leave two moves pulling at the stage.
    _stage->stopAllActions();
    _stage->runAction(moveTo(kStageSeconds, {x, 0}));
}

void ActorAvatarForm::onTouchItemsCallback(Widget* slot, TouchPhase phase) {
    const Avatar* part = partIn(slot);
    // A cancelled touch, such as one that a pop-up has come over, is no tap.
    if (!_itemBoardOpen || !part || phase == TouchPhase::Cancelled)
        return;
    // Tested ahead of the phase, so the offer comes up as soon as the finger lands. The slot then
    // rests for a second, against a second form from the same touch.
    if (isLocked(part)) {
        delayEnableWidget(slot, kLockedSlotRest);
        make<UnlockItemForm>(UNLOCK_KIND_AVATAR, part->AvatarID)->show();
    } else if (phase == TouchPhase::Began) {
        logDebug("widget->getScale={:f}", slot->scaleX());
        playSound(RES_SOUND_ID_BUTTON);
        // Slots rest at 0.8 and not at full size, so the press ends by scaling back to that.
        ButtonAction(slot, [slot] { slot->runAction(scaleTo(kSlotSettleSeconds, kSlotScale)); });
    } else if (phase == TouchPhase::Ended) {
        // The slots were filled from _selectedKind, so the part and the kind passed here belong
        // together.
        _avatar->setAvatarItem(_selectedKind, part->AvatarID);
        playSound(RES_SOUND_ID_CHANGE_CLOTHES);
        playChangeClothSoundEffect();
    }
}

void ActorAvatarForm::onTouchRandomCallback(Widget* button, TouchPhase phase) {
    if (phase == TouchPhase::Began)
        pressFeedback(button);
    else if (phase == TouchPhase::Ended)
        wearRandomOutfit();
}

// Builds a whole outfit from nothing, and gives it over in one call so that it is saved and drawn
// as one. A kind that is skipped or has no free part stays 0: without a free hat, for example, she
// gets the default one.
void ActorAvatarForm::wearRandomOutfit() {
    AvatarData outfit{};
    const bool suit = GTools::random(0, 100) < 50;
    for (int kind = 0; kind < AVATAR_KIND_COUNT; ++kind) {
        // A suit excludes coat and pants, and the other way round. About half the throws go each
        // way.
        const bool skipped = suit ? kind == AVATAR_KIND_COAT || kind == AVATAR_KIND_PANTS : kind == AVATAR_KIND_SUIT;
        const std::vector<int> choices = getUnlockItemsByClass(kind);
        if (!skipped && !choices.empty())
            outfit[kind] = GTools::pick(choices);
    }
    _avatar->setOutfit(outfit);
    playChangeClothSoundEffect();
}

// Goes by the record's flag alone, unlike isLocked: a part that is open through a permission is
// still left out of the draw.
std::vector<int> ActorAvatarForm::getUnlockItemsByClass(int kind) {
    std::vector<int> ids;
    for (const Avatar* part : ItemList::getInstance()->getAvatarClass(kind))
        if (part->IsLock == 0)
            ids.push_back(part->AvatarID);
    return ids;
}

void ActorAvatarForm::playChangeClothSoundEffect() {
    Voices::playOutfit();
}

// The press clears the buttons and the board out of the picture; the release takes it. A cancelled
// touch takes none and puts everything back at once.
void ActorAvatarForm::onTouchCaptureCallback(Widget* button, TouchPhase phase) {
    if (phase == TouchPhase::Began) {
        pressFeedback(button);
        setButtonVisible(false);
        putItemBoardAway();
    } else if (phase == TouchPhase::Ended) {
        delayEnableWidget(button);
        _avatar->playActorSpeakAnimation(); // She waves, and is never caught blinking.
        // The picture is asked for at 0.5 seconds and the buttons return at 1 second. Keep the
        // shutter the earlier of the two, or the buttons will be in the photo.
        delayExecute(this, kShutterDelay, [] { notifications().post(Notify::kCapturePhoto); });
        delayExecute(this, kPosingSeconds, [this] { finishPosing(); });
    } else if (phase == TouchPhase::Cancelled) {
        finishPosing();
    }
}

void ActorAvatarForm::finishPosing() {
    setButtonVisible(true);
    // The flag still tells whether the board was open before the press, so it comes back with the
    // same kind in its slots.
    if (_itemBoardOpen)
        openItemBoard();
    randomClickGuide();
}

void ActorAvatarForm::setButtonVisible(bool visible) {
    for (const char* name : {"Btn_Capture", "Btn_Random", "Panel_Tools"})
        find(name)->setVisible(visible);
}

void ActorAvatarForm::randomClickGuide() {
    // There may be no guide hand, and then no hint is given.
    if (UIGuideForm* hand = guide())
        hand->showClick(GTools::pick(_tabs)->worldPosition());
}
