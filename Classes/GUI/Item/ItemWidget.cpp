/*
 * Sets an item up on its host image and keeps the state in which it rests. doWidget() looks up the
 * Item record, builds a picture or an animation from it, hides the host's own picture and sends
 * the host's touches to onItemTouchListener(). If the host, record or animation is missing, it
 * stops early and _render stays null. The setters store a resting value and apply it to the host,
 * and reset() brings the stored values back.
 */
#include "GUI/Item/ItemWidget.h"

#include "Entity/Animation/AniList.h"
#include "Entity/ItemList.h"
#include "GUI/WidgetHelpers.h"
#include "GUI/toys/CTouchManager.h"
#include "services/SoundManage.h"

using namespace engine;

namespace {

constexpr int kTimelineAction = 10000;

} // namespace

ItemWidget::ItemWidget(Image* host, int itemId, std::string image, std::string touchImage)
    : _host(host), _itemId(itemId), _image(std::move(image)), _touchImage(std::move(touchImage)) {}

bool ItemWidget::init() {
    doWidget();
    return true;
}

void ItemWidget::doWidget() {
    _item = ItemList::getInstance()->getItemByID(_itemId);
    // Only stored here; the host keeps the scale of its layout until the stored one is applied, as
    // reset() does.
    if (_item)
        _defaultScale = _item->StandScale;
    else
        logError("config/Item.json has no item {}", _itemId);
    if (!_host)
        return;
    _defaultPosition = _host->position();
    setSize(_host->size());
    _host->addChild(this);

    if (_item)
        _render = _item->AniType == kPicture ? createPlainRender() : createAnimatedRender();
    if (!_render)
        return;
    _render->setPosition(size().center());
    addChild(_render);

    // From here on the host is only the area that takes the touches.
    WidgetHelpers::hideOwnPicture(_host);
    // Keeps the host's colour from being passed down to the render, which is drawn beneath it in
    // the tree.
    _host->setCascadeColor(false);
    _host->setTouchEnabled(true);
    _host->setTouchHandler([this](Widget*, TouchPhase phase) { onItemTouchListener(phase); });
}

Node* ItemWidget::createPlainRender() const {
    // The record's picture comes first, then the one given to the constructor. With neither, the
    // host itself is copied.
    const std::string& picture = _item->Image.empty() ? _image : _item->Image;
    Image* render = picture.empty() ? clone(_host) : make<Image>(picture);
    // A copy of the host brings the host's state along, so each property is set afresh. Touch is
    // off because the host takes the touches.
    render->setVisible(true);
    render->setOpacity(255);
    render->setTouchEnabled(false);
    render->setAnchor({0.5f, 0.5f});
    // It is scaled and turned with the host already.
    render->setScale(1);
    render->setRotation(0);
    return render;
}

// Only animated items get a timeline, tips and a gesture manager; for a plain item these members
// stay null.
Node* ItemWidget::createAnimatedRender() {
    Node* render = AniList::getInstance()->getAnimationByID(_item->ArmatureID);
    if (!render) {
        logError("config/Ani.json has no animation {} for item {}", _item->ArmatureID, _itemId);
        return nullptr;
    }
    _timeline = AniList::getInstance()->getActionTimeByID(_item->ArmatureID, false, false);
    _timeline->play("aniStand", Loop::Yes);
    render->runAction(_timeline.get(), kTimelineAction);
    createTips(render);

    _touchManager = CTouchManager::create(
        this, [this](int code, Vec2) { gestureClickCallBack(code); }, [this](int code) { gestureCallBack(code); });
    addChild(_touchManager);
    return render;
}

void ItemWidget::createTips(Node* render) {
    // Tips are optional: without them _tips is null, and showing or hiding them does nothing.
    _tips = AniList::getInstance()->getAnimationByID(_item->TipsArmatureID);
    if (!_tips)
        return;
    _tips->runAction(AniList::getInstance()->getActionTimeByID(_item->TipsArmatureID, true, true));
    _tips->setVisible(false);
    // The dot in the animation marks where the tips belong; without one they keep their own
    // position.
    if (const Node* dot = render->search("Img_Dot_Tips"))
        _tips->setPosition(dot->position());
    render->addChild(_tips);
}

void ItemWidget::setEnabled(bool enabled) {
    if (_host)
        _host->setTouchEnabled(enabled);
}

void ItemWidget::setDefaultPosition(Vec2 position) {
    _defaultPosition = position;
    if (_host)
        _host->setPosition(position);
}

void ItemWidget::setDefaultZOrder(int zOrder) {
    _defaultZOrder = zOrder;
    if (_host)
        _host->setZOrder(zOrder);
}

void ItemWidget::setDefaultScale(float scale) {
    _defaultScale = scale;
    if (_host)
        _host->setScale(scale);
}

void ItemWidget::reset() {
    setCounter(0);
    flyOut = false;
    clearTargets();
    if (!_host)
        return;
    // Comes before the position is set, or a glide still under way would carry the host off again.
    _host->stopAllActions();
    _host->setTouchEnabled(false);
    _host->setPosition(_defaultPosition);
    // The layout's z-order is not read in doWidget(), so this is 0 unless setDefaultZOrder() was
    // called.
    _host->setZOrder(_defaultZOrder);
    _host->setScale(_defaultScale);
    _host->setVisible(true);
}

void ItemWidget::showGestureTips() {
    if (_tips)
        _tips->setVisible(true);
}

void ItemWidget::hideGestureTips() {
    if (_tips)
        _tips->setVisible(false);
}

void ItemWidget::showPicture(const std::string& picture) {
    // A render that is no Image, or an empty name, leaves everything as it is.
    if (auto* image = dynamic_cast<Image*>(_render); image && !picture.empty()) {
        image->setUsesPictureSize(true);
        image->setPicture(picture);
    }
}

// Needs a record, which a usable item has, since _render is made only from one.
bool ItemWidget::reactsToHolding() const {
    return _item->AniType == kReactsToHolding;
}

int ItemWidget::heldSound() const {
    // The second entry is the loop: with the looping trigger type, {12, 30} gives 30, while {12}
    // and {12, -1} give 0.
    return _item->SoundTriggerType == kLoopsWhileHeld && _item->SoundID.size() > 1 ? std::max(_item->SoundID[1], 0) : 0;
}

void ItemWidget::stopHeldSound() const {
    // stopSound() names no sound, so an item without a loop must not call it and cut off other
    // effects.
    if (heldSound())
        SoundManage::getInstance()->stopSound();
}

void ItemWidget::report(const Callback& callback) {
    // A copy, as the owner may assign another while it runs.
    if (const Callback running = callback)
        running(this);
}
