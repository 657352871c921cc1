/*
 * Builds the scale, turn and move animations that the screens share. The gen methods only return
 * an action; the others put one on a node, mostly through restart(), which clears whatever the
 * node was doing, including a wait started by delayExecute(). A callback given as `then` is the
 * last step of its sequence, so it is lost if another motion replaces this one before the end. The
 * button and panel motions finish at scale 1, whatever the scale was before.
 */
#include "GUI/WidgetHelpers.h"

using namespace engine;

namespace {

constexpr float kBeat = 0.1f;

void restart(Node* node, Action* action) {
    if (!node)
        return;
    // Two actions that scale the same node would fight over it, so the old ones go first.
    node->stopAllActions();
    node->runAction(action);
}

float beatOf(FORM_SHOW_SPEED speed) {
    return speed == FORM_SHOW_SPEED_FAST ? 0.05f : speed == FORM_SHOW_SPEED_SLOW ? 0.15f : kBeat;
}

void bounce(Node* node, float startScale, float wait, Action* action, WidgetHelpers::Callback then) {
    // The start scale is set at once, not after the wait: a node about to appear stays at 0 during
    // it, one about to vanish stays whole. After vanishing the node is still visible, only at
    // scale 0.
    node->setVisible(true);
    node->setScale(startScale);
    restart(node, sequence(delay(wait), action, call(std::move(then))));
}

} // namespace

Action* WidgetHelpers::genSquashAction() {
    // Three beats of 0.1 seconds: wide and flat, narrow and tall, then back to 1.
    return sequence(scaleTo(kBeat, 1.3f, 0.7f), scaleTo(kBeat, 0.7f, 1.3f), scaleTo(kBeat, 1));
}

Action* WidgetHelpers::genBounceShowAction() {
    // The steps add up to 0.08 + 0.08 + 0.14 + 0.4 = 0.7 seconds.
    return sequence(scaleTo(0, 0), eased(Easing::Out, scaleTo(0.08f, 0.3f, 1.1f)),
                    eased(Easing::Out, scaleTo(0.08f, 0.8f, 1.1f)), eased(Easing::Out, scaleTo(0.14f, 1.1f, 0.6f)),
                    eased(Easing::ElasticOut, scaleTo(0.4f, 1)));
}

Action* WidgetHelpers::genBounceDisappearAction() {
    return sequence(scaleTo(0, 1), scaleTo(kBeat, 1.1f, 0.65f), scaleTo(kBeat, 0.75f, 1.1f), scaleTo(kBeat, 0.3f, 1.1f),
                    scaleTo(0.08f, 0));
}

Action* WidgetHelpers::genSpinAction(float secondsPerTurn) {
    return forever(rotateBy(secondsPerTurn, 360));
}

void WidgetHelpers::ButtonAction(Node* node, Callback then) {
    restart(node, sequence(genSquashAction(), call(std::move(then))));
}

void WidgetHelpers::ButtonAction2(Node* node, Callback then) {
    restart(node, sequence(scaleTo(kBeat, 1.2f), scaleTo(kBeat, 0.8f), scaleTo(kBeat, 1), call(std::move(then))));
}

void WidgetHelpers::RepeatButtonAction(Node* node) {
    restart(node, forever(sequence(genSquashAction(), delay(1))));
}

void WidgetHelpers::ButtonBreathAction(Node* node) {
    restart(node, forever(sequence(scaleTo(1, 1.1f), scaleTo(1, 1))));
}

void WidgetHelpers::elasticPanelAction(Node* node, Callback then) {
    // restart() checks for null itself, but the width is set before that call.
    if (node)
        node->setScaleX(0);
    restart(node, sequence(scaleTo(kBeat, 1.1f, 1), scaleTo(kBeat, 0.9f, 1), scaleTo(kBeat, 1), call(std::move(then))));
}

void WidgetHelpers::delayShowNode(Node* node, float wait, FORM_SHOW_SPEED speed, bool breathe) {
    const float beat = beatOf(speed);
    const auto settle = [node, breathe] {
        if (breathe)
            ButtonBreathAction(node);
    };
    node->setScale(0);
    // The pop takes three beats after the wait, 0.3 seconds at normal speed and 0.45 at slow.
    // settle has to come last, because the breathing it may start stops all the node's actions,
    // this sequence included.
    restart(node, sequence(delay(wait), scaleTo(beat, 1.3f), scaleTo(beat, 0.9f), scaleTo(beat, 1), call(settle)));
}

void WidgetHelpers::PulseNode(Node* node, float first, float second, float seconds, bool endless, bool stopFirst) {
    if (!node)
        return;
    // Without stopFirst the pulse is added to the actions already running, such as a move.
    if (stopFirst)
        node->stopAllActions();
    Action* pulse =
        sequence(eased(Easing::ExpoIn, scaleTo(seconds, first)), eased(Easing::ExpoOut, scaleTo(seconds, second)));
    node->runAction(endless ? forever(pulse) : pulse);
}

void WidgetHelpers::NodeElasticAppear(Node* node, Callback then, float wait) {
    bounce(node, 0, wait, genBounceShowAction(), std::move(then));
}

void WidgetHelpers::NodeElasticDisAppear(Node* node, Callback then, float wait) {
    bounce(node, 1, wait, genBounceDisappearAction(), std::move(then));
}

void WidgetHelpers::floatNumber(int number, Node* parent, Vec2 from) {
    constexpr Color kGold{0xFF, 0xD4, 0x5E};
    constexpr Color kInk{0x5B, 0x3A, 0x4A};
    constexpr float kRiseSeconds = 1.5f;
    constexpr Vec2 kRise{0, 200};
    constexpr int kNumberZ = 99;

    const TextStyle style{
        .font = "fonts/ARLRDBD.TTF", .fontSize = 50, .color = kGold, .outlineColor = kInk, .outlineWidth = 5};
    // The sign is always written, so 4 gives "+4", -3 gives "-3" and 0 gives "+0".
    auto* label = make<Text>(fmt::format("{:+}", number), style);
    label->setPosition(from);
    label->runAction(sequence(moveBy(kRiseSeconds, kRise), removeSelf()));
    parent->addChild(label, kNumberZ);
}

void WidgetHelpers::playItemEnterAnimation(const Node* target, Node* item, Callback then) {
    const auto arrive = [item] {
        if (auto* widget = dynamic_cast<Widget*>(item))
            widget->setTouchEnabled(true);
    };
    // The target's position is read now and used as it is, so item and target need parents with
    // the same coordinates. Touch is switched on before the callback, which can still switch it
    // off.
    item->runAction(sequence(delay(0.5f), moveTo(0.5f, target->position()), call(arrive), call(std::move(then))));
}
