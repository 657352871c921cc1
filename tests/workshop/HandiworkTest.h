/*
 * Gives the workshop tests a common way to set the doll's choices, open a step and play it with a
 * move function until a condition holds.
 */
#pragma once

#include "services/Player.h"
#include "support/GameTest.h"
#include "support/moves/HandiworkMoves.h"

/// A doll on its way through tailoring, sewing and stuffing.
class HandiworkTest : public GameTest {
protected:
    static constexpr const char* kNext = "Panel_GameMenu/Btn_Next";

    /// The game must have been entered.
    void show(WINDOW_ID step, int model = 1, int color = 1) {
        Player& order = *Player::getInstance();
        order.dollModelId = model;
        order.dollColorId = color;
        order.dollTextureId = 1;
        goTo(step);
    }

    void startAt(WINDOW_ID step) {
        enterGame();
        show(step);
    }

    void playUntil(bool (*move)(Child&), const std::function<bool()>& done) {
        // At most 200 moves are made, and none if done already holds. The ASSERT macros leave just
        // this helper, so the calling test runs on after a failure.
        for (int moves = 0; moves < 200 && !done(); ++moves)
            ASSERT_TRUE(move(child));
        ASSERT_TRUE(done());
    }

    void playUntilSeen(bool (*move)(Child&), const std::string& name) {
        playUntil(move, [&] { return Child::sees(name); });
    }

    void shoot(const std::string& name) { device.shoot("workshop-" + name); }
    static engine::Vec2 at(const std::string& name) { return Form::gameScene()->find(name)->worldPosition(); }
};
