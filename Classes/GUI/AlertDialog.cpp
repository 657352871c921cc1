/*
 * Builds the box from settings that must be in place before it enters a scene; the create
 * functions fill them in, and the first onEnter() turns them into widgets. A press stores the
 * button's tag as the answer and calls closeForm(), which shrinks the box and only then passes
 * that answer on. A native ad that is up gets hidden on entry, but a question about leaving may
 * shift its box and show one beside it.
 */
#include "GUI/AlertDialog.h"

#include "services/GTools.h"
#include "services/ZorvSDK.h"

using namespace engine;

namespace {

constexpr float kLeftOfCenter = 15;
constexpr float kScaleBesideAd = 0.73f;
constexpr float kHeightShareBesideAd = 0.75f;
constexpr float kAdDelay = 0.5f;

/// For players who can't read.
const char* pictureAbout(int messageId) {
    switch (messageId) {
    case MESSAGE_ID_EXIT_GAME: return "imgs/dialog/about_shop.png";
    case MESSAGE_ID_NOT_ENOUGH_COINS: return "imgs/dialog/about_no_coins.png";
    case MESSAGE_ID_NO_VIDEO: return "imgs/dialog/about_no_video.png";
    case MESSAGE_ID_WATCH_VIDEO: return "imgs/dialog/about_video.png";
    case MESSAGE_ID_EXIT_HALL: return "imgs/dialog/about_leaving.png";
    case MESSAGE_ID_LAST_STEP: return "imgs/dialog/about_step_back.png";
    case MESSAGE_ID_PHOTO_SAVED: return "imgs/dialog/about_photo.png";
    // The rating dialog ends up here too, as MESSAGE_ID_RATE_APP has no case.
    default: return "imgs/dialog/about_anything.png";
    }
}

bool asksAboutLeaving(int messageId) {
    return messageId == MESSAGE_ID_EXIT_GAME || messageId == MESSAGE_ID_EXIT_HALL || messageId == MESSAGE_ID_LAST_STEP;
}

} // namespace

AlertDialog* AlertDialog::createDialog(int messageId, bool confirm, Answer callback) {
    auto* dialog = make<AlertDialog>();
    dialog->setMsgID(messageId);
    dialog->setIsConfirmButton(confirm);
    dialog->setCallback(std::move(callback));
    return dialog;
}

AlertDialog* AlertDialog::createWatchVideoDialog(Answer callback) {
    AlertDialog* dialog = createDialog(MESSAGE_ID_WATCH_VIDEO, false, std::move(callback));
    // A panel ignores the confirm flag, and the dialog type is already the watching one by
    // default.
    dialog->setDialogMode(ALERT_DIALOG_MODE_PANEL);
    return dialog;
}

AlertDialog* AlertDialog::createRateDialog(Answer callback) {
    AlertDialog* dialog = createDialog(MESSAGE_ID_RATE_APP, false, std::move(callback));
    dialog->setDialogMode(ALERT_DIALOG_MODE_PANEL);
    dialog->setDialogType(ALERT_DIALOG_TYPE_RATE);
    return dialog;
}

AlertDialog::~AlertDialog() {
    ZorvSDK::getInstance()->hideNativeAd();
}

void AlertDialog::onEnter() {
    Form::onEnter();
    // A dialog that enters again keeps the widgets it has.
    if (!root())
        createUI();
    // Clears an ad that is already up; the dialog's own comes later, from the delayed call in
    // makeRoomForAd().
    if (auto* host = ZorvSDK::getInstance(); host->haveNativeAd())
        host->hideNativeAd();
}

void AlertDialog::onExit() {
    Form::onExit();
    if (hasAdRoom)
        ZorvSDK::getInstance()->hideNativeAd();
}

void AlertDialog::createUI() {
    const bool isMessage = DialogMode == ALERT_DIALOG_MODE_MESSAGE;
    // Has to be settled before the box is opened, because the scale depends on it. onExit() reads
    // it again to know whether there is an ad to hide.
    hasAdRoom = isMessage && IsConfirmButton && asksAboutLeaving(MsgID) && hasAdBeside();

    Node* box = openBox("ui/UI_MessageBox.csb", "Img_Dialog", hasAdRoom ? kScaleBesideAd : 1);
    box->setX(box->x() - kLeftOfCenter);
    box->find<Image>("Img_About")->setPicture(pictureAbout(MsgID));

    Node* messageBox = box->find("Panel_Dialog");
    Node* offer = box->find("Panel_Video");
    messageBox->setVisible(isMessage);
    offer->setVisible(!isMessage);
    showMessage((isMessage ? messageBox : offer)->find<Text>("Label_Content"), MsgID);
    if (isMessage)
        createMessageBox(messageBox);
    else
        createOffer(offer);

    if (hasAdRoom)
        makeRoomForAd(box);
}

void AlertDialog::makeRoomForAd(Node* box) {
    // In a window 640 high the box goes to y = 480.
    box->setY(windowSize().height * kHeightShareBesideAd);
    for (const char* aboveTheBox : {"Bear", "Img_Paws"})
        hideSubWidgetByName(box, aboveTheBox);
    delayExecute(this, kAdDelay, [] {
        ZorvSDK::getInstance()->hideNativeAd();
        GTools::showNativeAd(GTools::kUpperHalf);
    });
}

void AlertDialog::createMessageBox(Node* panel) {
    // Yes and No appear together, or OK alone. No tags are set here, so onTouchButtonCallback()
    // counts on the buttons already carrying 0, 1 and 2.
    answerButton(panel, "Btn_Yes", IsConfirmButton);
    answerButton(panel, "Btn_No", IsConfirmButton);
    answerButton(panel, "Btn_OK", !IsConfirmButton);
}

void AlertDialog::createOffer(Node* panel) {
    const bool rating = DialogType == ALERT_DIALOG_TYPE_RATE;
    Widget* watch = answerButton(panel, "Btn_Video", !rating);
    watch->setTag(ALERT_BUTTON_VIDEO);
    RepeatButtonAction(watch);
    answerButton(panel, "Btn_RATE", rating)->setTag(ALERT_BUTTON_RATE);
    panel->find("Img_Star")->setVisible(rating);
    // Goes straight to closeBox() without a follow-up, so the callback hears nothing.
    onTap(panel->find<Widget>("Btn_Close"), [this] { closeBox(); });
}

Widget* AlertDialog::answerButton(Node* panel, std::string_view name, bool visible) {
    Widget* button = localize(panel->find<Image>(name));
    button->setVisible(visible);
    onTap(button, [this, button] { onTouchButtonCallback(button); });
    return button;
}

void AlertDialog::onTouchButtonCallback(const Widget* button) {
    pressedButton = static_cast<AlertDialogButtonEnum>(button->tag());
    closeForm();
}

void AlertDialog::closeForm() {
    // The answer is copied now, so a change to pressedButton while the box shrinks can't alter it.
    // That member starts out as No, which is what closing without a press reports.
    closeBox([this, answer = pressedButton] {
        if (_callback)
            _callback(answer);
        if (answer == ALERT_BUTTON_RATE)
            ZorvSDK::getInstance()->comment();
    });
}
