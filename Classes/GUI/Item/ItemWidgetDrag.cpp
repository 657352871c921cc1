// An item is taken, dragged and let go.

#include "Entity/Item.h"
#include "GUI/Item/ItemWidget.h"
#include "GUI/WidgetHelpers.h"
#include "services/GTools.h"
#include "services/SoundManage.h"

using namespace engine;

namespace {

constexpr float kPointsPerSecond = 1000;
constexpr float kScaleSeconds = 0.3f;
constexpr int kHeldZ = 0;
constexpr float kRestAfterTrigger = 1;

} // namespace

// A finished item ignores touches, and one that isn't draggable only answers a tap, when the
// finger lifts. For a draggable item every phase other than Began and Moved counts as letting go.
void ItemWidget::onItemTouchListener(TouchPhase phase) {
    if (finished)
        return;
    if (!draggable) {
        if (phase == TouchPhase::Ended)
            TouchClick();
        return;
    }
    // The host follows the finger before the phase is handled, so that TouchMove() tests for a
    // collision at the new place.
    WidgetHelpers::moveToFinger(_host);
    if (phase == TouchPhase::Began)
        TouchBegin();
    else if (phase == TouchPhase::Moved)
        TouchMove();
    else
        TouchEnd();
}

void ItemWidget::TouchBegin() {
    if (reactsToHolding()) {
        _timeline->play("aniTouch", Loop::No);
        if (_item->TriggerType == kCountDown) {
            // The handler removes itself before it starts the loop, so the looping clip can't set
            // it off again.
            _timeline->setEndHandler([this] {
                _timeline->setEndHandler({});
                _timeline->play("aniDraging", Loop::Yes);
            });
        }
    }
    onItemTouch();
}

void ItemWidget::onItemTouch() {
    if (const int sound = heldSound())
        SoundManage::getInstance()->playSound(static_cast<RES_SOUND_ID>(sound), true, true);
    // A flight home may still be running when the item is caught again. Left alone it would pull
    // against the finger, and its last step would reset order and scale in the middle of the drag.
    _host->stopAllActions();
    _host->setZOrder(kHeldZ);
    _host->setScale(_item->TouchScale);
    showPicture(_touchImage);
    report(touchCallback);
}

void ItemWidget::TouchMove() {
    _collideIndex = checkCollidWithTarget();
    Widget* target = getCollideTarget();
    if (!target)
        return;
    if (_item->TriggerType == kFlyIn) {
        playTriggerAnimation();
    } else if (_item->TriggerType == kCountDown) {
        // A target's tag counts what it still takes. Each move event over the target uses up one,
        // so a tag of 3 lasts for three events, after which checkCollidWithTarget() passes it
        // over.
        target->setTag(target->tag() - 1);
        onItemTrigger();
    } else if (_item->TriggerType == kGestures) {
        playTriggerSpineAnimation();
    }
}

void ItemWidget::TouchEnd() {
    if (reactsToHolding())
        _timeline->play("aniRelease", Loop::No);
    onItemRelease(false);
}

// A placed item stays where it is and falls silent at once; any other goes home and keeps its
// sound until it arrives. The callback doesn't wait for the flight home.
void ItemWidget::onItemRelease(bool placed) {
    if (placed)
        stopHeldSound();
    else
        restoreItem();
    report(releaseCallback);
}

Widget* ItemWidget::getCollideTarget() const {
    // The range check covers -1 for no hit and an index left from a longer list, since
    // changeTargetWidget() swaps the targets without resetting it.
    return _collideIndex >= 0 && _collideIndex < std::ssize(_targets) ? _targets[_collideIndex] : nullptr;
}

int ItemWidget::checkCollidWithTarget() const {
    const std::string& block = _item->BlockName;
    Node* figure = _timeline ? _render : _host;
    const Node* probe = block.empty() ? nullptr : figure->search(block);
    if (!probe)
        probe = _host;

    for (int i = 0; i < std::ssize(_targets); ++i) {
        Node* target = _targets[i];
        // A target with a Panel_Block is tested by its own node of the item's BlockName, and
        // skipped if it has none; other targets are tested as a whole.
        const Node* area = !block.empty() && target->search("Panel_Block") ? target->search(block) : target;
        if (!area || target->tag() <= 0)
            continue;
        const Rect box = GTools::toWorldRect(area);
        if (_item->CollisionType == kBoxesOverlap ? box.intersects(GTools::toWorldRect(probe))
                                                  : box.contains(GTools::toWorldPoint(probe)))
            return i;
    }
    return -1;
}

void ItemWidget::playTriggerAnimation() {
    logDebug("triggerAnimation={}", _item->TriggerAnimation);
    if (!_item->TriggerAnimation) {
        onItemTrigger();
        onFinishTriggerAnimation();
        restoreItem();
        setEnabled(false);
        runAction(sequence(delay(kRestAfterTrigger), call([this] { setEnabled(true); })));
        return;
    }
    setEnabled(false);
    Vec2 destination = _host->toParentSpace(GTools::toWorldPoint(getCollideTarget()));
    if (getTargetWidget()->anchor() == Vec2{})
        destination += getTargetWidget()->size().center();
    _host->runAction(sequence(flyTo(destination), call([this] {
                                  stopHeldSound();
                                  onItemTrigger();
                                  _host->setVisible(false);
                                  onFinishTriggerAnimation();
                              })));
}

void ItemWidget::restoreItem() {
    if (!isUsable())
        return;
    showPicture(_image);
    // If the item is let go before aniTouch ends, the handler from TouchBegin() is still waiting,
    // and would start the dragging loop once aniRelease ends.
    if (reactsToHolding() && _item->TriggerType == kCountDown)
        _timeline->setEndHandler({});
    if (flyOut)
        setEnabled(false);
    else if (reactsToHolding())
        _timeline->play("aniRelease", Loop::No);

    const Vec2 destination = flyOut ? Vec2{-windowSize().width, _host->y()} : _defaultPosition;
    const auto arrive = [this, leaves = flyOut] {
        _host->setZOrder(_defaultZOrder);
        _host->setScale(_defaultScale);
        if (leaves)
            _host->setVisible(false);
        else
            _host->setPosition(_defaultPosition);
        stopHeldSound();
    };
    _host->stopAllActions();
    _host->runAction(
        sequence(moveTo(secondsTo(destination), destination), scaleTo(kScaleSeconds, _item->StandScale), call(arrive)));
}

// Speed is constant, so 500 points take 0.5 seconds.
float ItemWidget::secondsTo(Vec2 destination) const {
    return distance(_host->position(), destination) / kPointsPerSecond;
}

Action* ItemWidget::flyTo(Vec2 destination) const {
    const float seconds = secondsTo(destination);
    return together(moveTo(seconds, destination), scaleTo(seconds, getTargetWidget()->scaleX()));
}
