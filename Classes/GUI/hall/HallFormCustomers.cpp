// The open shop: customers come, tell their wish, and are served or refused.

#include "GUI/hall/HallForm.h"

#include "Entity/Role.h"
#include "GUI/UIGuideForm.h"
#include "GUI/UIManager.h"
#include "GUI/hall/CustomNeedForm.h"
#include "GUI/hall/RoleArmature.h"
#include "services/GTools.h"
#include "services/Player.h"
#include "services/SoundManage.h"
#include "services/Voices.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr const char* kArrivalTimer = "nextCustomer";
constexpr float kArrivalInterval = 10;
constexpr float kWelcomeDelay = 1.5f;
constexpr int kStreetZ = -3;

constexpr const char* kWishTimer = "wish";
constexpr float kWishDelay = 0.1f;
constexpr float kMatchAfterRefusal = 1.5f;
constexpr float kMatchAfterSale = 2;

constexpr float kCustomerHintDelay = 3;
constexpr Vec2 kChest{0, 120};

} // namespace

// Brings one customer at once and another every 10 s. It serves both the opening of the shop and a
// return to the hall, so it must also cope with a day whose quota is already met.
void HallForm::admitCustomers() {
    createHeros();
    timers().every(kArrivalTimer, kArrivalInterval, [this] { createHeros(); });
    // The hall may have been left before the offer was due, and without it the day would never end.
    if (isQuotaFinished() && !Player::getInstance()->freeMatchDone)
        showFreeMatch();
}

void HallForm::stopAdmitting() {
    timers().cancel(kArrivalTimer);
}

// Turns the next visit of the day's plan into a walking customer. When the plan has no visit to
// give, the timer keeps running and this call does nothing. Routes and doll are set before
// startGo, which begins the walk.
void HallForm::createHeros() {
    const auto visit = _plan.drawVisit();
    if (!visit)
        return;
    RoleArmature* customer = _customers.emplace_back(RoleArmature::create(visit->role, 1));
    _gamePanel->addChild(customer, kStreetZ);
    customer->setRoutes(visit->pathIn, visit->pathBack);
    customer->setDollModelID(visit->modelId);
    customer->setDollColorID(visit->colorId);
    customer->setDollTextureID(visit->textureId);
    customer->setTouchCallback([this](RoleArmature* sender, TouchPhase) { onTouchHeroCallback(sender); });
    customer->startGo();
    delayExecute(this, kWelcomeDelay, [] { playSound(RES_SOUND_ID_VOICE_WELCOME); });
}

// Starts hearing one customer's wish. Other taps are ignored until that wish is over, because
// currentHero can hold only one customer.
void HallForm::onTouchHeroCallback(RoleArmature* customer) {
    if (dayPhase != HALL_PHASE_OPEN || isHearingWish())
        return;
    cancelGuide();
    blockTouches(kBeat);
    Voices::play(customer->role()->ID, Voices::Occasion::Tapped);
    Player::getInstance()->currentHero = customer;
    customer->acceptOrder();
    timers().once(kWishTimer, kWishDelay, [this] { showEnterCakeModeSelect(); });
}

// The timer covers the 0.1 s between the tap and the form, and the form covers the rest. Checking
// the form alone would let a second tap through in that gap.
bool HallForm::isHearingWish() {
    return timers().isScheduled(kWishTimer) || UIManager::findForm(WINDOW_ID_CUSTOM_NEED);
}

void HallForm::showEnterCakeModeSelect() {
    cancelGuide();
    auto* wish = make<CustomNeedForm>();
    wish->setResultListener([this](int answer) { onWishAnswered(answer); });
    wish->show();
}

// An accepted wish leads to the model selection and leaves the order open. A refused one is
// settled here.
void HallForm::onWishAnswered(int answer) {
    blockTouches();
    if (answer == CustomNeedForm::kAccepted) {
        showWinForm(WINDOW_ID_MODEL_SELECTED);
        return;
    }
    SoundManage::getInstance()->stopSound();
    // The role is read before denyJob, because finishOrder resets the player's state.
    if (const RoleArmature* customer = Player::getInstance()->currentHero)
        Voices::play(customer->role()->ID, Voices::Occasion::Refused);
    denyJob();
    showGuide();
}

// Sends the customer away unserved. The free match is offered only if it has not been offered yet,
// after 1.5 s for the refusal.
void HallForm::denyJob() {
    if (RoleArmature* customer = finishOrder())
        customer->denyAndGoBack();
    if (isQuotaFinished() && !Player::getInstance()->freeMatchOffered)
        delayExecute(this, kMatchAfterRefusal, [this] { showFreeMatch(); });
}

// Sends the customer away served. Outside opening hours it does nothing, so the order is not
// counted then.
void HallForm::finishJob() {
    if (dayPhase != HALL_PHASE_OPEN)
        return;
    if (RoleArmature* customer = finishOrder()) {
        Voices::play(customer->role()->ID, Voices::Occasion::Served);
        customer->happyAndGoBack();
    }
    if (isQuotaFinished())
        delayExecute(this, kMatchAfterSale, [this] { showFreeMatch(); });
}

// Closes the current order for both outcomes, so a refusal raises finishedCount just as a sale
// does. A customer already dismissed is not counted and gets no second farewell. The pointer is
// taken before reset.
RoleArmature* HallForm::finishOrder() {
    RoleArmature* customer = Player::getInstance()->currentHero;
    Player::getInstance()->reset();
    if (customer && customer->isDismissed())
        return nullptr;
    ++finishedCount;
    return customer;
}

// While the hand is on screen no new hint is scheduled. The base class is named explicitly, since
// a plain call would find this method again.
void HallForm::showGuide() {
    if (!guideShowing)
        Form::showGuide(kCustomerHintDelay);
}

void HallForm::cancelGuide() {
    guideShowing = false;
    Form::cancelGuide();
}

// If nobody waits or a wish is being heard, the hint is put off for another delay. Otherwise the
// hand points at a random waiting customer, 120 above its position. With the quota met it neither
// points nor tries again.
void HallForm::onScheduleGuide(UIGuideForm& hand) {
    std::vector<RoleArmature*> waiting;
    std::copy_if(_customers.begin(), _customers.end(), std::back_inserter(waiting),
                 std::mem_fn(&RoleArmature::isWaiting));
    if (waiting.empty() || isHearingWish()) {
        showGuide();
    } else if (!isQuotaFinished()) {
        guideShowing = true;
        hand.showClick(GTools::pick(waiting)->worldPosition() + kChest);
    }
}
