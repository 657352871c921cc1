/*
 * Runs the frame that sewing, cleaning and chips share: the toy flies in, the tray follows, a
 * guide hints at the next move, and at the end the toy flies home. The prepare method of the toy's
 * kind decides in init whether there is anything to play, and sets _showStepGuide for the tray to
 * call. When the work is done, each kind calls markRepaired and then finishRepaireLayer, which
 * hands the result to the owner's callback.
 */
#include "GUI/toys/ToyRepairForm.h"

#include "Entity/ItemList.h"
#include "Entity/ResourceManager.h"
#include "GUI/UIGuideForm.h"
#include "services/GTools.h"
#include "services/Notifications.h"

using namespace engine;

namespace {

constexpr int kGameZ = 0;
constexpr int kItemZ = 20;
constexpr int kToolsZ = 90;
constexpr int kToyZ = 1;

/// Of a copy drawn at its picture's size.
constexpr float kShelfScale = 0.3f;
/// From a toy's feet to its middle, on the shelf, for a copy drawn at its picture's size.
constexpr Vec2 kLandingLift{0, 50};
// Several steps are timed by this one value: the tray and the close button wait for it, and the
// backdrop's fade is fitted to the flight home.
constexpr float kFlight = 1;
constexpr float kTraySlide = 1;
constexpr float kBackdropFade = 0.4f;
constexpr float kToolReturn = 0.2f;
constexpr float kResultDelay = 1;

constexpr float kGuideDelay = 0.7f;
/// Just longer, so that it also takes away a guide that was still on its way.
constexpr float kGuideHideDelay = 0.8f;
constexpr int kGuideHideAction = 1;

} // namespace

ToyRepairForm::ToyRepairForm(Vec2 origin, int toyId, float shelfScale)
    : Form(WINDOW_ID_TOY_REPAIR), toyID(toyId), orginPos(origin), shelfScale(shelfScale) {
    observe(Notify::kPopCancelForm, [this] { canelOperation(); });
}

bool ToyRepairForm::init() {
    toy = ItemList::getInstance()->getToyByID(toyID);
    createUI();
    flyToyIn();
    // Needs the node that flyToyIn has loaded and the tray that createUI has found, so it comes
    // after both.
    if (prepareRepaireWidget()) {
        prepareToolsItem();
    } else {
        markRepaired();
        // Waits until the toy has arrived before sending it back, so the callback comes after 1 +
        // 1 = 2 seconds.
        delayExecute(this, kFlight, [this] { finishRepaireLayer(); });
    }
    return true;
}

void ToyRepairForm::createUI() {
    loadRoot("ui/UI_Module_StudyRoom_Toy.csb");
    gamePanel = root()->find("Panel_Game");
    gamePanel->setZOrder(kGameZ);
    GTools::setWidgetZOrder(root(), "Panel_Item", kItemZ);
    toolsPanel = root()->find<Widget>("Panel_Tools");
    toolsPanel->setZOrder(kToolsZ);

    _backdrop = root()->find("Panel_Backdrop");
    _backdrop->setOpacity(0);
    _backdrop->runAction(fadeIn(kBackdropFade));

    trayDot1 = toolsPanel->find("Img_Tray_Dot1");
    const Node* trayDot2 = toolsPanel->find("Img_Tray_Dot2");
    tray = toolsPanel->find("Img_Tray");
    tray->setPosition(trayDot2->position());
    // The tray's tools start hidden, and offerTool shows the one that the repair needs.
    hideWidgetItem(tray);

    auto* closeButton = root()->find<Widget>("Btn_Close");
    delayShowNode(closeButton, kFlight);
    onPressDelayed(closeButton, kTapGuard, [this] { finishModuleWork(); });
}

void ToyRepairForm::flyToyIn() {
    toyNode = loadLayout("ui/Node_Toy_Repair.csb");
    toyNode->setPosition(orginPos);
    // A copy drawn at 0.8 on the shelf starts at 0.3 * 0.8 = 0.24 and grows to full size on the
    // way.
    toyNode->setScale(kShelfScale * shelfScale);
    hideWidgetItem(toyNode);
    gamePanel->addChild(toyNode, kToyZ);
    toyNode->runAction(together(moveTo(kFlight, windowCenter()), scaleTo(kFlight, 1)));
}

bool ToyRepairForm::prepareRepaireWidget() {
    toyPanel = toy ? toyNode->childByName(toy->Node_Name) : nullptr;
    if (!toyPanel)
        return false;
    toyPanel->setVisible(true);
    switch (toy->Type) {
    case REPAIR_KIND_SEWING: return prepareSewing();
    case REPAIR_KIND_CLEANING: return prepareCleaning();
    case REPAIR_KIND_CHIPS: return prepareChips();
    default: return false;
    }
}

void ToyRepairForm::prepareToolsItem() {
    // Calls through the member pointer, so a prepare method must have set it before it answers
    // true. The first guide is asked for after 1 + 1 = 2 seconds.
    tray->runAction(sequence(delay(kFlight), moveTo(kTraySlide, trayDot1->position()),
                             call([this] { (this->*_showStepGuide)(); })));
}

Image* ToyRepairForm::offerTool(const char* name, void (ToyRepairForm::*onTouch)(TouchPhase)) {
    auto* tool = dynamic_cast<Image*>(tray->search(name));
    if (!tool)
        return nullptr;
    // Must be noted before the first touch moves the tool, since sendToolHome and worldHomeOf rely
    // on it.
    rememberHome(tool);
    tool->setVisible(true);
    // Lets the needle turn its own picture transparent while its child picture stays visible.
    tool->setCascadeOpacity(false);
    tool->setTouchEnabled(true);
    tool->setTouchHandler([this, tool, onTouch](Widget*, TouchPhase phase) {
        // The tool moves first, so the kind's handler tests for hits at the finger's present
        // place.
        moveToFinger(tool);
        if (phase == TouchPhase::Began)
            onToolTaken();
        (this->*onTouch)(phase);
    });
    return tool;
}

void ToyRepairForm::onToolTaken() {
    playSound(RES_SOUND_ID_BUTTON);
    cancelGuide();
    runAction(sequence(delay(kGuideHideDelay), call(hideGuideHand)), kGuideHideAction);
}

void ToyRepairForm::sendToolHome(Widget* tool) {
    restoreWidgetPosition(tool, kToolReturn);
    delayEnableWidget(tool);
}

void ToyRepairForm::showSlideGuideSoon(Vec2 from, Vec2 to) {
    // After a mere tap on a tool, this guide would be hidden as soon as it shows.
    stopAction(kGuideHideAction);
    delayExecute(this, kGuideDelay, [this, from, to] {
        // Asked again when the delay is over, because the repair may have been completed in the
        // meantime.
        if (UIGuideForm* hand = guide(); hand && !repaired)
            hand->showSlideGuide(from, to);
    });
}

Vec2 ToyRepairForm::worldHomeOf(const Node* tool) {
    // Uses the noted home and not the present position, as the tool may still be on its way back.
    return tool->parent()->toWorld(homeOf(tool));
}

bool ToyRepairForm::checkCollision(const Node* a, const Node* b) {
    return GTools::toWorldRect(b).contains(GTools::toWorldPoint(a));
}

void ToyRepairForm::markRepaired() {
    repaired = true;
    toolsPanel->setEnabled(false);
    // There is no panel when the toy is not in the table or its node is not in the layout.
    if (toyPanel) {
        hideSubWidgetByName(toyPanel, "Img_Face_Sad");
        showSubWidgetByName(toyPanel, "Img_Face_Glad");
    }
}

void ToyRepairForm::finishRepaireLayer() {
    cancelGuide();
    tray->setVisible(false);
    // Waits 1 - 0.4 = 0.6 seconds, so the fade ends just as the toy lands.
    _backdrop->runAction(sequence(delay(kFlight - kBackdropFade), fadeOut(kBackdropFade)));
    toyNode->runAction(
        together(moveTo(kFlight, orginPos + kLandingLift * shelfScale), scaleTo(kFlight, kShelfScale * shelfScale)));
    delayExecute(this, kFlight, [this] {
        finishModuleWork();
        // The callback is taken out before it is called, so it cannot run a second time.
        if (const ResultCallback callback = std::exchange(callBack, nullptr))
            callback(repaired);
        toyNode->removeFromParent();
    });
}

void ToyRepairForm::showGameResult() {
    delayExecute(this, kResultDelay, [this] { finishModuleWork(); });
}

void ToyRepairForm::finishModuleWork() {
    cancelGuide();
    ResourceManager::getInstance()->delayClearMemory();
}
