// The course of the day, from the preparation to the night.

#include "GUI/hall/HallForm.h"

#include "Entity/ItemList.h"
#include "GUI/NightScene.h"
#include "GUI/hall/RoleArmature.h"
#include "services/Player.h"

using namespace engine;

namespace {

/// A timer, not an action: coming back from the mini games enters the hall with its timers still set.
constexpr const char* kBoardTimer = "dayBoard";
constexpr const char* kNightTimer = "night";
constexpr float kDuskSeconds = 0.5f;
constexpr float kNightFadeSeconds = 1;

} // namespace

// Starts the chain of the morning: check-in, cleaning, preparation task and opening. Each step
// calls the next when it ends.
void HallForm::newDayPrepare() {
    playSound(RES_SOUND_ID_VOICE_NEW_DAY);
    Player& player = *Player::getInstance();
    player.reset();
    // A day that was left for the title takes its free match with it.
    player.freeMatchOffered = player.freeMatchDone = false;
    showCheckInLayer();
}

// Skips the morning and opens the shop with a new plan, no customers and no finished orders.
void HallForm::initTestData() {
    hideSlideGuide();
    hideWidgetItem(_cleaningPanel);
    prepareTasks.clear();
    _plan = DayPlan(DayPlan::today());
    _customers.clear();
    finishedCount = 0;
    dayPhase = HALL_PHASE_OPEN;
    showShopOpenAnimation();
}

// Picks the day up when the hall is entered again. Customers resume first, then the phase decides.
// In the preparation the opening board is due only if no task is left and no board is up;
// otherwise the hall waits for the player.
void HallForm::continueDay() {
    for (RoleArmature* customer : _customers)
        customer->resumeVisit();

    if (dayPhase == HALL_PHASE_OPEN)
        continueBusiness();
    else if (dayPhase == HALL_PHASE_PREPARE && prepareTasks.empty() && !_board)
        timers().once(kBoardTimer, kBeat, [this] { showShopOpenAnimation(); });
    else if (dayPhase == HALL_PHASE_CLOSE)
        continueClosing();
}

void HallForm::continueBusiness() {
    admitCustomers();
    cancelGuide();
    // The flag is cleared only after admitCustomers has read it. Cleared earlier, a met quota
    // would make that call offer the match again.
    if (std::exchange(Player::getInstance()->freeMatchDone, false)) {
        dayPhase = HALL_PHASE_CLOSE;
        removeTip(kMatchModule);
        timers().once(kBoardTimer, kBeat, [this] { showShopCloseAnimation(); });
    } else {
        delayExecute(this, kBeat, [this] { showGuide(); });
    }
}

// At most one task is set for the day. If the plan draws none, the list is not filled here and no
// tip is added.
void HallForm::showDailyWorkBeforeShopOpened() {
    dayPhase = HALL_PHASE_PREPARE;
    if (const Module* task = _plan.drawPrepareTask()) {
        prepareTasks = {task->ID};
        addTip(task->ID);
    }
    showRateAppDialog();
}

void HallForm::dropPrepareTask(int moduleId) {
    std::erase(prepareTasks, moduleId);
    removeTip(moduleId);
}

// Drops the toy task and opens the shop if that was the last one.
void HallForm::finishPreparedToy() {
    if (const Module* toys = ItemList::getInstance()->getModuleByWindowID(WINDOW_ID_TOY))
        dropPrepareTask(toys->ID);
    if (dayPhase != HALL_PHASE_PREPARE || !prepareTasks.empty())
        return;
    // Set before the board appears, so a second call within the beat stops at the check above.
    dayPhase = HALL_PHASE_OPEN;
    blockTouches(kBeat);
    timers().once(kBoardTimer, kBeat, [this] { showShopOpenAnimation(); });
}

void HallForm::showShopOpenAnimation() {
    showDayBoard("animation_open", kStars, [this] { openShop(); });
}

void HallForm::openShop() {
    dayPhase = HALL_PHASE_OPEN;
    _waiterDialog->setVisible(true);
    admitCustomers();
    playSound(RES_SOUND_ID_VOICE_SHOP_OPEN);
}

// The offered flag keeps denyJob from scheduling the match again after a later refusal.
void HallForm::showFreeMatch() {
    addTip(kMatchModule);
    Player::getInstance()->freeMatchOffered = true;
}

// The calendar turns before the board is shown, and isCalendarTurned records it so that
// continueClosing does not turn it twice.
void HallForm::showShopCloseAnimation() {
    stopAdmitting();
    DayPlan::turnCalendar();
    isCalendarTurned = true;
    showDayBoard("animation_close", "animation/effect_wancheng_star.plist", [this] { finishOneDay(); });
}

void HallForm::finishOneDay() {
    dayPhase = HALL_PHASE_CLOSE;
    timers().once(kNightTimer, kDuskSeconds, [] { stage().replaceScene(NightScene::scene(), kNightFadeSeconds); });
}

// Another screen clears the hall's timers: the beat before the closing board, or the dusk after it.
void HallForm::continueClosing() {
    if (_board || timers().isScheduled(kBoardTimer) || timers().isScheduled(kNightTimer))
        return;
    // With the calendar turned, the closing board has already been shown and only the night
    // remains. Otherwise the closing starts again from its board.
    if (isCalendarTurned)
        finishOneDay();
    else
        timers().once(kBoardTimer, kBeat, [this] { showShopCloseAnimation(); });
}
