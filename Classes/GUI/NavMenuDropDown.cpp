/*
 * Opens and closes the hall's drop-down by moving and fading its items. Either way the new state
 * is recorded first, and then each item gets its own flight. restoreDefualtStatus() closes the
 * menu without a flight, for a change of mode. createDropDown() has to run before the rest, since
 * it looks up the widgets they use.
 */
#include "GUI/NavMenuForm.h"
#include "services/SoundManage.h"

using namespace engine;

namespace {

constexpr float kSpacing = 110;
constexpr float kFlightSeconds = 0.5f;
// Longer than the flight, so the toggle buttons can't turn the items round before they have
// landed.
constexpr float kBusySeconds = 1;

} // namespace

void NavMenuForm::createDropDown() {
    _hallPanel = find<Widget>("Panel_HallMenu");
    _openButton = topButton("Btn_Open");
    _closeButton = topButton("Btn_Close");
    _homeItem = topButton("Btn_Home");
    _soundOnItem = topButton("Btn_SoundOn");
    _soundOffItem = topButton("Btn_SoundOff");
    _captureItem = topButton("Btn_Capture");

    const auto toggle = [this] {
        if (isDropDownBusy)
            return;
        if (dropDownState == DropDown::Closed)
            showMenu();
        else
            hideMenu();
    };
    onPress(_openButton, toggle);
    onPress(_closeButton, toggle);
    onPressSoon(_homeItem, kTapGuard, [this] { goBackFrom(); });
    // Each sound item shows the present state, so a press on it asks for the opposite.
    onPressSoon(_soundOnItem, kTapGuard, [this] { switchSound(false); });
    onPressSoon(_soundOffItem, kTapGuard, [this] { switchSound(true); });
    onPressSoon(_captureItem, kTapGuard, [this] { showCaptureForm(); });
    restoreDefualtStatus();
}

// A touch anywhere else closes the drop-down, and goes on to the screen.
bool NavMenuForm::onTouchBegan(const Touch&) {
    if (dropDownState == DropDown::Open)
        hideMenu();
    return false;
}

void NavMenuForm::showMenu() {
    startMovingDropDown(DropDown::Open);
    const Vec2 corner = _openButton->position();
    const bool soundOn = SoundManage::getInstance()->isSoundOn();
    menuItemMoveTo(_homeItem, corner + Vec2{kSpacing, 0}, false, true, true);
    // Both sound items go to the same spot, 110 below the open button, and only the one that
    // matches the setting fades in.
    menuItemMoveTo(_soundOnItem, corner - Vec2{0, kSpacing}, false, soundOn, true);
    menuItemMoveTo(_soundOffItem, corner - Vec2{0, kSpacing}, false, !soundOn, true);
    menuItemMoveTo(_captureItem, corner - Vec2{0, 2 * kSpacing}, true, true, true);
}

void NavMenuForm::hideMenu() {
    startMovingDropDown(DropDown::Closed);
    // An item that is unseen, such as the other sound item, starts transparent; opaque, it would
    // flash up on its way back.
    for (Widget* item : {_homeItem, _soundOnItem, _soundOffItem})
        menuItemMoveTo(item, _openButton->position(), item->isVisible() && item->opacity() > 0, false, false);
    menuItemMoveTo(_captureItem, _captureItem->position(), true, false, false);
}

// An item takes no touches in flight, where a press would strand it half way and half seen.
void NavMenuForm::menuItemMoveTo(Widget* item, Vec2 target, bool startOpaque, bool fadeIn, bool elasticOut) {
    item->stopAllActions();
    item->setTouchEnabled(false);
    // Even an item on its way out has to be visible for its fade to be seen; the last step of the
    // flight hides it.
    item->setVisible(true);
    item->setOpacity(startOpaque ? 255 : 0);
    Action* flight = together(
        fadeIn ? engine::fadeIn(kFlightSeconds) : fadeOut(kFlightSeconds),
        eased(elasticOut ? Easing::ElasticOut : Easing::ElasticIn, moveTo(kFlightSeconds, target)), genSquashAction());
    item->runAction(sequence(flight, call([item, fadeIn] {
                                 item->setVisible(fadeIn);
                                 item->setTouchEnabled(true);
                             })));
}

void NavMenuForm::restoreDefualtStatus() {
    setDropDownState(DropDown::Closed);
    for (Widget* item : {_homeItem, _soundOnItem, _soundOffItem, _captureItem}) {
        item->stopAllActions();
        // A flight cut short may leave the squash half done.
        item->setScale(1);
        item->setVisible(false);
        restoreWidgetPosition(item, 0);
    }
}

void NavMenuForm::setDropDownState(DropDown state) {
    const bool open = state == DropDown::Open;
    dropDownState = state;
    _openButton->setVisible(!open);
    _closeButton->setVisible(open);
    // The items fall where the mini-game button stands.
    find("Panel_Slot")->setVisible(!open);
}

void NavMenuForm::startMovingDropDown(DropDown state) {
    setDropDownState(state);
    isDropDownBusy = true;
    delayExecute(this, kBusySeconds, [this] { isDropDownBusy = false; });
}

void NavMenuForm::switchSound(bool on) {
    auto* sound = SoundManage::getInstance();
    sound->setDefaultScene(SoundManage::kSceneGame);
    sound->setSoundOn(on);
    // The press acts after a delay, in which the menu may have closed. Its items are then left
    // alone, as showMenu() reads the setting afresh.
    if (dropDownState == DropDown::Closed)
        return;
    // The item swapped in was flown out at opacity 0, so making it visible isn't enough.
    _soundOnItem->setVisible(on);
    _soundOffItem->setVisible(!on);
    (on ? _soundOnItem : _soundOffItem)->setOpacity(255);
}
