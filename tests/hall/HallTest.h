/*
 * Takes a test from launch to a chosen moment in the hall, working the game through the simulated
 * device's taps and waits. The steps build on one another: startDay enters the game on a given
 * day, openShop goes on until customers are there, and hearWish with answerWish settles one
 * customer by index. No state is kept here, since the hall form and its customers are looked up at
 * each call, so these helpers need a hall that exists.
 */
#pragma once

#include "GUI/UIManager.h"
#include "GUI/hall/CustomNeedForm.h"
#include "GUI/hall/HallForm.h"
#include "GUI/hall/RoleArmature.h"
#include "services/Notifications.h"
#include "services/Player.h"
#include "support/GameTest.h"
#include "support/moves/HallMoves.h"

/// Brings a day in the hall to the point that a test is about.
class HallTest : public GameTest {
protected:
    static constexpr const char* kBoardButton = "Panel_Board_Down/Btn_Close";

    static HallForm& hall() { return *UIManager::findForm<HallForm>(WINDOW_ID_HALL); }
    static RoleArmature* customer(std::size_t index) { return hall().customers().at(index); }
    static int day() { return SaveManage::getIntSave(SAVE_ID_INT_GAME_DAYS); }

    /// The zone under each tip.
    static std::vector<std::string> tippedZones() {
        // Keeps the order of the tips. A tip with no widget beneath it gives an empty name, so the
        // list stays as long as the row of tips.
        std::vector<std::string> zones;
        for (const engine::Node* tip : hall().find("Panel_Tips")->children()) {
            const engine::Widget* zone = Child::widgetAt(tip->worldPosition());
            zones.push_back(zone ? zone->name() : "");
        }
        return zones;
    }

    void startDay(int number) {
        launch();
        // Saves are written after the launch and before the game is entered, so that the game is
        // entered on this day.
        SaveManage::setIntSave(SAVE_ID_INT_GAME_DAYS, number);
        enterGame();
    }

    void playUntil(const std::function<bool()>& done) {
        // Asks done first, so no move is made once the goal is reached, and again after a move, so
        // the wait can end in the same round.
        child.waitUntil([&] { return done() || (playHall(child) && done()); }, 60, "the day to get on");
    }

    void doChores() {
        playUntil([] { return hall().phase() == HALL_PHASE_PREPARE; });
    }

    void openShop(int dayNumber) {
        startDay(dayNumber);
        hall().initTestData();
        child.wait(1.5f);
        child.tap(kBoardButton);
        child.waitUntil([] { return !hall().customers().empty(); });
    }

    void waitForCustomer(std::size_t index) {
        // The size is tested first because customer() uses at(), which throws for an index beyond
        // the list.
        child.waitUntil([index] { return hall().customers().size() > index && customer(index)->isWaiting(); }, 45);
    }

    void hearWish(std::size_t index) {
        waitForCustomer(index);
        child.tapWhenReady(customer(index)->getBody());
        child.wait(0.5f);
    }

    void answerWish(const std::string& button) {
        child.tap("Panel_Center/" + button);
        child.waitUntil([] { return !shown<CustomNeedForm>(); });
    }

    void refuse(std::size_t index) {
        hearWish(index);
        answerWish("Btn_Exit");
    }

    /// Takes the job, and comes back as the till does.
    void serve(std::size_t index) {
        hearWish(index);
        answerWish("Btn_Ok");
        // A failed ASSERT leaves only this helper, not the calling test, and the job is then never
        // reported as finished.
        ASSERT_EQ(currentScreen(), WINDOW_ID_MODEL_SELECTED);
        child.wait(1);
        goTo(WINDOW_ID_HALL);
        engine::notifications().post(Notify::kFinishJob);
    }

    void leaveAndReturn() {
        goTo(WINDOW_ID_ACTOR_AVATAR);
        goTo(WINDOW_ID_HALL);
    }
};
