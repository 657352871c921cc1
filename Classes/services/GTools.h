#pragma once

#include "ScreenMetrics.h"
#include "core/Color.h"
#include "services/Singleton.h"

#include <concepts>
#include <string>
#include <vector>

namespace engine {
class Bitmap;
class Node;
} // namespace engine

/// Ways to carry a node from the 960 x 640 of its layout to the design size. Its parent must span the window.
enum AUTO_LAYOUT : int {
    // Keep the distance to an edge.
    AUTO_LAYOUT_TOP = 1,
    AUTO_LAYOUT_BOTTOM,
    AUTO_LAYOUT_LEFT,
    AUTO_LAYOUT_RIGHT,

    AUTO_LAYOUT_CENTER,
    AUTO_LAYOUT_CENTER_X,
    AUTO_LAYOUT_CENTER_Y,
    AUTO_LAYOUT_TOP_CENTER,
    AUTO_LAYOUT_BOTTOM_CENTER,
    AUTO_LAYOUT_LEFT_MIDDLE,
    AUTO_LAYOUT_RIGHT_MIDDLE,

    // Multiply by GAME_SCALE_X and GAME_SCALE_Y.
    AUTO_LAYOUT_SCALE,
    AUTO_LAYOUT_SCALE_X,
    AUTO_LAYOUT_SCALE_Y,
    AUTO_LAYOUT_POSITION,
    AUTO_LAYOUT_SIZE,
};

/// The helpers that nearly every screen needs: layout, geometry, chance, language, time, texts and the places of
/// advertisements.
class GTools : public zorv::Singleton<GTools> {
public:
    // Layout

    /// Applies the codes in turn, each to what the one before has left.
    static void autoLayoutNode(engine::Node* node, std::same_as<AUTO_LAYOUT> auto... codes) {
        (applyLayout(node, codes), ...);
    }
    static void layoutTop(engine::Node* node) { applyLayout(node, AUTO_LAYOUT_TOP); }
    static void layoutBottom(engine::Node* node) { applyLayout(node, AUTO_LAYOUT_BOTTOM); }
    static void layoutLeft(engine::Node* node) { applyLayout(node, AUTO_LAYOUT_LEFT); }
    static void layoutRight(engine::Node* node) { applyLayout(node, AUTO_LAYOUT_RIGHT); }
    static void layoutCenter(engine::Node* node) { applyLayout(node, AUTO_LAYOUT_CENTER); }
    static void layoutScale(engine::Node* node) { applyLayout(node, AUTO_LAYOUT_SCALE); }
    static void layoutScaleX(engine::Node* node) { applyLayout(node, AUTO_LAYOUT_SCALE_X); }
    static void layoutScaleY(engine::Node* node) { applyLayout(node, AUTO_LAYOUT_SCALE_Y); }
    static void nodeReLayout(engine::Node* node) { autoLayoutNode(node, AUTO_LAYOUT_POSITION, AUTO_LAYOUT_SIZE); }
    /// No device needs a further nudge.
    static void adjustLayoutPostion(engine::Node*) {}
    /// Does nothing when there is no such widget below the root.
    static void setWidgetZOrder(engine::Node* root, const std::string& name, int zOrder);

    // Geometry

    /// Empty for no node.
    static engine::Rect toWorldRect(const engine::Node* node);
    static engine::Vec2 toWorldPoint(const engine::Node* node);
    /// Columns and rows count from 1, from the top left. Beyond the image all is transparent.
    static engine::Color getSpriteColor4BByPixel(const engine::Bitmap& image, engine::Vec2 point);

    // Chance

    /// One of the `count` numbers from `min` on; `min` itself when there are none.
    static int random(int min, int count);
    /// Any entry of a list that is not empty.
    static auto pick(const auto& list) { return list[random(0, static_cast<int>(list.size()))]; }
    /// Different indexes into the list. None unless `count` is below the list's size.
    static std::vector<int> randomIndexFromList(const std::vector<int>& list, int count);
    /// The index, or -1.
    static int findValueInList(const std::vector<int>& list, int value);

    // Language

    /// 1 is Chinese.
    static int getCurrentSysLanguage();
    static bool isChineseLanguage();
    /// In Chinese, "a/b.png" becomes "a/b_cn.png".
    static std::string localized(const std::string& file);

    // Time

    /// Five past nine is "09/05".
    static std::string currentTime();
    /// Seconds since the epoch.
    static std::int64_t currentMachineTime();
    /// 125 is "2:05"; hours are dropped.
    static std::string intToTime(int seconds);

    // Texts

    /// A delimiter at the end leaves no empty piece behind it, and an empty text has no pieces.
    static std::vector<std::string> splitString(const std::string& text, char delimiter);
    /// Keeps every empty piece.
    static std::vector<std::string> split(const std::string& text, const std::string& pattern);
    /// A piece of split(), or else nothing.
    static std::string getStrInPatternString(const std::string& text, const std::string& pattern, int index);

    // Effects

    static bool addAnimation(const std::string& framePrefix, const std::string& name, int count);
    static void removeAnimation(const std::string& name);
    /// A white flash over the running scene.
    static void screenSplash();

    // Advertisements. Boxes are in points.

    /// Halves of the window, as the host counts: its y runs down.
    enum Half : int { kLowerHalf, kUpperHalf, kLeftHalf, kRightHalf };
    static void showNativeAd(int half);
    /// `centered` leaves x to the host.
    static void showNativeWithRect(const engine::Rect& box, bool centered);
    static void showOptAdWithRect(const engine::Rect& box);
    static bool canShowRandomPopAd() { return true; }
    static void endRandomPopAd();

    std::int64_t lastPopAdTime = 0;
    int popAdCount = 0;

private:
    static void applyLayout(engine::Node* node, AUTO_LAYOUT code);
};
