/*
 * Fits loaded layouts to the window and the player's language, and gives buttons and nodes a
 * shared click sound and entrance. The helpers keep no state of their own, so each works on
 * whatever node or text it is handed.
 */
#include "MiniHelpers.h"

#include "MiniGTools.h"

#include <cstdlib>

using namespace engine;

namespace mini {
namespace {

constexpr float kEdgeMargin = 10;

} // namespace

int randomBelow(int count) {
    // The guard matters because a modulus by zero is undefined.
    return count > 0 ? std::rand() % count : 0;
}

std::string localized(const std::string& picture) {
    // "board.png" becomes "board_cn.png"; a name without ".png" comes back unchanged.
    const auto ending = picture.rfind(".png");
    if (language() != Language::Chinese || ending == std::string::npos)
        return picture;
    return picture.substr(0, ending) + "_cn.png";
}

Image* findLocalized(Node* root, const std::string& name) {
    auto* image = root->find<Image>(name);
    image->setUsesPictureSize(true);
    image->setPicture(localized(image->pictureName()));
    return image;
}

void stretchToWidth(Node* node, float width) {
    // A node without width is left alone, since the division below would give no usable scale.
    if (node->width() > 0)
        node->setScaleX(width / node->width());
}

void stretchToHeight(Node* node, float height) {
    if (node->height() > 0)
        node->setScaleY(height / node->height());
}

void stretchToWindow(Node* node) {
    stretchToWidth(node, windowSize().width);
    stretchToHeight(node, windowSize().height);
}

void pinToTop(Node* panel) {
    panel->setY(windowSize().height - panel->height());
}

void pinToRight(Node* button) {
    button->setX(windowSize().width - button->width() / 2 - kEdgeMargin);
}

void onClick(Widget* button, std::function<void()> action) {
    button->setClickHandler([action = std::move(action)](Widget*) {
        miniTools().playEffect(EFFECT_MUSIC_BUTTON);
        action();
    });
}

void delayShowNode(Node* node, float seconds, MINI_FORM_SHOW_SPEED speed) {
    const float step = speed == MINI_FORM_SHOW_FAST ? 0.05f : speed == MINI_FORM_SHOW_SLOW ? 0.15f : 0.1f;
    // This also drops actions that have nothing to do with the entrance. At normal speed the three
    // steps, to 1.3, 0.9 and 1, take 0.3 seconds after the delay.
    node->stopAllActions();
    node->setScale(0);
    node->runAction(sequence(delay(seconds), scaleTo(step, 1.3f), scaleTo(step, 0.9f), scaleTo(step, 1)));
}

} // namespace mini
