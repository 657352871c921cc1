/*
 * Builds a pop-up that shows the doll the current customer wants and, a moment later, the customer
 * in person with a spoken wish. Model, colour and texture come from the RoleArmature that Player
 * holds as currentHero; without one the form still opens, with its buttons but no doll and no
 * customer. Every button carries an optional answer, which travels from its touch handler through
 * close() to the listener, and the listener runs in the callback given to closeFormAction().
 */
#include "GUI/hall/CustomNeedForm.h"

#include "Entity/Role.h"
#include "GUI/hall/DollRender.h"
#include "GUI/hall/RoleArmature.h"
#include "services/GTools.h"
#include "services/Player.h"
#include "services/Voices.h"

using namespace engine;

namespace {

constexpr const char* kBox = "Panel_Center";
constexpr float kDollScale = 0.45f;
constexpr float kCustomerScale = 1.3f;
constexpr float kCustomerDelay = 0.1f;

} // namespace

bool CustomNeedForm::init() {
    createUI();
    hideBanner();
    return true;
}

void CustomNeedForm::createUI() {
    playSound(RES_SOUND_ID_POPUP_OPEN);
    loadRoot("ui/UI_CustomNeed.csb");
    GTools::autoLayoutNode(find(kBox), AUTO_LAYOUT_CENTER_X);
    showFormAction(root(), kBox);

    if (const RoleArmature* customer = Player::getInstance()->currentHero) {
        showDoll(*customer);
        // Captures the role pointer and not the armature, so the delayed call does not need the
        // armature to be there still. The role itself must be non-null, as it is dereferenced.
        delayExecute(this, kCustomerDelay, [this, role = customer->role()] { showCustomer(*role); });
    }

    wireButton(find<Widget>("Btn_Close"), std::nullopt);
    wireButton(localize(find<Image>("Btn_Exit")), kRefused);
    Image* accept = localize(find<Image>("Btn_Ok"));
    wireButton(accept, kAccepted);
    RepeatButtonAction(accept);
}

void CustomNeedForm::showDoll(const RoleArmature& customer) {
    Node* panel = find("Panel_Doll");
    auto* doll = make<DollRender>();
    doll->modelId = customer.getDollModelID();
    doll->colorId = customer.getDollColorID();
    doll->textureId = customer.getDollTextureID();
    doll->fresh();
    doll->setPosition(panel->scaledSize().center());
    doll->setScale(kDollScale);
    panel->addChild(doll);
}

void CustomNeedForm::showCustomer(const Role& role) {
    RoleArmature* customer = RoleArmature::create(&role, 1);
    customer->setScale(kCustomerScale);
    customer->playAnimationById(ROLE_ACTION_WISH, true);
    customer->setTouchEnable(false);
    find("Panel_Role")->addChild(customer);
    Voices::play(role.ID, Voices::Occasion::Wish);
}

void CustomNeedForm::wireButton(Widget* button, std::optional<int> answer) {
    button->setTouchHandler([this, answer](Widget* sender, TouchPhase phase) {
        // An empty optional never equals kAccepted, so the close button sounds and reacts like a
        // refusal.
        if (phase == TouchPhase::Began && answer == kAccepted) {
            playSound(RES_SOUND_ID_BUTTON);
        } else if (phase == TouchPhase::Began) {
            playSound(RES_SOUND_ID_POPUP_CLOSE);
            ButtonAction(sender);
        } else if (phase == TouchPhase::Ended) {
            sender->setScale(1);
            close(answer);
        }
    });
}

void CustomNeedForm::close(std::optional<int> answer) {
    closeFormAction(root(), true, kBox, [this, answer] {
        // Tests whether there is an answer, not its value: kRefused is 0 and still reaches the
        // listener.
        if (answer && _listener)
            _listener(*answer);
    });
}
