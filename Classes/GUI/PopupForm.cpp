/*
 * Gives pop-ups their way onto the running scene and the opening and closing of their box. loadBox
 * notes the box's name, and closeBox later shrinks the box of that same name.
 */
#include "GUI/PopupForm.h"

#include "services/GTools.h"
#include "services/ZorvSDK.h"

using namespace engine;

void PopupForm::show() {
    if (Scene* scene = stage().runningScene())
        scene->addChild(this, kZOrder);
}

Node* PopupForm::openBox(const std::string& file, const std::string& boxName, float scale) {
    Node* box = loadBox(file, boxName);
    showFormAction(root(), boxName, scale);
    return box;
}

Node* PopupForm::loadBox(const std::string& file, const std::string& boxName) {
    _boxName = boxName;
    Node* box = loadRoot(file)->find(boxName);
    GTools::layoutCenter(box);
    return box;
}

void PopupForm::wireCloseButton(Node* box) {
    auto* button = box->find<Widget>("Btn_Close");
    onPressDelayed(button, kActDelay, [this] { closeForm(); });
    delayShowNode(button, kPopInDelay);
}

void PopupForm::closeBox(Callback then) {
    // Before a layout is loaded there is nothing to shrink, and `then` is not called either.
    if (root())
        closeFormAction(root(), true, _boxName, std::move(then));
}

void PopupForm::skip() {
    closeForm();
    // Not every pop-up answers to that.
    closeBox();
}

bool PopupForm::hasAdBeside() {
    auto* host = ZorvSDK::getInstance();
    return host->isNativeWithNgs() && host->haveNativeAd();
}
