#pragma once

#include "GUI/Form.h"
#include "GUI/hall/DayPlan.h"

#include <vector>

class AvatarRender;
class RewardShowRender;
class RoleArmature;

enum HALL_PHASE : int {
    HALL_PHASE_NONE, ///< Clocking in and cleaning.
    HALL_PHASE_PREPARE,
    HALL_PHASE_OPEN,
    HALL_PHASE_CLOSE,
};

/// The shop hall, and the business day that is played in it: clocking in, a chore, one task of preparation, the
/// customers, the free match and closing time. A hall lives for one day. Leaving it for another screen stops all its
/// actions and timers, so each entry starts again what the day is waiting for.
///
/// HallForm.cpp and HallFormBoards.cpp build what is seen; the Chores, Day and Customers files play the day.
class HallForm : public Form {
public:
    HallForm();

    /// Begins to decode the largest of the hall's pictures, for a screen that is shown before it.
    static void preparePictures();
    static constexpr const char* kClockSkeleton = "skeleton/checkin/daka";

    void onEnter() override;
    void onEnterTransitionDidFinish() override { delayShowWaiterDialog(); }

    HALL_PHASE phase() const { return dayPhase; }
    /// Everyone who has come today, in that order, also those who have left.
    const std::vector<RoleArmature*>& customers() const { return _customers; }
    /// How many have been served or refused.
    int customersFinished() const { return finishedCount; }
    int GetMaxTaskPerDay() const { return _plan.quota(); }
    bool checkFinishClean() const { return nextDirt() == nullptr; }

    /// Skips the morning, to the board that opens the shop.
    void initTestData();
    /// Shows what the current customer has come for, and asks whether to go there.
    void showEnterModuleDialog();

    // No zone has a lock, a job needs no setting up, and the chores and the door start by themselves.
    static void refreshLock() {}
    static void enterJob() {}
    static void doCleanWorkBeforeOpen() {}
    static void playStoreDoorAnimation() {}
    static int findTargetIDInPlayerList(int /*id*/) { return 0; }

private:
    /// The rows of config/Module.json that have a zone. A tip is tagged with its module.
    enum ModuleId : int { kAvatarModule = 1, kMatchModule = 3, kShowcaseModule = 4, kToyModule = 5 };
    enum CleaningKind : int { kLitter, kWater };

    /// Between one thing that happens by itself and the next.
    static constexpr float kBeat = 1;
    static constexpr int kOverlayZ = 20;
    static constexpr const char* kStars = "particle/effect_wancheng_star.plist";

    // The room
    void createUI();
    void createFurniture();
    void createShopkeeper();
    void createZones();
    /// Stars burst at `burstAt`, or else at the zone itself.
    void wireZone(engine::Widget* zone, WINDOW_ID window, engine::Widget* burstAt, Callback feedback = {});
    void onTouchModuleCallback(int windowId);
    void addTip(int moduleId);
    void removeTip(int moduleId);
    void delayShowWaiterDialog();
    void swingDoor(const char* clip);
    void openDoorNotify() { swingDoor("aniOpenDoor"); }
    void closeDoorNotify() { swingDoor("aniCloseDoor"); }
    void refreshRewardShow();

    // Boards, one at a time. Each is a box named Img_Center on a dimmed window.
    engine::Node* showBoard(const std::string& file);
    void closeBoard(Callback then);
    void removeBoard();

    // The chores
    void showCheckInLayer();
    void closeCheckInLayer();
    void stampCard(engine::Widget* card, engine::Skeleton* clock);
    void createTools();
    void showShopCleaningMode();
    std::vector<engine::Widget*> scatterDirt(std::string_view panelName, std::string_view prefix);
    void onTouchCleanerCallback(engine::Widget* tool, engine::TouchPhase phase) { dragTool(tool, phase, kLitter); }
    void onTouchMopCallback(engine::Widget* tool, engine::TouchPhase phase) { dragTool(tool, phase, kWater); }
    void dragTool(engine::Widget* tool, engine::TouchPhase phase, CleaningKind kind);
    void cleanUnder(engine::Widget* tool, CleaningKind kind);
    engine::Widget* toolFor(CleaningKind kind) const;
    const std::vector<engine::Widget*>& dirtOf(CleaningKind kind) const;
    engine::Widget* nextDirt() const;
    void showCleaningGuide();
    static void hideSlideGuide() { hideGuideHand(); }
    void hideShopCleaningMode();

    // The day
    void newDayPrepare();
    void continueDay();
    void continueBusiness();
    void showDailyWorkBeforeShopOpened();
    /// Only enters the hall anew.
    static void showRateAppDialog() { showWinForm(WINDOW_ID_HALL); }
    void dropPrepareTask(int moduleId);
    void finishPreparedToy();
    void showDayBoard(const std::string& signClip, const char* particles, Callback onClosed);
    void showShopOpenAnimation();
    void openShop();
    void showFreeMatch();
    void showShopCloseAnimation();
    void finishOneDay();
    /// Takes the way to the night up again where leaving the hall cut it short.
    void continueClosing();

    // The customers
    void admitCustomers();
    void stopAdmitting();
    void createHeros();
    void onTouchHeroCallback(RoleArmature* customer);
    void showEnterCakeModeSelect();
    void onWishAnswered(int answer);
    bool isHearingWish();
    void denyJob();
    void finishJob();
    /// Counts the order and clears it. Gives the customer who is to be sent home, if there is one.
    RoleArmature* finishOrder();
    bool isQuotaFinished() const { return finishedCount >= GetMaxTaskPerDay(); }
    void showGuide();
    void cancelGuide();
    void onScheduleGuide(UIGuideForm& hand) override;

    engine::Widget* _gamePanel = nullptr;
    engine::Widget* _tipsPanel = nullptr;
    engine::Widget* _popPanel = nullptr;
    engine::Widget* _cleaningPanel = nullptr;
    engine::Node* _board = nullptr;
    engine::Widget* _waiterDialog = nullptr;
    std::vector<engine::Widget*> _zones;
    AvatarRender* _avatar = nullptr;
    RewardShowRender* _shelf = nullptr;

    DayPlan _plan{DayPlan::today()};
    HALL_PHASE dayPhase = HALL_PHASE_NONE;
    CleaningKind cleaningKind = kLitter;
    std::vector<engine::Widget*> litterItems;
    std::vector<engine::Widget*> puddleItems;
    std::vector<int> prepareTasks;
    std::vector<RoleArmature*> _customers;
    int finishedCount = 0;
    bool guideShowing = false;
    bool isCalendarTurned = false;
};
