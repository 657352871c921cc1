/*
 * Moves the selected list and shows with two arrows whether it goes on above or below. Opening the
 * form or choosing a tab calls listScroll, whose frame timer slides the list up from its bottom;
 * scroll events from the list switch the arrows. The slide and the held arrow have timers of their
 * own names, so ending one leaves the other alone.
 */
#include "GUI/hall/RewardShowForm.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr auto kSlideTimer = "slide";
constexpr auto kArrowTimer = "arrow";

constexpr int kBottomPercent = 100;
// Both a frame.
constexpr int kSlidePercent = 3;
constexpr float kArrowPoints = 4;

} // namespace

/// The arrows' touch stays off: they only tell which way the list goes on.
void RewardShowForm::createArrows() {
    _pBtnUp = find<Widget>("Btn_1");
    _pBtnUp->setTouchHandler([this](Widget*, TouchPhase phase) { btnUpCallBack(phase); });
    _pBtnUp->setTouchEnabled(false);
    _pBtnDown = find<Widget>("Btn_2");
    _pBtnDown->setTouchHandler([this](Widget*, TouchPhase phase) { btnDownCallBack(phase); });
    _pBtnDown->setTouchEnabled(false);
}

/// Slides the list from its bottom to its top, to show that there is more than fits.
void RewardShowForm::listScroll() {
    _iListPercent = kBottomPercent;
    _vListViews[_iSelType]->jumpToPercent(kBottomPercent);
    // Sets the arrows for the top, where the slide will end: up hidden, down shown.
    onTouchScrollCallBack(ScrollEvent::BouncedAtTop);
    timers().everyFrame(kSlideTimer, [this] { scrollListPercent(); });
}

void RewardShowForm::scrollListPercent() {
    // From 100 in steps of 3 this reaches 1 after 33 frames; max turns the next step into 0, the
    // value that stops the timer below.
    _iListPercent = std::max(_iListPercent - kSlidePercent, 0);
    _vListViews[_iSelType]->jumpToPercent(static_cast<float>(_iListPercent));
    if (_iListPercent == 0)
        timers().cancel(kSlideTimer);
}

void RewardShowForm::onTouchScrollCallBack(ScrollEvent event) {
    _pBtnUp->setVisible(event != ScrollEvent::BouncedAtTop);
    _pBtnDown->setVisible(event != ScrollEvent::BouncedAtBottom);
}

void RewardShowForm::btnUpCallBack(TouchPhase phase) {
    scrollWhileHeld(phase, [this] { scrollListViewUp(); });
}

void RewardShowForm::btnDownCallBack(TouchPhase phase) {
    scrollWhileHeld(phase, [this] { scrollListViewDown(); });
}

// Repeats the step from the start of a touch until a phase other than Moved follows, so a
// cancelled touch stops it too.
void RewardShowForm::scrollWhileHeld(TouchPhase phase, Callback step) {
    if (phase == TouchPhase::Began) {
        playSound(RES_SOUND_ID_BUTTON);
        timers().everyFrame(kArrowTimer, std::move(step));
    } else if (phase != TouchPhase::Moved) {
        timers().cancel(kArrowTimer);
    }
}

void RewardShowForm::scrollListViewUp() {
    scrollListBy(-kArrowPoints);
}

void RewardShowForm::scrollListViewDown() {
    scrollListBy(kArrowPoints);
}

void RewardShowForm::scrollListBy(float points) {
    ListView* list = _vListViews[_iSelType];
    // A list that fits has no range, and dividing by it must be avoided. With a range of 400 and
    // an offset of 398, adding 4 is clamped to 400 and gives 100 percent.
    if (const float range = list->scrollRange(); range > 0)
        list->jumpToPercent(std::clamp(list->scrollOffset() + points, 0.f, range) / range * kBottomPercent);
}
