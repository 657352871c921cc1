// An animated item settles on its first target, and each tap or stroke is a hit until the target takes no more.

#include "Entity/Item.h"
#include "GUI/Item/ItemWidget.h"
#include "GUI/toys/CTouchManager.h"
#include "services/GTools.h"

using namespace engine;

namespace {

constexpr const char* kWaitingClip = "aniTriggerStand";
constexpr float kRetargetDelay = 0.5f;

} // namespace

// The new target replaces the whole list, so getTargetWidget() yields it when the item sets off
// half a second later.
void ItemWidget::changeTargetWidget(Widget* target) {
    _targets = {target};
    runAction(sequence(delay(kRetargetDelay), call([this] { playTriggerSpineAnimation(); })));
}

void ItemWidget::playTriggerSpineAnimation() {
    if (!_timeline || !getTargetWidget())
        return;
    setEnabled(false);
    const Vec2 destination = _host->toParentSpace(GTools::toWorldPoint(getTargetWidget()));
    _host->runAction(sequence(flyTo(destination), call([this] { awaitGestures(); })));
}

// Runs once the item has landed. Touches are listened for at once, but doGesture() turns them down
// until aniTrigger has played.
void ItemWidget::awaitGestures() {
    logDebug("Action_TriggerStand={}", kWaitingClip);
    _timeline->play("aniTrigger", Loop::No);
    _touchManager->addTouchCallback();
    showGestureTips();
    _timeline->setEndHandler([this] {
        _timeline->setEndHandler({});
        showGestureTips();
    });
}

void ItemWidget::gestureClickCallBack(int code) {
    logDebug("ClickCallBack ,nInputKind={}", code);
    if (!finished && _item->GestureID == kTaps)
        doGesture();
}

/// Any stroke counts, recognised or not.
void ItemWidget::gestureCallBack(int code) {
    logDebug("GestureCallBack : path ={}", code);
    if (_item->GestureID == kStrokes || _item->GestureID == kOtherStrokes)
        doGesture();
}

void ItemWidget::doGesture() {
    if (_timeline->isPlaying() || !getTargetWidget())
        return;
    // The tag drops only when the clip reports OnHit, so a tag of 1 here means that this hit is
    // the last. With a tag of 3 the third hit sets finished, and gestureClickCallBack() refuses
    // further taps.
    finished = finished || getTargetWidget()->tag() <= 1;
    hideGestureTips();
    _timeline->play("aniHit", Loop::No);
    _timeline->setEventHandler([this](const std::string& event) {
        logDebug("hit event {}", event);
        if (Widget* target = getTargetWidget(); target && event == "OnHit") {
            target->setTag(target->tag() - 1);
            onItemHit();
        }
    });
    _timeline->setEndHandler([this] { finishHit(); });
    onItemHitBegan();
}

void ItemWidget::finishHit() {
    // Both handlers go before the waiting clip starts; otherwise its end would call finishHit()
    // again.
    _timeline->setEventHandler({});
    _timeline->setEndHandler({});
    onItemHitEnd();
    logDebug("hit ended");
    _timeline->play(kWaitingClip, Loop::No);
    // A target that still takes hits keeps the touch callback and gets the tips back. Otherwise
    // the callback that awaitGestures() added is taken away, and the item goes home only if
    // autoRestore is set.
    if (const Widget* target = getTargetWidget(); target && target->tag() > 0)
        return showGestureTips();

    hideGestureTips();
    _touchManager->removeTouchCallback();
    onFinishTriggerAnimation();
    if (autoRestore)
        restoreItem();
}
