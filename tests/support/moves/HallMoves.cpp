/*
 * Plays the hall by trying its jobs in a fixed order and stopping at the first that can be done,
 * so a call does at most one. Customers come last, once there is nothing to clock in, clean, close
 * or follow. The wish that a customer may bring has its own move.
 */
#include "support/moves/HallMoves.h"

#include "GUI/hall/CustomNeedForm.h"
#include "GUI/hall/HallForm.h"
#include "GUI/hall/RoleArmature.h"

using namespace engine;

namespace {

constexpr float kGlance = 0.25f;

bool clockIn(Child& child) {
    if (!Child::canTouch("Img_CheckIn_Page"))
        return false;
    child.drag("Img_CheckIn_Page", "Img_CheckIn");
    return true;
}

bool clean(Child& child) {
    for (const auto& [tool, floor] : {std::pair{"Img_Mop", "Panel_Dirty"}, {"Img_Cleaner", "Panel_Water"}}) {
        const Node* dirt = Child::look(floor);
        if (!dirt || !Child::canTouch(tool))
            continue;
        // The pieces are noted before the tool is pressed, since sweeping can remove them and
        // change the list of children. One that has gone by its turn is skipped.
        const std::vector<Spot> pieces(dirt->children().begin(), dirt->children().end());
        child.press(tool);
        for (const Spot& piece : pieces) {
            if (piece.node())
                child.moveTo(piece);
        }
        child.release();
        return true;
    }
    return false;
}

bool followTip(Child& child) {
    const Node* tips = Child::look("Panel_Tips");
    if (!tips || tips->children().empty())
        return false;
    const Vec2 tip = tips->children().front()->worldPosition();
    // Taps only if the topmost widget at the tip is one of the touch zones; otherwise the tap
    // would land on whatever covers it.
    const Widget* zone = Child::widgetAt(tip);
    if (!zone || zone->parent()->name() != "Panel_Touch")
        return false;
    child.tap(tip);
    return true;
}

bool greetCustomer(Child& child, const HallForm& hall) {
    for (const RoleArmature* customer : hall.customers()) {
        // A waiting customer who cannot be tapped does not hold up the others.
        if (customer->isWaiting() && child.tryTap(customer->getBody()))
            return true;
    }
    return false;
}

} // namespace

bool playHall(Child& child) {
    const auto* hall = Child::lookFor<HallForm>();
    if (!hall || Child::lookFor<PopupForm>())
        return false;
    if (!clockIn(child) && !clean(child) && !child.tryTap("Panel_Board_Down/Btn_Close") && !followTip(child))
        greetCustomer(child, *hall);
    child.wait(kGlance);
    return true;
}

bool playWish(Child& child) {
    if (!Child::lookFor<CustomNeedForm>())
        return false;
    child.tryTap("Panel_Center/Btn_Ok");
    child.wait(kGlance);
    return true;
}
