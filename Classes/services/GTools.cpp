/*
 * Carries nodes from their layout to the window and answers small questions about places, chance,
 * language, time and text. The layout codes end in applyLayout(), which works from the node's
 * present values and the difference between the window and the layout's size. The text helpers
 * build on one another: splitString() and getStrInPatternString() both cut through split().
 */
#include "services/GTools.h"

#include "Engine.h"
#include "gfx/Bitmap.h"
#include "services/ZorvUtils.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kSplashSeconds = 0.5f;
constexpr int kSplashZ = 100;

} // namespace

// The codes for top, right, scale, position and size start from the node's present values, so
// applying one twice moves or scales it twice. Those that only centre set a fixed place and can be
// repeated.
void GTools::applyLayout(Node* node, AUTO_LAYOUT code) {
    const Size window = windowSize();
    const Vec2 center = window.center();
    // In a window 768 high, a node at y 600 in a layout 640 high goes to 728, still 40 below the
    // top.
    const float top = node->y() + (window.height - kLayoutSize.height);
    const float right = node->x() + (window.width - kLayoutSize.width);

    switch (code) {
    // Coordinates start at the lower left, so these distances hold without a move.
    case AUTO_LAYOUT_BOTTOM:
    case AUTO_LAYOUT_LEFT: break;
    case AUTO_LAYOUT_TOP: node->setY(top); break;
    case AUTO_LAYOUT_RIGHT: node->setX(right); break;
    case AUTO_LAYOUT_CENTER: node->setPosition(center); break;
    case AUTO_LAYOUT_CENTER_X:
    case AUTO_LAYOUT_BOTTOM_CENTER: node->setX(center.x); break;
    case AUTO_LAYOUT_CENTER_Y:
    case AUTO_LAYOUT_LEFT_MIDDLE: node->setY(center.y); break;
    case AUTO_LAYOUT_TOP_CENTER: node->setPosition({center.x, top}); break;
    case AUTO_LAYOUT_RIGHT_MIDDLE: node->setPosition({right, center.y}); break;
    case AUTO_LAYOUT_SCALE: node->setScale(node->scaleX() * GAME_SCALE_X, node->scaleY() * GAME_SCALE_Y); break;
    case AUTO_LAYOUT_SCALE_X: node->setScaleX(node->scaleX() * GAME_SCALE_X); break;
    case AUTO_LAYOUT_SCALE_Y: node->setScaleY(node->scaleY() * GAME_SCALE_Y); break;
    case AUTO_LAYOUT_POSITION: node->setPosition({node->x() * GAME_SCALE_X, node->y() * GAME_SCALE_Y}); break;
    case AUTO_LAYOUT_SIZE: node->setSize({node->width() * GAME_SCALE_X, node->height() * GAME_SCALE_Y}); break;
    }
}

void GTools::setWidgetZOrder(Node* root, const std::string& name, int zOrder) {
    if (Node* widget = root->search(name))
        widget->setZOrder(zOrder);
}

Rect GTools::toWorldRect(const Node* node) {
    return node ? node->worldBounds() : Rect{};
}

// Needs a node; toWorldRect() is the one that takes null.
Vec2 GTools::toWorldPoint(const Node* node) {
    return node->worldPosition();
}

Color GTools::getSpriteColor4BByPixel(const Bitmap& image, Vec2 point) {
    // Held within bounds first, as a float may be too large for an int.
    const auto index = [](float place, int size) {
        return static_cast<int>(std::fmin(std::fmax(place, 1), static_cast<float>(size) + 1)) - 1;
    };
    return image.at(index(point.x, image.width()), index(point.y, image.height()));
}

int GTools::random(int min, int count) {
    return zorv::Tools::random(min, count);
}

// Draws again on a repeat. With count below size an unused index is left, so the loop can end;
// with an equal or larger count it is not entered.
std::vector<int> GTools::randomIndexFromList(const std::vector<int>& list, int count) {
    const int size = static_cast<int>(list.size());
    std::vector<int> drawn;
    while (count < size && std::ssize(drawn) < count) {
        if (const int index = random(0, size); findValueInList(drawn, index) < 0)
            drawn.push_back(index);
    }
    return drawn;
}

// Of equal values the first is found.
int GTools::findValueInList(const std::vector<int>& list, int value) {
    const auto found = std::find(list.begin(), list.end(), value);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

int GTools::getCurrentSysLanguage() {
    return static_cast<int>(language());
}

bool GTools::isChineseLanguage() {
    return language() == Language::Chinese;
}

std::string GTools::localized(const std::string& file) {
    if (!isChineseLanguage())
        return file;
    // Without a dot rfind() answers npos, which min() turns into the end of the name: "icon"
    // becomes "icon_cn".
    return std::string(file).insert(std::min(file.rfind('.'), file.size()), "_cn");
}

std::string GTools::currentTime() {
    const std::tm now = wallClock().localTime();
    return fmt::format("{:02}/{:02}", now.tm_hour, now.tm_min);
}

std::int64_t GTools::currentMachineTime() {
    return wallClock().seconds();
}

std::string GTools::intToTime(int seconds) {
    // 3725 seconds are 62 minutes and 5 seconds, and 62 % 60 leaves "2:05".
    return fmt::format("{}:{:02}", seconds / 60 % 60, seconds % 60);
}

std::vector<std::string> GTools::splitString(const std::string& text, char delimiter) {
    auto pieces = split(text, std::string(1, delimiter));
    // Takes off one empty piece at most: "a,b,," cut at commas gives "a", "b" and "". back() needs
    // split() to answer at least one piece, even for an empty text.
    if (pieces.back().empty())
        pieces.pop_back();
    return pieces;
}

std::vector<std::string> GTools::split(const std::string& text, const std::string& pattern) {
    return ZorvUtils::cut(text, pattern);
}

std::string GTools::getStrInPatternString(const std::string& text, const std::string& pattern, int index) {
    const auto pieces = split(text, pattern);
    return index >= 0 && index < std::ssize(pieces) ? pieces[index] : "";
}

bool GTools::addAnimation(const std::string& framePrefix, const std::string& name, int count) {
    return pictures().addAnimation(framePrefix, name, count);
}

void GTools::removeAnimation(const std::string& name) {
    pictures().removeAnimation(name);
}

void GTools::screenSplash() {
    Scene* scene = stage().runningScene();
    if (!scene)
        return;
    auto* flash = make<ColorLayer>(kWhite);
    scene->addChild(flash, kSplashZ);
    // The layer takes itself away once it has faded, so repeated flashes do not pile up on the
    // scene.
    flash->runAction(sequence(fadeOut(kSplashSeconds), removeSelf()));
}
