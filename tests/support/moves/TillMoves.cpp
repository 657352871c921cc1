/*
 * Works the till one drag at a time, choosing afresh from what can be touched at each call. Loose
 * money goes first, then the receipt, then the parcel; with nothing to drag, the call is just a
 * short wait.
 */
#include "support/moves/TillMoves.h"

#include "GUI/PopupForm.h"
#include "GUI/hall/CheckoutForm.h"

using namespace engine;

std::vector<Widget*> looseMoney() {
    std::vector<Widget*> money;
    for (Image* image : Child::lookForAll<Image>()) {
        if (image->name().starts_with("Img_Dot") && Child::canTouch(image))
            money.push_back(image);
    }
    return money;
}

// Tags count from 0 and compartments from 1, so tag 2 belongs in Panel_Box_3.
std::string compartmentOf(const Node* piece) {
    return fmt::format("Panel_Box_{}", piece->tag() + 1);
}

bool playTill(Child& child) {
    if (!Child::lookFor<CheckoutForm>() || Child::lookFor<PopupForm>())
        return false;
    if (const auto money = looseMoney(); !money.empty())
        child.drag(money.front(), compartmentOf(money.front()));
    else if (Child::canTouch("Img_Ticket"))
        child.drag("Img_Ticket", "Panel_Hero_Target2");
    else if (Child::canTouch("Panel_Package"))
        child.drag("Panel_Package", "Panel_Hero_Target2");
    child.wait(0.25f);
    return true;
}
