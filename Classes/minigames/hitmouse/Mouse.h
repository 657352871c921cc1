#pragma once

#include "Engine.h"

enum MOUSE { MOUSE_SLOW, MOUSE_ZIGZAG, MOUSE_FAST };
enum MOUSESTATE { MOUSESTATE_RUN, MOUSESTATE_HIT };

/// All that depends on a mouse's kind.
struct MouseData {
    int runMovement;
    int dieMovement;
    /// To cross the field.
    float runSeconds;
    int points;
    int secondsLost;
    const char* penaltyFrame;
};

/// A mouse on its way to the cheese.
class Mouse : public engine::Armature {
public:
    /// Null when the armature is not registered.
    static Mouse* create(const std::string& armature, MOUSE kind) { return engine::make<Mouse>(armature, kind); }
    Mouse(const std::string& armature, MOUSE kind) : Armature(armature), mouse(kind) {}

    MOUSE getMouse() const { return mouse; }
    void setMouse(MOUSE kind) { mouse = kind; }
    MOUSESTATE getState() const { return state; }
    void setState(MOUSESTATE newState) { state = newState; }
    const MouseData& data() const;

    void playRunAnimation() { playMovement(data().runMovement); }
    void playDieAnimation(std::function<void()> onComplete);
    /// Where the hammer can hit it, in its parent's space.
    engine::Rect collisionRect() const;

private:
    MOUSE mouse;
    MOUSESTATE state = MOUSESTATE_RUN;
};
