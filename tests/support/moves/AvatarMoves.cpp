/*
 * Takes one step per call from what is showing: opens the item board, or else taps an item and, if
 * that worked, leaves.
 */
#include "support/moves/AvatarMoves.h"

#include "GUI/hall/ActorAvatarForm.h"

bool playAvatarEditor(Child& child) {
    const auto* editor = Child::lookFor<ActorAvatarForm>();
    if (!editor)
        return false;
    if (!editor->isItemBoardOpen())
        child.tryTap("Img_Tools_Bg/Img_Item_1");
    else if (child.tryTap("Img_Item_Bg/Img_Item_1"))
        child.tryTap("Btn_Hall");
    child.wait(0.6f);
    return true;
}
