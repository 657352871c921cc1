// A customer's looks: its actions, its bubble and its taps. Its visit is in RoleArmatureVisit.cpp.

#include "GUI/hall/RoleArmature.h"

#include "Engine.h"
#include "Entity/Animation/AniList.h"
#include "Entity/Role.h"
#include "Entity/RoleActionList.h"
#include "GUI/WidgetHelpers.h"
#include "GUI/hall/DollRender.h"
#include "services/Notifications.h"

using namespace engine;

namespace {

constexpr int kDialogZ = 1;
constexpr int kSparkleZ = 10;
constexpr float kDollScale = 0.15f;
constexpr Vec2 kDollPlace{0.6f, 0.5f};
// Seconds at full size between two pulses. With the three scalings of 0.8, 0.1 and 0.05 seconds,
// one round takes 6.95.
constexpr float kBubbleRest = 6;

constexpr int kOneStarAnimation = 11;
constexpr float kRatingSeconds = 1;

} // namespace

RoleArmature* RoleArmature::create(const Role* role, float scale) {
    return role ? make<RoleArmature>(*role, scale) : nullptr;
}

// The role is kept by pointer, not copied, so it must outlive the character. The base scale is
// kept apart because turnFor() overwrites the node's own scale at route steps.
RoleArmature::RoleArmature(const Role& role, float scale)
    : Skeleton(role.Json, role.Atals, scale), _role(&role), _baseScale(scale) {}

bool RoleArmature::init() {
    playAction(ROLE_ACTION_STAND, Loop::Yes);

    Node* dialog = loadLayout("ui/UI_Role_Dialog.csb");
    // Shifts the layout left by half the role's width, so that a panel starting at its left edge
    // is centred on the origin: a width of 200 gives -100.
    dialog->setX(-_role->Size.width / 2);
    addChild(dialog, kDialogZ);
    _body = dialog->find<Panel>("Panel_Role");
    _body->setSize(_role->Size);
    if (_body->isStandIn()) {
        // Even without its layout a customer can be tapped, or the day would never end.
        _body->setTouchEnabled(true);
        dialog->addChild(_body);
    }
    _bubble = dialog->find<Widget>("Image_Dialog");
    _bubble->setPosition(_role->ClothPos);
    _tips = dialog->find<Widget>("Image_Tips");

    _dollPanel = dialog->find<Widget>("Panel_Doll");
    _doll = make<DollRender>();
    _doll->setPosition(_dollPanel->scaledSize().at(kDollPlace));
    _doll->setScale(kDollScale);
    _dollPanel->addChild(_doll);

    hideDialog();
    hideTips();
    for (Widget* widget : {_body, _bubble, _tips})
        widget->setTouchHandler([this](Widget* sender, TouchPhase phase) { onTouchCallback(sender, phase); });
    return true;
}

int RoleArmature::getDollModelID() const {
    return _doll->modelId;
}

int RoleArmature::getDollColorID() const {
    return _doll->colorId;
}

int RoleArmature::getDollTextureID() const {
    return _doll->textureId;
}

// The id is stored before fresh() runs, so the refresh sees the new value. The two setters below
// work the same way.
void RoleArmature::setDollModelID(int id) {
    _doll->modelId = id;
    _doll->fresh();
}

void RoleArmature::setDollColorID(int id) {
    _doll->colorId = id;
    _doll->fresh();
}

void RoleArmature::setDollTextureID(int id) {
    _doll->textureId = id;
    _doll->fresh();
}

// The clip's name is looked up by role and action together. When the tables have no such pair, the
// current clip goes on undisturbed.
void RoleArmature::playAction(int id, Loop loop) {
    const RoleAction* action = RoleActionList::getInstance()->getRoleActionByID(_role->ID, id);
    if (!action)
        return;
    play(action->ActionName, loop);
    if (loop == Loop::No)
        queueAction(ROLE_ACTION_STAND);
}

void RoleArmature::queueAction(int id) {
    if (const RoleAction* action = RoleActionList::getInstance()->getRoleActionByID(_role->ID, id))
        queue(action->ActionName, Loop::Yes);
}

void RoleArmature::playAnimationById(int id, bool loop) {
    // This also ends a walk or a fidget in progress, whose callbacks would otherwise start another
    // clip over this one.
    stopAllActions();
    playAction(id, Loop{loop});
}

void RoleArmature::playGiveMoneyAnimation() {
    playAnimationById(ROLE_ACTION_IDLE, true);
    // queueAction() loops what it queues, so the paying clip repeats until another is played.
    queueAction(ROLE_ACTION_PAY);
}

void RoleArmature::playRateStarAnimation(int stars) {
    hideDialog();
    // Two stars give 12 and three give 13. Any other count, such as 0 or 4, falls back to 11.
    const int id = kOneStarAnimation + (stars == 2 || stars == 3 ? stars - 1 : 0);
    Armature* rating = AniList::getInstance()->getAnimationArmature(id);
    if (!rating)
        return;
    addChild(rating);
    rating->playMovement(AniList::getInstance()->getAnimationName(id));
    // The sparkles hang on the character and not on the rating, which is removed right after they
    // appear.
    auto sparkle = [this] {
        WidgetHelpers::addParticleOnNode("animation/effect_wancheng.plist", this, _role->RateStarPos, kSparkleZ);
    };
    rating->runAction(sequence(delay(kRatingSeconds), call(sparkle), removeSelf()));
}

void RoleArmature::showDialog(int) {
    if (isDismissed())
        return;
    setOffered(_bubble, true);
    // The bubble can be shown again while it still pulses. The old pulse has to stop first, or two
    // would set the scale against each other.
    _bubble->stopAllActions();
    _bubble->setScale(0);
    _bubble->runAction(
        forever(sequence(scaleTo(0.8f, 1.05f), scaleTo(0.1f, 0.95f), scaleTo(0.05f, 1), delay(kBubbleRest))));
    playAction(ROLE_ACTION_GREET, Loop::No);
    // A customer on its way out asks for nothing, so it neither counts as waiting nor brings up
    // the guide.
    if (!_walkingBack) {
        _waiting = true;
        notifications().post(Notify::kShowRoleGuide);
    }
}

void RoleArmature::showCheckoutDialog() {
    _dollPanel->setScale(1);
    showDialog();
}

// Visibility, brightness and touch change together, so a hidden bubble or tip takes no taps.
void RoleArmature::setOffered(Widget* widget, bool offered) {
    widget->setVisible(offered);
    widget->setBright(offered);
    widget->setTouchEnabled(offered);
}

// Changes touch alone: a hidden bubble or tip stays hidden when this enables it.
void RoleArmature::setTouchEnable(bool enabled) {
    for (Widget* widget : {_body, _bubble, _tips})
        widget->setTouchEnabled(enabled);
}

void RoleArmature::onTouchCallback(Widget* sender, TouchPhase phase) {
    // A customer that is walking or at the bar ignores taps until its status is ready.
    if (_status != ROLE_STATUS_READY || isDismissed())
        return;
    if (phase == TouchPhase::Began) {
        sender->runAction(WidgetHelpers::genSquashAction());
    } else if (phase == TouchPhase::Ended) {
        sender->setScale(1);
        if (_touchCallback)
            _touchCallback(this, phase);
    }
}
