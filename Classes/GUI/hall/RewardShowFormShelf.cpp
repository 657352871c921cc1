/*
 * Carries objects between the dish and the shelf. A tap in a list serves an object on the dish;
 * from there, or straight from a shelf place, the one _pDishToy follows the finger, and _toyObject
 * tells what it shows. _dragOwner tells the two drags apart: it is the toy itself for a drag from
 * the dish and the place's panel for one from the shelf. The drop is judged by the place under the
 * toy, written to TrophyShelf and then redrawn.
 */
#include "GUI/UIManager.h"
#include "GUI/hall/RewardShowForm.h"
#include "GUI/hall/TrophyShelf.h"
#include "services/GTools.h"
#include "services/Notifications.h"
#include "services/Permission.h"

using namespace engine;
using TrophyShelf::kPlaceCount;

namespace {

constexpr float kDishToyScale = 1.2f;
constexpr float kWayHome = 0.2f;
constexpr float kQuickMove = 0.1f;
// Longer than kQuickMove, so the toy has finished shrinking before endDrag hides it.
constexpr float kRemovalDelay = 0.2f;
constexpr Vec2 kBob{0, 5};
constexpr float kBobSeconds = 0.5f;

Node* markerOf(Node* layout, int place) {
    return layout->find("Panel_Reward")->find(fmt::format("Img_Node{}", place + 1));
}

void markAsSeen(const Rewards& object) {
    // The counterpart of isNew: a free object is flagged once it has been seen, a won one loses
    // its flag.
    if (object.GetType == REWARD_GET_FREE)
        Permission::getInstance()->unlockItemPermission(object.New);
    else
        Permission::getInstance()->lockItemPermission(object.New);
}

} // namespace

void RewardShowForm::createDish() {
    _pPanelDish = find("Panel_Dish");
    _pDishToy = find<Image>("Img_DishToy");
    _pDishToy->setTouchHandler([this](Widget*, TouchPhase phase) { onTouchSelectItem(phase); });
    rememberHome(_pDishToy);
    clearDish();
}

void RewardShowForm::createShelf() {
    for (int place = 0; place < kPlaceCount; ++place) {
        Widget* panel = TrophyShelf::panelOf(root(), place);
        // The touch handler shared by the panels reads the place from this tag.
        panel->setTag(place);
        panel->setTouchHandler([this](Widget* sender, TouchPhase phase) { onTouchShowItem(sender, phase); });

        hideOwnPicture(markerOf(root(), place));
        Node* arrow = markerOf(root(), place)->find("Img_To1");
        const Vec2 rest = arrow->position();
        // The targets are absolute, so the arrow swings between 5 above and 5 below its rest and
        // can't drift.
        arrow->runAction(forever(sequence(moveTo(kBobSeconds, rest + kBob), moveTo(kBobSeconds, rest - kBob))));
    }
    updateRewardShow();
}

/// A drag that a mini game has cut short never hears of its end.
void RewardShowForm::onEnter() {
    Form::onEnter();
    if (_dragOwner)
        endDrag();
}

void RewardShowForm::updateRewardShow() {
    for (int place = 0; place < kPlaceCount; ++place) {
        TrophyShelf::drawPlace(root(), place);
        delayEnableWidget(TrophyShelf::panelOf(root(), place));
    }
    TrophyShelf::drawTrim(root());
}

void RewardShowForm::showToPut(bool show) {
    // An object being dragged off the shelf still holds its place in TrophyShelf, so that place
    // isn't marked as free.
    for (int place = 0; place < kPlaceCount; ++place)
        markerOf(root(), place)->setVisible(show && !TrophyShelf::objectAt(place));
}

void RewardShowForm::moveDish(bool out) {
    _pPanelDish->setPosition(find(out ? "Img_DishPot2" : "Img_DishPot1")->position());
}

void RewardShowForm::clearDish() {
    _pDishToy->setVisible(false);
    moveDish(false);
    showToPut(false);
}

void RewardShowForm::showDishToy(const Rewards& object) {
    _toyObject = &object;
    // Ends a shrinking or a way home left from an earlier drag, which would work against the scale
    // set below.
    _pDishToy->stopAllActions();
    _pDishToy->setPicture(pictureOf(object.Icon1));
    _pDishToy->setTag(object.ID);
    _pDishToy->setScale(kDishToyScale);
    _pDishToy->setVisible(true);
    showToPut(true);
}

void RewardShowForm::onTouchRewardItem(Widget* icon, const Rewards& object) {
    if (_dragOwner || UIManager::findForm(WINDOW_ID_SIMPLE_DIALOG))
        return;
    delayEnableWidget(icon);
    if (!isUsable(object)) {
        clearDish();
        SimpleDialog::createJoinGameDialog(MESSAGE_ID_JOIN_MATCH, gotoPrepareMatch)->show();
        return;
    }
    moveDish(true);
    showDishToy(object);
    restoreWidgetPosition(_pDishToy, 0);
    // A drag from the shelf turns this off, so serving an object has to turn it on again.
    _pDishToy->setTouchEnabled(true);
    burstStars(_pDishToy->worldPosition());
    playSound(RES_SOUND_ID_STAR_DONE);
}

void RewardShowForm::gotoPrepareMatch(SimpleDialogButtonEnum button) {
    if (button != SIMPLE_BUTTON_OK)
        return;
    // On every other way out, the menu bar tells the hall.
    notifications().post(Notify::kRefreshRewardShow);
    showWinForm(WINDOW_ID_PREPARE_MATCH);
}

void RewardShowForm::onTouchSelectItem(TouchPhase phase) {
    if (phase != TouchPhase::Moved)
        playSound(RES_SOUND_ID_BUTTON);
    moveToFinger(_pDishToy);
    if (phase == TouchPhase::Began || phase == TouchPhase::Moved) {
        _dragOwner = _pDishToy;
        return;
    }
    _dragOwner = nullptr;
    // Must come before the way home, which takes the toy from where it was dropped. A drop outside
    // the places leaves the object on the dish.
    checkSendRewardToShow(*_toyObject);
    restoreWidgetPosition(_pDishToy, kWayHome);
    delayEnableWidget(_pDishToy);
}

void RewardShowForm::checkSendRewardToShow(const Rewards& object) {
    const int place = placeUnderDishToy();
    if (place < 0)
        return;
    if (TrophyShelf::objectAt(place) != &object) {
        // Keeps an object from standing on the shelf twice. Moved from place 0 to place 2, it
        // empties 0 first; whatever stood on 2 is replaced and leaves the shelf.
        if (const int former = checkRewardHaveShow(object.ID); former >= 0) {
            TrophyShelf::setObjectAt(former, nullptr);
            TrophyShelf::drawPlace(root(), former);
        }
        TrophyShelf::setObjectAt(place, &object);
        TrophyShelf::drawPlace(root(), place);
        markAsSeen(object);
        refresh();
    }
    clearDish();
}

void RewardShowForm::onTouchShowItem(Widget* panel, TouchPhase phase) {
    const Rewards* object = TrophyShelf::objectAt(panel->tag());
    if (phase == TouchPhase::Began && object && !_dragOwner) {
        _dragOwner = panel;
        playSound(RES_SOUND_ID_BUTTON);
        panel->setVisible(false);
        moveDish(false);
        showDishToy(*object);
        // The toy is only a picture in this drag. The touch stays with the panel, whose touch
        // point moves the toy below.
        _pDishToy->setTouchEnabled(false);
    }
    if (_dragOwner != panel)
        return;
    _pDishToy->setPosition(_pDishToy->toParentSpace(panel->touchPosition()));
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled)
        dropShelvedObject(panel->tag());
}

void RewardShowForm::dropShelvedObject(int from) {
    showToPut(false);
    if (const int to = placeUnderDishToy(); to >= 0) {
        playSound(RES_SOUND_ID_BUTTON);
        // The target is read before it is overwritten. From 0 to 2, place 0 gets what 2 held, or
        // null if it was empty, and then 2 gets the carried object. A drop on its own place
        // changes nothing.
        TrophyShelf::setObjectAt(from, TrophyShelf::objectAt(to));
        TrophyShelf::setObjectAt(to, _toyObject);
        endDrag();
        updateRewardShow();
    } else if (checkCollisionTarget(find("Panel_Reward"))) {
        // A drop between the places leaves the shelf as it was. _dragOwner stays set until the
        // delay is over, which holds off new drags meanwhile.
        restoreWidgetPosition(_pDishToy, kQuickMove);
        delayExecute(_dragOwner, kQuickMove, [this] { endDrag(); });
    } else {
        TrophyShelf::setObjectAt(from, nullptr);
        TrophyShelf::drawPlace(root(), from);
        _pDishToy->runAction(scaleTo(kQuickMove, 0));
        delayExecute(_dragOwner, kRemovalDelay, [this] { endDrag(); });
    }
}

void RewardShowForm::endDrag() {
    // The owner can be the toy itself, so it is shown before clearDish hides it. A later call
    // finds no owner and only clears the dish.
    if (Widget* owner = std::exchange(_dragOwner, nullptr))
        owner->setVisible(true);
    clearDish();
}

bool RewardShowForm::checkCollisionTarget(const Node* target) const {
    // Tests the one point of the toy, not its outline, so a mere overlap of the pictures doesn't
    // count.
    return GTools::toWorldRect(target).contains(GTools::toWorldPoint(_pDishToy));
}

int RewardShowForm::placeUnderDishToy() {
    for (int place = 0; place < kPlaceCount; ++place)
        if (checkCollisionTarget(TrophyShelf::panelOf(root(), place)))
            return place;
    return -1;
}

int RewardShowForm::checkRewardHaveShow(int rewardId) {
    for (int place = 0; place < kPlaceCount; ++place)
        if (const Rewards* object = TrophyShelf::objectAt(place); object && object->ID == rewardId)
            return place;
    return -1;
}
