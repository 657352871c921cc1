/*
 * Stages the ceremony and settles what the player has won. init builds the scene and draws the
 * prize at once, while the cheer waits a second on a timer. The cheer brings up the menu's next
 * arrow, whose click opens the reward dialog, and the dialog's answer leads to the showcase or
 * back to the entry desk. The callbacks behind the arrow are static and carry no form, so the
 * result is left in Player's rewardId and coinsEarned.
 */
#include "GUI/hall/MedalGivingForm.h"

#include "Entity/ItemList.h"
#include "Entity/RoleList.h"
#include "GUI/NavMenuForm.h"
#include "GUI/hall/RoleArmature.h"
#include "services/GTools.h"
#include "services/Permission.h"
#include "services/Player.h"

#include <algorithm>

using namespace engine;

namespace {

/// The player's own character and two rivals, who applaud.
constexpr std::array kRoleIds{2, 5, 4};
constexpr int kPlayerRoleId = 5;

/// What a place in the match means.
struct Placing {
    // Index 1 belongs to the player, who stands on 2, the middle, after a first place, on 1 after
    // a second and on 3 after a third.
    std::array<int, 3> stands; ///< For each of kRoleIds, counted from the left.
    int winningTickets;        ///< So many of `tickets` win a reward; the rest win coins.
    int tickets;
    int leastCoins;
    int mostCoins;
};

constexpr std::array<Placing, 3> kPlacings{{
    {{1, 2, 3}, 1, 2, 90, 120},
    {{3, 1, 2}, 2, 5, 50, 90},
    {{2, 3, 1}, 1, 5, 20, 50},
}};

constexpr float kCheerDelay = 1;
constexpr int kBurstCount = 5;
constexpr float kStarInterval = 0.5f;
constexpr float kConfettiInterval = 0.7f;

const Placing& playersPlacing() {
    // The clamp keeps the index inside the table whatever medalLevel holds; subtracting one fits
    // only while the places count from 1.
    return kPlacings[std::clamp<int>(Player::getInstance()->medalLevel, MATCH_PLACE_FIRST, MATCH_PLACE_THIRD) - 1];
}

std::vector<Rewards*> rewardsToWin() {
    std::vector<Rewards*> rewards = ItemList::getInstance()->getRewards();
    // Works on a copy of the list, so ItemList keeps its entries. An ID of 0 would read as no
    // reward in makeReward.
    std::erase_if(rewards, [](const Rewards* reward) {
        return reward->ID < 1 || reward->GetType != REWARD_GET_MATCH ||
               Permission::getInstance()->getItemPermission(reward->Key);
    });
    return rewards;
}

/// Lets an effect off again and again, each time somewhere else in the upper part of a form.
void fireBursts(Form* form, const char* effect, float interval, std::optional<RES_SOUND_ID> sound = {}) {
    // Captures by value, as the bursts run after this function has returned. The spot is rolled
    // inside, so each burst gets its own.
    const auto burst = [=] {
        if (sound)
            Form::playSound(*sound);
        const Vec2 tenths{static_cast<float>(GTools::random(3, 7)), static_cast<float>(GTools::random(6, 2))};
        Form::addParticleOnNode(effect, form, form->size().at(tenths / 10), Form::kEffectZ);
    };
    for (int i = 0; i < kBurstCount; ++i)
        Form::delayExecute(form, interval * static_cast<float>(i), burst);
}

void throwConfetti(Form* form) {
    fireBursts(form, "particle/effect_lihe_caidai.plist", kConfettiInterval);
}

} // namespace

bool MedalGivingForm::init() {
    loadRoot("ui/UI_Medal_Giving.csb");
    createUI();
    createRoles();
    makeReward();
    return true;
}

void MedalGivingForm::createUI() {
    fillWindow(find("Img_Bg"));
    GTools::layoutScaleX(find("Img_Sod"));
    GTools::autoLayoutNode(find("Img_Bar"), AUTO_LAYOUT_CENTER_X);

    delayExecute(this, kCheerDelay, [this] {
        playSound(RES_SOUND_ID_CHEER);
        showCelabration();
    });
    fireBursts(this, "particle/effect_jiesuan_star.plist", kStarInterval, RES_SOUND_ID_STAR_BURST);
    throwConfetti(this);
}

void MedalGivingForm::createRoles() {
    Node* podium = find("Panel_Roles");
    GTools::autoLayoutNode(podium, AUTO_LAYOUT_CENTER_X);
    for (std::size_t i = 0; i < kRoleIds.size(); ++i) {
        auto* role = RoleArmature::create(RoleList::getInstance()->getRoleByID(kRoleIds[i]), 1);
        if (!role)
            continue;
        role->setPosition(find(fmt::format("Img_RolePos{}", playersPlacing().stands[i]))->position());
        podium->addChild(role);
        if (kRoleIds[i] != kPlayerRoleId)
            role->playAnimationById(ROLE_ACTION_APPLAUD, true);
    }
}

void MedalGivingForm::makeReward() {
    const Placing& placing = playersPlacing();
    Player* player = Player::getInstance();
    // Both are cleared so that nothing from an earlier match remains beside the new prize.
    player->rewardId = 0;
    player->coinsEarned = 0;
    // The empty list is caught first, as there would be nothing to pick from. In second place, a
    // draw below 2 out of 5 tickets wins a reward, otherwise 50 to 90 coins; the + 1 counts the
    // upper bound in.
    if (!checkUnlockAll() && GTools::random(0, placing.tickets) < placing.winningTickets)
        player->rewardId = GTools::pick(rewardsToWin())->ID;
    else
        player->coinsEarned = GTools::random(placing.leastCoins, placing.mostCoins - placing.leastCoins + 1);
}

bool MedalGivingForm::checkUnlockAll() {
    return rewardsToWin().empty();
}

void MedalGivingForm::showCelabration() {
    playSound(RES_SOUND_ID_ALL_DONE);
    addParticleOnNode("animation/effect_wancheng_quanbu.plist", this, size().center(), kEffectZ);
    if (NavMenuForm* menu = navMenu())
        menu->showNext(onClickedOk);
}

void MedalGivingForm::onClickedOk() {
    SimpleDialog* dialog = SimpleDialog::createRewardDialog(showResultLayer);
    dialog->show();
    throwConfetti(dialog);
}

void MedalGivingForm::showResultLayer(SimpleDialogButtonEnum button) {
    if (button == SIMPLE_BUTTON_CONTINUE)
        showWinForm(WINDOW_ID_REWARD_SHOW);
    else if (button == SIMPLE_BUTTON_AGAIN)
        showWinForm(WINDOW_ID_PREPARE_MATCH);
}
