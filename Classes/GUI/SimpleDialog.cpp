/*
 * Shows one of four panels from a shared layout, chosen by the mode, and reports the player's
 * answer to the callback. The factories only store the mode, texts and price; the panel is built
 * when the dialog first enters a scene, so the setters have to be used before that. A button,
 * closing and skipping all end in answer(), which shrinks the box and then calls back. Building
 * the reward panel also hands out the prize.
 */
#include "GUI/SimpleDialog.h"

#include "Entity/ItemList.h"
#include "services/GTools.h"
#include "services/Notifications.h"
#include "services/Permission.h"
#include "services/Player.h"
#include "services/SaveManage.h"

#include <array>

using namespace engine;

namespace {

/// By mode.
constexpr std::array kPanels{"Panel_Sell", "Panel_Result", "Panel_Reward", "Panel_JoinGame"};
constexpr float kHeightShare = 0.55f;
constexpr float kCoinsScale = 0.6f;
constexpr Size kPrizeRoom{170, 150};
/// Under a reward's New key: won, and not yet looked at.
constexpr int kNewMark = 2;

} // namespace

SimpleDialog* SimpleDialog::createSellDialog(int messageId, int price, Answer callback) {
    return make<SimpleDialog>(SIMPLE_DIALOG_SELL, std::move(callback), messageId, price);
}

SimpleDialog* SimpleDialog::createResultDialog(Answer callback) {
    return make<SimpleDialog>(SIMPLE_DIALOG_RESULT, std::move(callback));
}

SimpleDialog* SimpleDialog::createRewardDialog(Answer callback) {
    return make<SimpleDialog>(SIMPLE_DIALOG_REWARD, std::move(callback));
}

SimpleDialog* SimpleDialog::createJoinGameDialog(int messageId, Answer callback) {
    return make<SimpleDialog>(SIMPLE_DIALOG_JOIN_GAME, std::move(callback), messageId);
}

SimpleDialog::SimpleDialog(SimpleDialogMode mode, Answer callback, int messageId, int price)
    : PopupForm(WINDOW_ID_SIMPLE_DIALOG), _mode(mode), _callback(std::move(callback)), _messageId(messageId),
      _price(price) {}

void SimpleDialog::onEnter() {
    Form::onEnter();
    // It enters again whenever a scene that was pushed over it has gone.
    if (!root())
        createUI();
    // This stands outside the check above, so the banner is hidden on every entry and not just the
    // first.
    hideBanner();
}

void SimpleDialog::createUI() {
    playSound(RES_SOUND_ID_POPUP_OPEN);
    // loadBox centres the box, and the new height then overrides that: in a window 1000 high the
    // box stands at 550.
    loadBox("ui/UI_Simple_Dialog.csb", "Img_Dialog")->setY(windowSize().height * kHeightShare);
    switch (_mode) {
    case SIMPLE_DIALOG_SELL: return createSell(choosePanel());
    case SIMPLE_DIALOG_RESULT: return createResult(choosePanel());
    case SIMPLE_DIALOG_REWARD: return createReward(choosePanel());
    case SIMPLE_DIALOG_JOIN_GAME: return createJoinGame(choosePanel());
    }
}

// The mode is the index into kPanels, so the enum and the array must keep the same order:
// SIMPLE_DIALOG_REWARD is 2 and picks "Panel_Reward". A new mode needs a name there and a case in
// createUI.
Node* SimpleDialog::choosePanel() {
    for (const char* name : kPanels)
        find(name)->setVisible(false);
    Node* chosen = find(kPanels[_mode]);
    chosen->setVisible(true);
    return chosen;
}

void SimpleDialog::createSell(Node* panel) {
    showMessage(panel->find<Text>("Label_Content"), _messageId);
    auto* price = panel->find<Text>("Text_Gold");
    price->setText(std::to_string(_price));
    // At a price of zero both the figure and the coin picture disappear, leaving just the message.
    price->setVisible(_price > 0);
    localize(panel->find<Image>("Img_Gold"))->setVisible(_price > 0);
    localize(answerButton(panel, "Btn_Yes"));
    localize(answerButton(panel, "Btn_No"));
}

void SimpleDialog::createResult(Node* panel) {
    // In other languages the label keeps what the layout gives it.
    if (GTools::isChineseLanguage())
        showMessage(panel->find<Text>("Label_Content"), MESSAGE_ID_MATCH_RESULT);
    answerButton(panel, "Btn_Again");
    answerButton(panel, "Btn_Continue");
}

void SimpleDialog::createReward(Node* panel) {
    const Player* player = Player::getInstance();
    hideSubWidgetByName(root(), "Bear"); // The title takes its place.
    localize(panel->find<Image>("Img_Title"));
    panel->find<Image>("Img_Medal")->setPicture(fmt::format("imgs/watchgame/{}.png", player->medalLevel));
    answerButton(panel, "Btn_Again");
    answerButton(panel, "Btn_Continue");

    auto* prize = panel->find<Image>("Img_Reward");
    auto* count = panel->find<Digits>("TextAtlas_Count");
    // A rewardId below 1 means that the prize is coins: 0 pays out coinsEarned and shows the
    // count, while 7 is looked up as a reward and the count stays hidden.
    const bool coins = player->rewardId < 1;
    count->setVisible(coins);
    if (coins)
        grantCoins(prize, count);
    else
        grantReward(prize);
    playSound(RES_SOUND_ID_CHEER);
    playSound(RES_SOUND_ID_PRIZE);
}

void SimpleDialog::grantCoins(Image* picture, Digits* count) {
    const int coins = Player::getInstance()->coinsEarned;
    picture->setPicture(GTools::localized("imgs/watchgame/jinbi.png"));
    picture->setScale(kCoinsScale);
    count->setText(std::to_string(coins));
    // The coins are added before the notification, so that whoever answers it by reading the
    // balance finds the new one.
    SaveManage::addCoins(coins);
    notifications().post(Notify::kRefreshCoin);
}

void SimpleDialog::grantReward(Image* picture) {
    auto* catalogue = ItemList::getInstance();
    const Rewards* reward = catalogue->getRewardById(Player::getInstance()->rewardId);
    // An id that the catalogue doesn't know grants nothing and leaves the layout's picture; the
    // dialog still opens and can be answered.
    if (!reward)
        return;
    if (const Images* icon = catalogue->getImageById(reward->Icon1))
        picture->setPicture(icon->Path);
    // The fit follows the change of picture, since it has to work on the size of the new one.
    shrinkToFit(picture, kPrizeRoom);
    // The unlocking and the New mark are both in place before the notification goes out.
    Permission::getInstance()->unlockItemPermission(reward->Key);
    Permission::getInstance()->setItemCount(reward->New, kNewMark);
    notifications().post(Notify::kUnlockReward);
}

void SimpleDialog::createJoinGame(Node* panel) {
    showMessage(panel->find<Text>("Label_Content"), _messageId);
    localize(answerButton(panel, "Btn_Ok"));
    answerButton(panel, "Btn_Close");
}

Image* SimpleDialog::answerButton(Node* panel, std::string_view name) {
    auto* button = panel->find<Image>(name);
    onTap(button, [this, button] { onTouchButtonCallback(button); });
    return button;
}

void SimpleDialog::onTouchButtonCallback(const Widget* button) {
    // The tag set in the layout is the answer itself: a button tagged 2 reports
    // SIMPLE_BUTTON_AGAIN. Tags and enum values must therefore change together.
    answer(static_cast<SimpleDialogButtonEnum>(button->tag()));
}

// Closing counts as an answer too, so the callback hears SIMPLE_BUTTON_NONE instead of nothing.
void SimpleDialog::closeForm() {
    playSound(RES_SOUND_ID_POPUP_CLOSE);
    answer(SIMPLE_BUTTON_NONE);
}

void SimpleDialog::answer(SimpleDialogButtonEnum button) {
    // The button is captured by value because the callback runs later, after the box has shrunk.
    // An empty callback is allowed.
    closeBox([this, button] {
        if (_callback)
            _callback(button);
    });
}
