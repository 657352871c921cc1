/*
 * Converts between text and points, sizes, boxes, number lists and clock readings. The readers of
 * points, sizes and boxes build on `toRect`, so a change to its parsing reaches them all. The list
 * readers share `SplitString`, which strips the braces and leaves the division to `cut`. `Tools`
 * adds time and random numbers; `initSrand` must come before `random` if runs are to differ.
 */
#include "services/ZorvUtils.h"

#include "core/Clock.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <cstdlib>

using namespace engine;

namespace zorv {
namespace {

/// Up to four numbers in braces. What is not finite would poison every position worked out from it, so it reads as 0.
std::array<float, 4> numbersIn(const char* text) {
    std::array<float, 4> numbers{};
    // Reading stops at the first mismatch and the rest stay 0: "{3,4}" gives 3, 4, 0, 0. `%g` also
    // accepts "inf" and "nan", which is why the filter follows.
    std::sscanf(text, "{%g,%g,%g,%g}", &numbers[0], &numbers[1], &numbers[2], &numbers[3]);
    std::replace_if(
        numbers.begin(), numbers.end(), [](float number) { return !std::isfinite(number); }, 0.0f);
    return numbers;
}

std::string twoDigits(float number) {
    // Floored before formatting, which would round: 59.7 must read 59, not 60. Negative numbers
    // and NaN fail the test and read 00.
    return number > 0 ? fmt::format("{:02.0f}", std::floor(number)) : "00";
}

} // namespace

std::string ZorvUtils::pointToString(Vec2 point) {
    return fmt::format("{{{:f},{:f}}}", point.x, point.y);
}

Vec2 ZorvUtils::toPoint(Text text) {
    return toRect(text).origin();
}

Size ZorvUtils::toCCSize(Text text) {
    const auto [width, height] = toSize(text);
    return {width, height};
}

std::pair<float, float> ZorvUtils::toSize(Text text) {
    const Vec2 point = toPoint(text);
    return {point.x, point.y};
}

Rect ZorvUtils::toRect(Text text) {
    const auto [x, y, width, height] = numbersIn(text.chars);
    return {x, y, width, height};
}

int ZorvUtils::toInt(const std::string& text) {
    // Parsed wide and then clamped, so "3000000000" gives INT_MAX instead of wrapping. Text
    // without leading digits gives 0.
    return static_cast<int>(std::clamp<long long>(std::strtoll(text.c_str(), nullptr, 10), INT_MIN, INT_MAX));
}

std::vector<std::string> ZorvUtils::cut(const std::string& text, const std::string& delimiter) {
    if (delimiter.empty())
        return {text};
    std::vector<std::string> pieces;
    // With `<=`, a delimiter at the end still yields its empty piece: "a," cut at "," gives "a"
    // and "". After the last piece `start` lies beyond the size, which ends the loop.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(delimiter, start), text.size());
        pieces.push_back(text.substr(start, end - start));
        start = end + delimiter.size();
    }
    return pieces;
}

std::vector<std::string> ZorvUtils::SplitString(const std::string& text, const std::string& delimiter) {
    if (!text.starts_with('{'))
        return {};
    // A missing brace makes `find` return npos, which is held to the size: "{a,b" has 4
    // characters, so the 3 after the brace are taken. "{}" must be caught below, as `cut` would
    // return one empty item.
    const std::string inner = text.substr(1, std::min(text.find('}'), text.size()) - 1);
    return inner.empty() ? std::vector<std::string>{} : cut(inner, delimiter);
}

std::vector<int> ZorvUtils::SplitStringToInt(const std::string& text, const std::string& delimiter) {
    std::vector<int> numbers;
    for (const auto& item : SplitString(text, delimiter))
        numbers.push_back(toInt(item));
    return numbers;
}

std::vector<float> ZorvUtils::SplitStringToFloat(const std::string& text, const std::string& delimiter) {
    std::vector<float> numbers;
    for (const auto& item : SplitString(text, delimiter))
        numbers.push_back(std::strtof(item.c_str(), nullptr));
    return numbers;
}

std::string ZorvUtils::getcurrTime() {
    const std::tm now = wallClock().localTime();
    return fmt::format("{}{:02}{:02}{:02}{:02}{:02}", now.tm_year + 1900, now.tm_mon + 1, now.tm_mday, now.tm_hour,
                       now.tm_min, now.tm_sec);
}

std::string ZorvUtils::toStringForHourTime(float seconds) {
    return twoDigits(seconds / 3600);
}

// The full hours are dropped first: 3725 seconds leave 125, and 125 / 60 is floored to "02". The
// hours themselves do not wrap at 24.
std::string ZorvUtils::toStringForMinuteTime(float seconds) {
    return twoDigits(std::fmod(seconds, 3600.0f) / 60);
}

std::string ZorvUtils::toStringForSecondTime(float seconds) {
    return twoDigits(std::fmod(seconds, 60.0f));
}

std::int64_t Tools::getCurrentTimeMS() {
    return wallClock().milliseconds();
}

void Tools::initSrand() {
    std::srand(static_cast<unsigned>(getCurrentTimeMS()));
}

int Tools::random(int min, int count) {
    // The test also keeps `%` from dividing by 0. A `min` of 10 and a `count` of 3 give 10, 11 or
    // 12.
    return count < 1 ? min : min + std::rand() % count;
}

} // namespace zorv
