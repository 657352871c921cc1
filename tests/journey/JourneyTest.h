#pragma once

#include "journey/Ledger.h"
#include "support/GameTest.h"
#include "support/OrdinaryPlayer.h"

/// The whole game, the ordinary player, and a ledger that checks the purse after every step.
class JourneyTest : public GameTest {
protected:
    JourneyTest() {
        device.afterStep = [this](double) { ledger.watch(); };
    }

    /// Starts the game as someone finds it who has played before.
    void launchOn(int day, int purse = 0) {
        launch([=] {
            SaveManage::setBoolSave(SAVE_ID_BOOL_IS_FIRST_INSTALL, true);
            SaveManage::setIntSave(SAVE_ID_INT_GAME_DAYS, day);
            SaveManage::setIntSave(SAVE_ID_INT_COIN, purse);
        });
    }

    bool playUntilAt(const std::string& place) {
        return player.playUntil([&] { return OrdinaryPlayer::whereabouts() == place; });
    }

    static int today() { return SaveManage::getIntSave(SAVE_ID_INT_GAME_DAYS); }

    OrdinaryPlayer player{child};
    Ledger ledger;
};
