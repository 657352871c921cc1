/*
 * Shows a loading bar driven by time alone: an action moves a hidden marker along the bar's width,
 * and each frame the marker's position is turned into a percentage. The loading resources are held
 * from the constructor to the destructor.
 */
#include "GUI/ProgressForm.h"

#include "Entity/ResourceManager.h"

using namespace engine;

ProgressForm::ProgressForm(WINDOW_ID id, bool purgesTextures) : Form(id), _purgesTextures(purgesTextures) {
    ResourceManager::getInstance()->loadResourceByScene(RESOURCE_SCENE_LOADING);
}

ProgressForm::~ProgressForm() {
    ResourceManager::getInstance()->removeResourceByScene(RESOURCE_SCENE_LOADING, _purgesTextures);
}

Node* ProgressForm::createUI() {
    Panel* layout = loadRoot("ui/UI_Loading.csb", 1);
    fillWindow(layout->find("Img_Bg"));

    Node* frame = layout->find("Img_Bg_Loading");
    hideOwnPicture(frame);
    frame->setPosition(windowSize().at({0.5f, 0.3f}));

    Skeleton* show = makeSkeleton("skeleton/loading/loading");
    show->play("time_step_animation", Loop::Yes);
    show->setPosition(frame->scaledSize().at({0.5f, 3}));
    frame->addChild(show);

    _bar = layout->find<LoadingBar>("Loadbar_Loading");
    _bar->setPercent(0);
    _marker = layout->find("Img_Current_Percent");
    _marker->setX(0);
    _marker->setVisible(false);
    _marker->runAction(moveBy(kFillSeconds, {_bar->width(), 0}));
    timers().everyFrame("progress", [this] { loadResouceSchedule(); });
    return frame;
}

void ProgressForm::loadResouceSchedule() {
    // A marker at 150 on a bar 600 wide gives 25 percent. The check on the width avoids a division
    // by zero.
    if (_bar->width() > 0)
        _bar->setPercent(_marker->x() / _bar->width() * 100);
}
