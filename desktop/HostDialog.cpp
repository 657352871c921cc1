/*
 * Builds a modal box from a layout with several boards, of which it shows one. The static
 * functions make the dialog, tie its buttons to what follows and add it to the running scene.
 * Buttons and the Back key all end in close, which takes the dialog off the scene before it calls
 * back.
 */
#include "HostDialog.h"

#include "Engine.h"

#include <algorithm>

using namespace engine;

namespace desktop {
namespace {

constexpr int kAboveTheGame = 1'000'000;
constexpr float kPopSeconds = 0.25f;
constexpr float kPopFromScale = 0.7f;
/// From so many lines on, a notice has the large board.
constexpr long kLongNoticeLines = 3;

} // namespace

void HostDialog::tell(const std::string& text, std::function<void()> then) {
    // Counts line breaks, not lines: one break is two lines and short, two breaks are three lines
    // and take the large board.
    const bool isShort = std::ranges::count(text, '\n') < kLongNoticeLines - 1;
    auto* dialog = make<HostDialog>(isShort ? "Img_Note" : "Img_Notice", text);
    // Copied here before the button's handler takes the original by move. A question leaves
    // _onBack empty, so Back then closes it as No does.
    dialog->_onBack = then;
    dialog->closeOn("Btn_OK", "imgs/common/button/ui_btn_11_cn.png", std::move(then));
    dialog->show();
}

void HostDialog::confirm(const std::string& question, std::function<void()> onYes) {
    auto* dialog = make<HostDialog>("Img_Question", question);
    dialog->closeOn("Btn_No", "imgs/common/button/ui_btn_17_cn.png");
    dialog->closeOn("Btn_Yes", "imgs/common/button/ui_btn_16_cn.png", std::move(onYes));
    dialog->show();
}

HostDialog::HostDialog(const char* board, const std::string& text) {
    Node* layout = loadLayout("ui/UI_HostDialog.csb");
    addChild(layout);
    _board = layout->find(board);
    _board->setVisible(true);

    auto* label = _board->find<Text>("Label_Content");
    if (language() == Language::Chinese)
        label->setFont("fonts/fzsejw.ttf");
    label->setText(text);
    setListensForKeys(true);
}

void HostDialog::onKeyReleased(KeyEvent& event) {
    event.stopped = true;
    if (event.key == Key::Back)
        close(_onBack);
}

void HostDialog::closeOn(const char* name, const char* chinesePicture, std::function<void()> then) {
    auto* button = _board->find<Button>(name);
    if (language() == Language::Chinese)
        button->setPicture(chinesePicture);
    button->setClickHandler([this, then = std::move(then)](Widget*) { close(then); });
}

void HostDialog::close(const std::function<void()>& then) {
    removeFromParent();
    if (then)
        then();
}

void HostDialog::show() {
    _board->setScale(kPopFromScale);
    _board->runAction(eased(Easing::BackOut, scaleTo(kPopSeconds, 1)));
    // With no running scene the dialog is added nowhere.
    if (Scene* scene = stage().runningScene())
        scene->addChild(this, kAboveTheGame);
}

} // namespace desktop
