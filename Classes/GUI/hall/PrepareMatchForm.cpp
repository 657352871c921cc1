/*
 * Runs the entry desk from its opening animation to the start of the match. The speech bubble pops
 * up first, and only then does the go button take taps. A tap leads to askToEnter, which asks for
 * the fee or, with a free match on offer, answers yes by itself. Either way showResultLayer
 * settles the payment and opens the game, so coins and the free match are used up there and
 * nowhere else in this form.
 */
#include "GUI/hall/PrepareMatchForm.h"

#include "Entity/RoleList.h"
#include "GUI/AlertDialog.h"
#include "GUI/hall/RoleArmature.h"
#include "services/GTools.h"
#include "services/Notifications.h"
#include "services/Player.h"
#include "services/SaveManage.h"

using namespace engine;

namespace {

// Drawn from the lowest up, so the desk covers whatever of the stewards reaches behind it.
enum ZOrder : int { kBackdropZ, kBehindDeskZ, kDeskZ, kBubbleZ };

struct Steward {
    int roleId;
    const char* place;
    // A negative x mirrors the figure: {-2, 2} is double size and turned the other way.
    Vec2 scale;
};

constexpr Steward kStewards[] = {
    {3, "Img_RolePos1", {-2, 2}}, {1, "Img_RolePos2", {2, 2}}, {2, "Img_RolePos3", {2, 2}}};

} // namespace

bool PrepareMatchForm::init() {
    loadRoot("ui/UI_Prepare_Match.csb");
    createUI();
    createRoles();
    showGoDialog();
    return true;
}

void PrepareMatchForm::createUI() {
    fillWindow(find("Img_Bg"));
    GTools::autoLayoutNode(find("Img_Bg_0"), AUTO_LAYOUT_CENTER_X, AUTO_LAYOUT_TOP);
    GTools::autoLayoutNode(find("Panel_Roles"), AUTO_LAYOUT_CENTER_X);
    GTools::autoLayoutNode(find("Img_Desk"), AUTO_LAYOUT_CENTER_X);

    find("Img_Bg")->setZOrder(kBackdropZ);
    find("Img_Bg_0")->setZOrder(kBehindDeskZ);
    find("Panel_Roles")->setZOrder(kBehindDeskZ);
    find("Img_Desk")->setZOrder(kDeskZ);
    localize(find<Image>("Img_Dialog"))->setZOrder(kBubbleZ);

    Image* go = localize(find<Image>("Btn_Go"));
    go->setClickHandler([this](Widget* button) { onClickedGo(button); });
    // Stays off until showGoDialog has opened the bubble, 0.8 seconds into its animation.
    go->setTouchEnabled(false);
    RepeatButtonAction(go);
}

void PrepareMatchForm::createRoles() {
    for (const Steward& steward : kStewards) {
        if (auto* role = RoleArmature::create(RoleList::getInstance()->getRoleByID(steward.roleId), 1)) {
            role->setPosition(find(steward.place)->position());
            role->setScale(steward.scale.x, steward.scale.y);
            find("Panel_Roles")->addChild(role);
        }
    }
}

void PrepareMatchForm::showGoDialog() {
    Node* bubble = find("Img_Dialog");
    bubble->setScale(0);
    // The button is enabled between the opening and the pulse. The pulse repeats forever, so a
    // step placed after it would not be reached.
    bubble->runAction(sequence(scaleTo(0.5f, 1.2f), scaleTo(0.3f, 1),
                               call([this] { find<Widget>("Btn_Go")->setTouchEnabled(true); }),
                               forever(sequence(scaleTo(1, 1.3f), scaleTo(1, 1), delay(2.5f)))));
}

void PrepareMatchForm::onClickedGo(Widget* button) {
    playSound(RES_SOUND_ID_BUTTON);
    delayEnableWidget(button);
    delayExecute(this, kTapGuard, [this] { askToEnter(); });
}

void PrepareMatchForm::skip() {
    // The day can't end without its free match.
    if (Player::getInstance()->freeMatchOffered)
        askToEnter();
    else
        Form::skip();
}

void PrepareMatchForm::askToEnter() {
    if (Player::getInstance()->freeMatchOffered) {
        showResultLayer(SIMPLE_BUTTON_YES);
        return;
    }
    // The dialog lies on the scene, so its answer can come after the player has left the desk.
    SimpleDialog::createSellDialog(MESSAGE_ID_MATCH_FEE, kEntryFee,
                                   [self = RefPtr(this)](SimpleDialogButtonEnum button) {
                                       // The RefPtr keeps the form alive for this test even if the
                                       // scene has dropped it.
                                       if (self->isRunning())
                                           self->showResultLayer(button);
                                   })
        ->show();
}

void PrepareMatchForm::showResultLayer(SimpleDialogButtonEnum button) {
    if (button != SIMPLE_BUTTON_YES)
        return;

    Player* player = Player::getInstance();
    // The free match is looked at first, so it costs nothing. Coins are checked when the answer
    // comes: exactly 30 are enough and leave 0, while 29 bring the alert and the game does not
    // open.
    if (player->freeMatchOffered) {
        player->freeMatchOffered = false;
        player->freeMatchDone = true;
    } else if (SaveManage::coins() >= kEntryFee) {
        SaveManage::addCoins(-kEntryFee);
        notifications().post(Notify::kRefreshCoin);
    } else {
        AlertDialog::createDialog(MESSAGE_ID_NOT_ENOUGH_COINS, false)->show();
        return;
    }
    showWinForm(WINDOW_ID_MATCH_GAME);
}
