/*
 * Handles what can lie over or between screens: loading, shared pop-ups and the next arrow. Test
 * loops try these moves beside those of the single screens, and a false answer lets the next move
 * have its turn.
 */
#include "support/moves/ScreensMoves.h"

#include "GUI/NavMenuForm.h"
#include "GUI/ProgressForm.h"

using namespace engine;

namespace {

constexpr float kMoment = 0.25f;

/// In the order of preference; none for a pop-up that is not a shared one.
std::vector<std::string> waysOutOf(WINDOW_ID popup) {
    switch (popup) {
    case WINDOW_ID_ALERT_DIALOG:
    case WINDOW_ID_SIMPLE_DIALOG: return {"Btn_No", "Btn_OK", "Btn_Continue", "Btn_Close"};
    case WINDOW_ID_UNLOCK_ITEM:
    case WINDOW_ID_UNLOCK_TIP:
    case WINDOW_ID_VIDEO_REWARD:
    case WINDOW_ID_WELLDONE: return {"Btn_Close"};
    case WINDOW_ID_BUY_SUCCESS: return {"Panel_Dismiss"};
    case WINDOW_ID_VIDEO_GET_GIFT: return {"Block_1"};
    default: return {};
    }
}

} // namespace

bool playLoading(Child& child) {
    if (!stage().isChanging() && !Child::lookFor<ProgressForm>())
        return false;
    child.wait(kMoment);
    return true;
}

bool playPopups(Child& child) {
    // No pop-up and one without listed buttons both give an empty list, and so false. Otherwise
    // the answer is true even if no button could be tapped yet.
    const auto* popup = Child::lookFor<PopupForm>();
    const auto buttons = waysOutOf(popup ? popup->getWindowID() : WINDOW_ID_NONE);
    if (buttons.empty())
        return false;
    for (const std::string& button : buttons) {
        if (child.tryTap(button))
            break;
    }
    child.wait(kMoment);
    return true;
}

bool playNextArrow(Child& child) {
    if (!child.tryTap("Panel_GameMenu/Btn_Next"))
        return false;
    // Waits out the tap guard as well.
    child.wait(Form::kTapGuard + kMoment);
    return true;
}
