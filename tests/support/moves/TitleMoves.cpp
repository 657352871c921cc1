#include "support/moves/TitleMoves.h"

#include "GUI/HomeForm.h"
#include "GUI/NightScene.h"
#include "GUI/PopupForm.h"

namespace {

constexpr float kMoment = 0.25f;

} // namespace

bool playTitle(Child& child) {
    // A prize from the mini games may lie over the title.
    if (!Child::lookFor<HomeForm>() || Child::lookFor<PopupForm>())
        return false;
    child.tryTap("Panel_2");
    child.wait(kMoment);
    return true;
}

bool playNight(Child& child) {
    if (!Child::lookFor<NightSceneForm>())
        return false;
    child.wait(kMoment);
    return true;
}
