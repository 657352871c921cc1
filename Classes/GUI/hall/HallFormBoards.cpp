// The boards that pop up over the room.

#include "GUI/hall/HallForm.h"

#include "Entity/ItemList.h"
#include "GUI/NavMenuForm.h"
#include "GUI/PopupForm.h"
#include "GUI/hall/RoleArmature.h"
#include "services/GTools.h"
#include "services/Player.h"
#include "services/ZorvSDK.h"

using namespace engine;

namespace {

constexpr const char* kBox = "Img_Center";

constexpr float kSignScale = 0.5f;
constexpr float kAdDelay = 0.5f;
/// How far the day board's lower half reaches up behind an advertisement.
constexpr float kAdOverlap = 75;
constexpr float kPreviewHeightShare = 0.65f;

/// Turns the sign with the clip of that name, and lets it swing with the clip's second part.
void hangDoorSign(Node* hook, const std::string& clip) {
    const std::string file = GTools::isChineseLanguage() ? "skeleton/menpai_cn/menpai" : "skeleton/menpai/menpai";
    Skeleton* sign = Form::makeSkeleton(file);
    sign->play(clip, Loop::No);
    // Every clip passed in needs a partner with a 2 at the end of its name: the first plays once,
    // the second loops after it.
    sign->queue(clip + "2", Loop::Yes);
    sign->setPosition(hook->scaledSize().center());
    sign->setScale(kSignScale);
    hook->addChild(sign);
}

// Pulls the board's halves apart and places the advertisement over the gap panel. The upper half
// moves up by the gap's height. A lower half 300 high goes to 75 - 300 = -225, so that its top
// edge ends 75 above the gap's lower edge.
void makeRoomForAd(Node* board) {
    Node* gap = board->find("Panel_Board");
    Node* lowerHalf = board->find("Panel_Board_Down");
    board->find("Panel_Board_Up")->setY(gap->height());
    lowerHalf->setY(kAdOverlap - lowerHalf->height());
    GTools::showNativeWithRect(GTools::toWorldRect(gap), true);
    Form::hideBanner();
}

} // namespace

// Gives the box inside the board, not the board itself, because callers fill and move the box. A
// board that is still up is removed first, without its closing action and without running what was
// to follow it.
Node* HallForm::showBoard(const std::string& file) {
    removeBoard();
    _board = loadLayout(file);
    _popPanel->setVisible(true);
    _popPanel->addChild(_board);
    Node* box = _board->find(kBox);
    GTools::layoutCenter(box);
    return box;
}

// Without a board it returns and `then` is never run, so a step of the day that waits for `then`
// needs a board on show.
void HallForm::closeBoard(Callback then) {
    if (!_board)
        return;
    closeFormAction(_board, false, kBox, [this, then = std::move(then)] {
        // Cleared before `then` runs, because `then` may show the next board, and showBoard()
        // would otherwise try to remove the one that has just closed.
        _board = nullptr;
        _popPanel->setVisible(false);
        then();
    });
}

void HallForm::removeBoard() {
    // The member is emptied before the node goes, so _board never points to a removed board.
    if (_board)
        std::exchange(_board, nullptr)->removeFromParent();
}

void HallForm::showDayBoard(const std::string& signClip, const char* particles, Callback onClosed) {
    if (NavMenuForm* menu = navMenu())
        menu->showNoneMenu();
    addParticleOnNode(particles, this, size().center(), kOverlayZ);
    playSound(RES_SOUND_ID_SHOP_SIGN);

    // Shared by both ways out of the board. The menu is looked up anew when this runs, as it may
    // have changed while the board was up.
    const auto goOn = [onClosed = std::move(onClosed)] {
        if (NavMenuForm* menu = navMenu())
            menu->showHallMenu();
        onClosed();
    };
    Node* box = showBoard("ui/UI_Hall_NewDay.csb");
    // Here no button is offered: the board closes by itself and goOn still runs, without which the
    // day would stop at this point.
    if (box->isStandIn())
        return closeBoard(goOn);
    hideOwnPicture(box);
    hangDoorSign(box->find("Img_Title"), signClip);
    // The box runs the action itself, so the captured pointer cannot be used after the box is
    // gone.
    if (PopupForm::hasAdBeside())
        box->runAction(sequence(delay(kAdDelay), call([box] { makeRoomForAd(box); })));

    Image* button = localize(box->find<Image>("Btn_Close"));
    // kBeat is 1 and kAdDelay 0.5, so the halves have moved apart before the button appears.
    delayShowNode(button, kBeat);
    button->setTouchHandler([this, goOn](Widget* sender, TouchPhase phase) {
        if (phase == TouchPhase::Began) {
            // Hidden at the press and not at the release, so that the advertisement is gone before
            // the board starts to close.
            ZorvSDK::getInstance()->hideNativeAd();
            pressFeedback(sender);
        } else if (phase == TouchPhase::Ended) {
            closeBoard(goOn);
        }
    });
    hideBanner();
}

void HallForm::showEnterModuleDialog() {
    const RoleArmature* customer = Player::getInstance()->currentHero;
    // Without a customer no module is expected to match, and the preview keeps the picture from
    // the layout.
    const int windowId = customer ? customer->getModuleID() : WINDOW_ID_NONE;
    Node* box = showBoard("ui/UI_Hall_Preview.csb");
    box->setY(height() * kPreviewHeightShare);
    showFormAction(_board, kBox);
    if (const Module* module = ItemList::getInstance()->getModuleByWindowID(windowId))
        box->find<Image>("Img_Preview")->setPicture(module->Preview);

    // Whatever the button, the board closes first and its action runs afterwards, when _board is
    // free for another one.
    const auto answer = [&](std::string_view button, const Callback& act) {
        onPress(box->find<Widget>(button), [this, act] {
            blockTouches();
            closeBoard(act);
        });
    };
    // The window id is copied when the board is shown, so the button does not depend on
    // currentHero later. The phase checks of onTouchModuleCallback() still apply.
    answer("Btn_Enter", [this, windowId] { onTouchModuleCallback(windowId); });
    answer("Btn_Close", [] { Player::getInstance()->reset(); });
    answer("Btn_Exit", [this] { denyJob(); });
}
