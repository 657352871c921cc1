/*
 * Lets the player open one of four boxes and pays out what is drawn for it. createUI() fills
 * _gifts with each box and its skeleton, and a tap hands the box to pick(), which locks all four
 * and starts the later steps as delays on the form. The picked box shows its coins after one
 * second; the others start to open at two and show theirs at three; at five the form reports true
 * and removes itself. Only openPicked() adds coins, the other amounts are just for show.
 */
#include "GUI/VideoGetGiftForm.h"

#include "services/GTools.h"
#include "services/Notifications.h"
#include "services/SaveManage.h"
#include "services/ZorvSDK.h"

using namespace engine;

namespace {

constexpr std::array kSkins{"skins", "skins1", "skins2", "skins3"};
constexpr const char* kWaitingClip = "baohe01";
constexpr const char* kPickedClip = "baohe03";
constexpr const char* kOtherClip = "baohe04";
constexpr float kBoxScale = 0.8f;
constexpr float kRowHeightShare = 0.58f;
constexpr int kAmountZ = 10;

constexpr int kFewestCoins = 20;
constexpr int kMostCoins = 70;

constexpr float kOpeningSeconds = 1;
// Counted from the pick.
constexpr float kOthersOpenDelay = 2;
constexpr float kLeaveDelay = 5;

int drawAmount() {
    // The second argument is a count: 70 - 20 + 1 = 51 values from 20 upwards give 20 to 70, both
    // ends included.
    return GTools::random(kFewestCoins, kMostCoins - kFewestCoins + 1);
}

Skeleton* makeGiftBox(const char* skin) {
    const std::string file = GTools::isChineseLanguage() ? "skeleton/giftbox_cn/baohe" : "skeleton/giftbox/baohe";
    Skeleton* animation = Form::makeSkeleton(file, kBoxScale);
    animation->setSkin(skin);
    animation->play(kWaitingClip, Loop::Yes);
    return animation;
}

} // namespace

bool VideoGetGiftForm::init() {
    createUI();
    ZorvSDK::getInstance()->hideOptAD();
    return true;
}

void VideoGetGiftForm::createUI() {
    Node* center = loadBox("ui/UI_Reward_Video_GetGift.csb", "Img_Center");
    hideOwnPicture(center);
    center->setY(windowSize().height * kRowHeightShare);
    for (std::size_t i = 0; i < _gifts.size(); ++i) {
        auto* box = center->find<Widget>(fmt::format("Block_{}", i + 1));
        box->setTag(static_cast<int>(i));
        onTap(box, [this, box] { pick(box); });
        delayShowNode(box, kPopInDelay);
        Skeleton* animation = makeGiftBox(kSkins[i]);
        animation->setPosition(box->size().center());
        box->addChild(animation);
        _gifts[i] = {box, animation};
    }
}

void VideoGetGiftForm::pick(const Widget* picked) {
    for (const Gift& gift : _gifts) {
        // Every box is switched off in this one pass, so a second tap cannot open and pay for
        // another.
        gift.box->setTouchEnabled(false);
        if (gift.box == picked)
            openPicked(gift);
        else
            delayExecute(this, kOthersOpenDelay, [this, gift] { openOther(gift); });
    }
    delayExecute(this, kLeaveDelay, [this] {
        reportToOpener(true);
        removeFromParent();
    });
}

void VideoGetGiftForm::openPicked(const Gift& gift) {
    gift.animation->play(kPickedClip, Loop::No);
    playSound(RES_SOUND_ID_GIFT_OPEN);
    // The amount is drawn and paid only when this delay ends. The coins are added before the
    // notices go out, so that whoever redraws on them reads the new total.
    delayExecute(this, kOpeningSeconds, [this, gift] {
        const int coins = drawAmount();
        showAmount(gift, coins)->runAction(jumpBy(1, {}, 150));
        SaveManage::addCoins(coins);
        notifications().post(Notify::kRefreshCoin);
        notifications().post(Notify::kRefresh);
        playSound(RES_SOUND_ID_GIFT_PRIZE);
    });
}

void VideoGetGiftForm::openOther(const Gift& gift) {
    gift.animation->play(kOtherClip, Loop::No);
    delayExecute(this, kOpeningSeconds, [this, gift] {
        Node* amount = showAmount(gift, drawAmount());
        amount->setScale(0);
        amount->runAction(scaleTo(0.5f, 1));
    });
}

Node* VideoGetGiftForm::showAmount(const Gift& gift, int coins) {
    Widget* amount = root()->find<Widget>("Img_Reward")->clone();
    // The new name keeps the next search for Img_Reward from finding this copy instead of the
    // template.
    amount->setName("Img_Amount");
    amount->setVisible(true);
    amount->setPosition(gift.box->size().center());
    localize(amount->find<Image>("Img_Reward_Icon"));
    amount->find<Text>("Text_Number")->setText(std::to_string(coins));
    gift.box->addChild(amount, kAmountZ);
    return amount;
}
