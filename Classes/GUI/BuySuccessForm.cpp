/*
 * Builds a full-window overlay in init() from the values that the constructor stored, then waits
 * for a tap. The light and the prize hang below the dimmed panel, which also catches the tap;
 * dismiss() then reports and removes the form.
 */
#include "GUI/BuySuccessForm.h"

using namespace engine;

namespace {

/// As the layouts' "dim" template.
constexpr Color kDim{0x4A, 0x36, 0xB4, 0xB4};
constexpr float kLightTurnSeconds = 2;
constexpr int kPrizeZ = 1;

} // namespace

BuySuccessForm* BuySuccessForm::create(const std::string& picture, float scale, Callback callback, int number) {
    return make<BuySuccessForm>(picture, scale, std::move(callback), number);
}

BuySuccessForm::BuySuccessForm(std::string picture, float scale, Callback callback, int number)
    : PopupForm(WINDOW_ID_BUY_SUCCESS), _picture(std::move(picture)), _pictureScale(scale),
      _callback(std::move(callback)), _number(number) {}

bool BuySuccessForm::init() {
    createUI();
    return true;
}

void BuySuccessForm::createUI() {
    auto* dim = make<Panel>(windowSize());
    dim->setName("Panel_Dismiss");
    dim->setBackground(kDim);
    dim->setTouchEnabled(true);
    dim->setModal(true);
    dim->setClickHandler([this](Widget*) { dismiss(); });
    addChild(dim);

    auto* light = make<Image>("imgs/common/ui_common_1.png");
    light->setPosition(windowCenter());
    light->runAction(genSpinAction(kLightTurnSeconds));
    dim->addChild(light);
    addParticleOnWidget("animation/effect_jiesuo.plist", dim);
    addParticleOnWidget("animation/effect_huodedaoju_star2.plist", dim);

    auto* prize = make<Image>(_picture);
    prize->setPosition(windowCenter());
    prize->setScale(_pictureScale);
    dim->addChild(prize, kPrizeZ);

    // Read once, during init(): a later setNumber() does not change what floats. The start is half
    // the prize's height from the centre.
    if (_number > 0)
        floatNumber(_number, this, windowCenter() - Vec2{0, prize->height() / 2});
    playSound(RES_SOUND_ID_REWARD_SHOWN);
}

void BuySuccessForm::dismiss() {
    // Called while the form is still in place. Removal comes last, since the form may be gone
    // after it.
    if (_callback)
        _callback();
    removeFromParent();
}
