#pragma once

#include "GUI/SimpleDialog.h"

/// The medal ceremony after a match that earned a star. The prize is drawn as the screen is built and left with Player;
/// the reward dialog behind the next arrow grants it.
class MedalGivingForm : public Form {
public:
    static MedalGivingForm* createInst() { return engine::make<MedalGivingForm>(); }

    MedalGivingForm() : Form(WINDOW_ID_MEDAL_GIVING) {}
    bool init() override;

    /// Draws the prize for Player's place: coins, or one of the match rewards that are still to be won.
    static void makeReward();
    /// Whether every match reward has been won.
    static bool checkUnlockAll();

private:
    void createUI();
    void createRoles();
    void showCelabration();
    static void onClickedOk();
    static void showResultLayer(SimpleDialogButtonEnum button);
};
