/*
 * Shows the doll in two panels, of which showPhotoPanel() keeps exactly one visible: the studio
 * with its list and camera, or the photo view. A tap on a backdrop changes the picture in both, so
 * the photo view is up to date before the camera is used. A tap on the camera swaps the panels,
 * waits, posts the capture notification and swaps back.
 */
#include "GUI/workshop/PictureForm.h"

#include "GUI/UIGuideForm.h"
#include "GUI/hall/DollRender.h"
#include "services/GTools.h"
#include "services/Notifications.h"
#include "services/Player.h"

using namespace engine;

namespace {

// Places in a backdrop's pictures.
constexpr size_t kStudioPicture = 1;
constexpr size_t kPhotoPicture = 2;

constexpr Vec2 kStudioDollPlace{0.5f, 0.58f};
constexpr Vec2 kPhotoDollPlace{0.5f, 0.53f};
constexpr int kCameraZ = 1;
constexpr float kPoseTime = 0.5f;
constexpr float kNextDelay = 1;
constexpr float kNextFromRight = 200;

} // namespace

bool PictureForm::init() {
    createUI();
    hideBanner();
    return true;
}

void PictureForm::onExit() {
    hideGuideHand();
    PickerForm::onExit();
}

void PictureForm::createUI() {
    loadRoot("ui/UI_Picture.csb");
    fillWindow(find("Img_Bg"));
    GTools::layoutRight(find("Panel_Tool"));
    showPhotoPanel(false);
    poseDoll("Panel_Doll_0", kPhotoDollPlace);
    poseDoll("Panel_Doll", kStudioDollPlace);

    _camera = find<Widget>("Img_Photo");
    _camera->setZOrder(kCameraZ);
    onTap(_camera, [this] { onCameraTapped(); });

    // The order counts: refresh() draws the list that initData() stores, and the hint reads the
    // position of the camera found above.
    initData();
    refresh();
    showGuide();
    offerNext(kNextDelay, kNextFromRight);
}

void PictureForm::initData() {
    _backdrops = find<ListView>("ListView_1");
    fillList(_backdrops, DECORATION_TYPE_PICTURE, [this](int place) { onBackdropTapped(place); });
}

void PictureForm::poseDoll(std::string_view panelName, Vec2 place) {
    Node* panel = find(panelName);
    GTools::autoLayoutNode(panel, AUTO_LAYOUT_CENTER_X);
    placeDoll(Player::getInstance()->getDollRender(), panel, place)->setBottomSdVisible(true);
}

void PictureForm::showPhotoPanel(bool shown) {
    find("Panel_Game")->setVisible(!shown);
    find("Panel_Game_0")->setVisible(shown);
}

void PictureForm::onBackdropTapped(int place) {
    const Item backdrop = decorationAt(DECORATION_TYPE_PICTURE, place);
    // An empty place or a refused pick leaves both pictures as they were.
    if (!backdrop || !pick(backdrop))
        return;
    find<Image>("Img_Scene")->setPicture(backdrop->picture(kStudioPicture));
    find<Image>("Img_Bg_0")->setPicture(backdrop->picture(kPhotoPicture));
}

void PictureForm::onCameraTapped() {
    cancelGuide();
    ButtonAction(_camera);
    showPhotoPanel(true);
    delayExecute(this, kPoseTime, [this] {
        // Posted half a second after the tap, while the photo view is still the visible panel.
        // Swapping these two calls would bring the studio back before the notification goes out.
        notifications().post(Notify::kCapturePhoto);
        showPhotoPanel(false);
    });
}

void PictureForm::onScheduleGuide(UIGuideForm& hand) {
    hand.showClick(_camera->worldPosition());
}
