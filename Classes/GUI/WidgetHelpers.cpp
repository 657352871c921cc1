/*
 * Gives widgets their shared behaviour: buttons, delays, dragged pieces, pictures and look-ups by
 * name. The squashing buttons are built on onSquash(), and the waiting ones add delayExecute(),
 * which turns touch off and queues an action on the node itself. What has to be remembered is
 * therefore kept by the node or captured in a callback: the home position as text on the node, the
 * pending act in its action. Stopping all actions of a node thus also cancels its pending delays,
 * so start a motion first and the delay after it.
 */
#include "GUI/WidgetHelpers.h"

#include "Entity/MessageList.h"
#include "GUI/GameScene.h"
#include "services/GTools.h"
#include "services/SoundManage.h"
#include "services/ZorvUtils.h"

#include <algorithm>

using namespace engine;

namespace {

// A tag of its own lets delayShowReddot() stop its earlier wait without touching the widget's
// other actions.
constexpr int kRedDotAction = 1000;
constexpr float kRedDotDelay = 5;
constexpr int kParticleZ = 10;
constexpr const char* kChineseFont = "fonts/fzsejw.ttf";

void setVisibleIfThere(Node* node, bool visible) {
    if (node)
        node->setVisible(visible);
}

void setChildrenVisible(Node* parent, bool visible) {
    for (Node* child : parent->children())
        child->setVisible(visible);
}

} // namespace

void WidgetHelpers::onSquash(Widget* button, Callback onRelease) {
    button->setTouchEnabled(true);
    button->setTouchHandler([onRelease = std::move(onRelease)](Widget* sender, TouchPhase phase) {
        // The click and squash come at once, but the act waits for the release and is dropped if
        // the button has been hidden meanwhile.
        if (phase == TouchPhase::Began)
            pressFeedback(sender);
        else if (phase == TouchPhase::Ended && sender->isShown())
            onRelease();
    });
}

void WidgetHelpers::onPress(Widget* button, Callback act) {
    onSquash(button, [button, act = std::move(act)] {
        // The rest starts before the act, because the act may take the button out of the scene.
        delayEnableWidget(button);
        act();
    });
}

void WidgetHelpers::onPressDelayed(Widget* button, float seconds, Callback act) {
    // onThisScreen() is called at the release, so the screen it compares with is the one showing
    // then, not the one on which the button was wired.
    onSquash(button, [=, act = std::move(act)] { delayExecute(button, seconds, onThisScreen(act)); });
}

WidgetHelpers::Callback WidgetHelpers::onThisScreen(Callback act) {
    const auto changes = [] {
        const GameScene* scene = Form::gameScene();
        return scene ? scene->screenChanges() : 0;
    };
    // The count is taken now and compared when the act is due: noted at 3 and found at 4, the act
    // is dropped. With no game scene both counts are 0 and the act runs.
    return [changes, act = std::move(act), pressedOn = changes()] {
        if (changes() == pressedOn)
            act();
    };
}

void WidgetHelpers::onTap(Widget* button, Callback act) {
    button->setTouchEnabled(true);
    button->setClickHandler([act = std::move(act)](Widget*) {
        playSound(RES_SOUND_ID_BUTTON);
        act();
    });
}

void WidgetHelpers::pressFeedback(Node* button) {
    playSound(RES_SOUND_ID_BUTTON);
    ButtonAction(button);
}

void WidgetHelpers::playSound(RES_SOUND_ID id) {
    SoundManage::getInstance()->playSound(id);
}

void WidgetHelpers::delayExecute(Node* node, float seconds, Callback act) {
    auto* widget = dynamic_cast<Widget*>(node);
    if (widget)
        widget->setTouchEnabled(false);
    const auto wake = [widget] {
        if (widget)
            widget->setTouchEnabled(true);
    };
    // Touch comes back before the act runs, so an act that switches it off again has the last
    // word. If the node's actions are stopped during the wait, neither call happens and the widget
    // stays untouchable. Of two overlapping delays, the shorter one already brings touch back.
    node->runAction(sequence(delay(seconds), call(wake), call(std::move(act))));
}

void WidgetHelpers::delayExecuteWithNode(Node* node, float seconds, std::function<void(Node*)> act) {
    delayExecute(node, seconds, [node, act = std::move(act)] { act(node); });
}

void WidgetHelpers::delayEnableWidget(Widget* widget, float seconds) {
    delayExecute(widget, seconds, {});
}

void WidgetHelpers::delayShowReddot(Widget* widget) {
    const auto showDot = [widget](bool visible) { setVisibleIfThere(widget->search("Img_RedDot"), visible); };
    // A repeated call starts the wait afresh: called at 0 and again at 3 seconds, the dot appears
    // at 8.
    widget->stopAction(kRedDotAction);
    showDot(false);
    widget->runAction(sequence(delay(kRedDotDelay), call([showDot] { showDot(true); })), kRedDotAction);
}

void WidgetHelpers::rememberHome(Node* node) {
    // The home travels with the node as text, which homeOf() parses back. Call this before any of
    // the restoring methods.
    node->setPositionText(ZorvUtils::pointToString(node->position()));
}

Vec2 WidgetHelpers::homeOf(const Node* node) {
    return ZorvUtils::toPoint(node->positionText());
}

void WidgetHelpers::restoreWidgetPosition(Node* node, float seconds) {
    if (seconds > 0)
        node->runAction(moveTo(seconds, homeOf(node)));
    else
        node->setPosition(homeOf(node));
}

void WidgetHelpers::restoreAndDisableWidget(Widget* widget, float seconds) {
    const auto arrive = [widget] {
        widget->setTouchEnabled(true);
        widget->setVisible(true);
        widget->setOpacity(255);
        if (Node* attachment = widget->childByTag(kAttachmentTag))
            attachment->removeFromParent();
    };
    widget->setTouchEnabled(false);
    // Even with no travel time the placing is an action, so that arrive follows it in the same
    // sequence. The home is read now, and a later rememberHome() does not redirect a piece on its
    // way.
    widget->runAction(sequence(seconds > 0 ? moveTo(seconds, homeOf(widget)) : placeAt(homeOf(widget)), call(arrive)));
}

void WidgetHelpers::moveToFinger(Widget* widget) {
    widget->setPosition(widget->toParentSpace(widget->touchPosition()));
}

Vec2 WidgetHelpers::worldCenter(const Node* node) {
    return node->toWorld(node->size().center());
}

Image* WidgetHelpers::localize(Image* image) {
    image->setUsesPictureSize(true);
    const std::string& picture = image->pictureName();
    // A picture that already ends in "_cn.png" is left as it is, so calling this twice on an image
    // does not localize the name twice.
    if (GTools::isChineseLanguage() && !picture.empty() && !picture.ends_with("_cn.png"))
        image->setPicture(GTools::localized(picture));
    return image;
}

void WidgetHelpers::showMessage(Text* label, int messageId) {
    // In other languages the label keeps the font it has.
    if (GTools::isChineseLanguage())
        label->setFont(kChineseFont);
    label->setText(MessageList::getInstance()->textOf(messageId));
}

Skeleton* WidgetHelpers::makeSkeleton(const std::string& stem, float scale) {
    return make<Skeleton>(stem + ".json", stem + ".atlas", scale);
}

void WidgetHelpers::shrinkToFit(Node* node, Size room) {
    // One factor serves both axes, which keeps the proportions; the present scale is among the
    // candidates, so nothing grows. A node of 200 by 100 at scale 1 in a room of 100 by 80 gets
    // min(1, 0.5, 0.8) = 0.5. An empty node is skipped, as its size is the divisor.
    if (!node->size().isEmpty())
        node->setScale(std::min({node->scaleX(), room.width / node->width(), room.height / node->height()}));
}

Timeline* WidgetHelpers::playLayoutClip(Node* node, const std::string& file, const std::string& clip) {
    auto* timeline = make<Timeline>(file);
    node->runAction(timeline);
    timeline->play(clip, Loop::No);
    return timeline;
}

ParticleSystem* WidgetHelpers::addParticleOnNode(const std::string& file, Node* parent, Vec2 position, int zOrder) {
    auto* particles = make<ParticleSystem>(file);
    particles->setRemovesItself(true);
    particles->setPosition(position);
    parent->addChild(particles, zOrder);
    return particles;
}

ParticleSystem* WidgetHelpers::addParticleOnWidget(const std::string& file, Node* widget) {
    return addParticleOnNode(file, widget, widget->scaledSize().center(), kParticleZ);
}

Widget* WidgetHelpers::getChildWidgetByName(Node* root, std::string_view name) {
    // Null when the name is not found, and also when the node found is not a Widget.
    return dynamic_cast<Widget*>(root->search(name));
}

void WidgetHelpers::showSubWidgetByName(Node* root, std::string_view name) {
    setVisibleIfThere(root->search(name), true);
}

void WidgetHelpers::hideSubWidgetByName(Node* root, std::string_view name) {
    setVisibleIfThere(root->search(name), false);
}

void WidgetHelpers::showSubNodeByName(Node* root, std::string_view name) {
    setVisibleIfThere(root->childByName(name), true);
}

void WidgetHelpers::hideSubNodeByName(Node* root, std::string_view name) {
    setVisibleIfThere(root->childByName(name), false);
}

void WidgetHelpers::showWidgetItem(Node* parent) {
    setChildrenVisible(parent, true);
}

void WidgetHelpers::hideWidgetItem(Node* parent) {
    setChildrenVisible(parent, false);
}

void WidgetHelpers::hideOwnPicture(Node* node) {
    // Without this the zero opacity would pass down to the children. Making the node invisible
    // instead would hide them as well.
    node->setCascadeOpacity(false);
    node->setOpacity(0);
}
