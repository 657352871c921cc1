/*
 * Paints the chosen screen into a picture once and serves saving, sharing and mailing from it. A
 * button sets or clears the pending flags and asks for the file; one timer job then writes it, or
 * reuses the kept one, and `handToHost` reads the flags to decide what becomes of it. With no flag
 * set, the request counts as a plain save.
 */
#include "GUI/workshop/PhotoForm.h"

#include "Entity/Message.h"
#include "GUI/AlertDialog.h"
#include "GUI/UIManager.h"
#include "services/GTools.h"
#include "services/ZorvSDK.h"

#include <filesystem>

using namespace engine;

namespace {

constexpr const char* kSaveTimer = "save";
constexpr float kHideAdDelay = 0.5f;
/// From the right edge to the logo's middle, in logo widths.
constexpr float kLogoInset = 0.8f;
constexpr int kFrameZ = 2;

void hideNativeAd() {
    ZorvSDK::getInstance()->hideNativeAd();
}

/// The host names a place below the writable folder, or one of its own in full.
std::optional<std::string> placeOf(const std::string& name) {
    // A full path is used as it is. Any other name goes through `prepareWritable`, which may yield
    // nothing, and then the saving fails.
    if (std::filesystem::path(name).is_absolute())
        return name;
    return files().prepareWritable(name);
}

} // namespace

void PhotoForm::onEnter() {
    PopupForm::onEnter();
    // Entering again keeps the picture that was taken first.
    if (!root())
        createUI();
    delayExecute(this, kHideAdDelay, hideNativeAd);
}

void PhotoForm::createUI() {
    playSound(RES_SOUND_ID_PHOTO);
    // Has to come before `framePhoto`, which measures the photo to size the box.
    takePhoto();
    framePhoto(openBox("ui/UI_Capture.csb", "Img_Capture"));
    createButtons();
    hideNativeAd();
}

void PhotoForm::takePhoto() {
    _photo = make<RenderTarget>(static_cast<int>(width()), static_cast<int>(height()));
    // Without that screen the picture stays unpainted, but it exists, so the framing still works.
    Form* screen = UIManager::findForm(_subject);
    if (!screen)
        return;
    auto* logo = make<Sprite>(GTools::localized("imgs/common/ui_common_logo.png"));
    logo->setPosition({width() - kLogoInset * logo->width(), logo->height()});
    _photo->paint(*screen);
    // Painted second, so that it lies over the screen.
    _photo->paint(*logo);
}

void PhotoForm::framePhoto(Node* box) {
    // The box takes the window's proportions, so that the photo is not distorted.
    const float scale = box->height() / _photo->height();
    // Example: a box of 600 by 400 and a photo of 1000 by 500 give a scale of 0.8 and a width of
    // 800, so the growth is 200. It is negative when the photo is narrower than the box.
    const float growth = scale * _photo->width() - box->width();
    Node* frame = find("ImgFrame");
    for (Node* node : {box, frame})
        node->setSize({node->width() + growth, node->height()});
    for (Node* centred : {frame, find("Panel_Buttons")})
        centred->setX(box->width() / 2);
    Node* close = find("Btn_Close");
    // Moves by the whole growth to keep its distance from the right edge, while the centred nodes
    // are placed anew.
    close->setX(close->x() + growth);

    frame->setZOrder(kFrameZ);
    _photo->setPosition({box->width() / 2, box->height() / 2});
    _photo->setScale(scale);
    box->addChild(_photo);
}

void PhotoForm::createButtons() {
    find<Widget>("Btn_Close")->setClickHandler([this](Widget*) {
        playSound(RES_SOUND_ID_POPUP_CLOSE);
        closeForm();
    });
    onTap(localize(find<Image>("Btn_Share")), [this] {
        _sharePending = true;
        saveCapturePicture();
    });
    onTap(localize(find<Image>("Btn_Email")), [this] {
        _emailPending = true;
        saveCapturePicture();
    });
    onTap(localize(find<Image>("Btn_Photos")), [this] { onSaveTapped(); });
}

void PhotoForm::onSaveTapped() {
    // Clears the flags so that `handToHost` takes this request for a save.
    _sharePending = _emailPending = false;
    if (!_saved) {
        saveCapturePicture();
        return;
    }
    tell(MESSAGE_ID_PHOTO_SAVED);
}

void PhotoForm::tell(MESSAGE_ID message) {
    AlertDialog* dialog = AlertDialog::createDialog(message, false);
    dialog->setIsAutoHideBanner(true);
    dialog->show();
}

void PhotoForm::saveCapturePicture() {
    // The waiting job reads the flags when it runs, so a tap made in the meantime needs no job of
    // its own.
    if (timers().isScheduled(kSaveTimer))
        return;
    if (!_kept.empty())
        timers().once(kSaveTimer, 0, [this] { handToHost(_kept); });
    else
        timers().once(kSaveTimer, 0,
                      [this, name = ZorvSDK::getInstance()->getCaptureImgPath()] { finishSaving(name); });
}

void PhotoForm::finishSaving(const std::string& name) {
    const std::optional<std::string> path = placeOf(name);
    if (path && _photo->read().saveJpeg(*path)) {
        // The path is remembered only if the host reports success; otherwise the next request
        // writes the file again.
        if (ZorvSDK::getInstance()->flushCapturePicture(*path))
            _kept = *path;
        handToHost(*path);
        return;
    }
    logError("The photo could not be written to \"{}\"", name);
    // A failed request is dropped, or it would be carried out with the next file that succeeds.
    _sharePending = _emailPending = false;
    tell(MESSAGE_ID_PHOTO_NOT_SAVED);
}

void PhotoForm::handToHost(const std::string& path) {
    ZorvSDK* host = ZorvSDK::getInstance();
    // Each flag is cleared as it is read, so that a request is served once.
    if (std::exchange(_sharePending, false))
        host->share();
    else if (std::exchange(_emailPending, false))
        host->shareToEmail(path);
    else
        _saved = !_kept.empty();
}
