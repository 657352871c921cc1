/*
 * Plays the three workshop screens one gesture per call, and stands back while a pop-up is in
 * front. Each move does the handiwork that is possible now; when there is none, it tries the next
 * arrow or waits for the game to catch up.
 */
#include "support/moves/HandiworkMoves.h"

#include "GUI/PopupForm.h"
#include "GUI/workshop/FillForm.h"
#include "GUI/workshop/SewingForm.h"
#include "GUI/workshop/TailorForm.h"
#include "support/moves/ScreensMoves.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kMoment = 0.25f;
constexpr float kPushLength = 160;
constexpr float kPushSpeed = 200;

template <class Screen>
Screen* inFront() {
    return Child::lookFor<PopupForm>() ? nullptr : Child::lookFor<Screen>();
}

void goOnOrWait(Child& child) {
    if (!playNextArrow(child))
        child.wait(kMoment);
}

void cutAlong(Child& child, const TailorForm::Pots& pots) {
    // All points are taken before the first touch, because the game runs on during the cut and its
    // pots may change.
    std::vector<Vec2> line;
    std::ranges::transform(pots, std::back_inserter(line), &Node::worldPosition);
    child.press(Child::look("Img_Tool_Item2")->worldPosition());
    for (const Vec2 point : line)
        child.moveTo(point);
    child.release();
}

} // namespace

bool playTailoring(Child& child) {
    const auto* table = inFront<TailorForm>();
    if (!table)
        return false;
    // Without a target there is nothing to mark or cut, and the move falls through to the arrow.
    if (const Node* target = table->targetPot()) {
        if (Child::canTouch(kScissorsGrip)) {
            cutAlong(child, table->cuttingPots());
            return true;
        }
        // The first of these tools that can be touched is the one dragged to the target.
        for (const char* tool : {"Panel_Tool/Panel_Item1", "Panel_Tool/Panel_Item2", kPencilGrip}) {
            if (Child::canTouch(tool)) {
                child.drag(tool, target->worldPosition());
                return true;
            }
        }
    }
    goOnOrWait(child);
    return true;
}

bool playSewing(Child& child) {
    if (!inFront<SewingForm>())
        return false;
    if (Child::canTouch("Panel_Line")) {
        child.drag("Panel_Line", "Panel_Collision");
    } else if (const Node* arrow = Child::look("Node_Arrow")) {
        const Vec2 start = arrow->worldPosition();
        // The end point lies 160 along the arrow's own y axis, so the push turns with the arrow:
        // one turned by a quarter is pushed sideways.
        child.drag(start, arrow->toWorld({0, kPushLength}), kPushSpeed);
    } else {
        goOnOrWait(child);
    }
    return true;
}

bool playStuffing(Child& child) {
    if (!inFront<FillForm>())
        return false;
    if (!child.tryTap("Img_MashinePart5"))
        goOnOrWait(child);
    return true;
}
