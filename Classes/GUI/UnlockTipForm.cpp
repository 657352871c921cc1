/*
 * Builds the notice from its layout and wires its one button, which squashes when touched and
 * closes the box when the touch ends.
 */
#include "GUI/UnlockTipForm.h"

using namespace engine;

bool UnlockTipForm::init() {
    createUI();
    return true;
}

void UnlockTipForm::createUI() {
    auto* close = openBox("ui/UI_UnlockTip.csb", "Img_Center")->find<Widget>("Btn_Close");
    close->setTouchHandler([this](Widget* button, TouchPhase phase) {
        if (phase == TouchPhase::Began)
            ButtonAction(button);
        else if (phase == TouchPhase::Ended)
            closeBox();
    });
}
