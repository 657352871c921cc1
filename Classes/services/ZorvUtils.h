#pragma once

#include "core/Geometry.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zorv {

/// The text forms of points, sizes, boxes, lists and times. Numbers that can't be read stay 0.
class ZorvUtils {
public:
    /// A text to be read, for which null is as good as empty.
    struct Text {
        Text(const char* text) : chars(text ? text : "") {}
        Text(const std::string& text) : chars(text.c_str()) {}
        const char* chars;
    };

    /// "{x,y}"
    static std::string pointToString(engine::Vec2 point);
    static engine::Vec2 toPoint(Text text);
    static engine::Size toCCSize(Text text);
    static std::pair<float, float> toSize(Text text);
    /// "{x,y,width,height}"
    static engine::Rect toRect(Text text);
    /// The leading digits, held to what an int can count.
    static int toInt(const std::string& text);

    /// Every piece between the delimiters, empty ones too. An empty delimiter leaves the text whole.
    static std::vector<std::string> cut(const std::string& text, const std::string& delimiter);
    /// The items of "{a,b,c}". The closing brace may be missing; without the opening one there are none.
    static std::vector<std::string> SplitString(const std::string& text, const std::string& delimiter);
    static std::vector<int> SplitStringToInt(const std::string& text, const std::string& delimiter);
    static std::vector<float> SplitStringToFloat(const std::string& text, const std::string& delimiter);

    /// The local date and time, year to second, run together.
    static std::string getcurrTime();
    /// A clock's hours, minutes and seconds, of two digits at least.
    static std::string toStringForHourTime(float seconds);
    static std::string toStringForMinuteTime(float seconds);
    static std::string toStringForSecondTime(float seconds);
};

/// The clock and the dice.
class Tools {
public:
    /// Since the epoch.
    static int64_t getCurrentTimeMS();
    static void initSrand();
    /// One of the `count` numbers from `min` on; `min` itself when there are none.
    static int random(int min, int count);
};

} // namespace zorv

using zorv::ZorvUtils;
