#pragma once

#include "Engine.h"

enum BOXSTATE { BOXSTATE_CAT, BOXSTATE_EMPTY };

/// A gift box that may have the cat in it.
class Box : public engine::Armature {
public:
    /// Null when the armature is not registered.
    static Box* create(const std::string& armature, BOXSTATE state) { return engine::make<Box>(armature, state); }
    Box(const std::string& armature, BOXSTATE content) : Armature(armature), state(content) {}

    BOXSTATE getState() const { return state; }
    void setState(BOXSTATE content) { state = content; }
    /// The slot that it stands on or is moving to.
    int getTarget() const { return target; }
    void setTarget(int slot) { target = slot; }
    bool getSelected() const { return selected; }
    void setSelected(bool tapped) { selected = tapped; }

    /// Shows what is inside, and shuts again.
    void playInitAnimation();
    /// Both open it for good, after so many seconds.
    void playOpenAnimation(float seconds);
    void playOpenWrongAnimation(float seconds);

    /// In its parent's space.
    engine::Rect collisionRect() const { return engine::Rect::around(position(), size()); }

private:
    void playAfter(float seconds, int movement);

    BOXSTATE state;
    int target = 0;
    bool selected = false;
};
