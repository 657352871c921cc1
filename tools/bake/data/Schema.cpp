/*
 * Builds the predicates that JSON sources are checked with, and applies them. A shape pairs a test
 * with the words that describe it, so larger shapes are composed from smaller ones by capturing
 * copies and joining descriptions. A schema maps keys to shapes; checkKeys runs each member
 * through its shape, while require covers absent keys, which checkKeys doesn't notice. Misfits go
 * to the report with the place of the value, and callers go by the return value or by the report's
 * count.
 */
#include "data/Schema.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace shape {

Shape flag() {
    return {"true or false", &Json::isFlag};
}

Shape number() {
    return {"a number", &Json::isNumber};
}

Shape between(double low, double high) {
    return {fmt::format("a number from {} to {}", low, high),
            [=](const Json& value) { return value.isNumber() && value.number >= low && value.number <= high; }};
}

Shape amount() {
    // Anything but a number counts as -1 here and so fails the test.
    return {"a number, 0 or more", [](const Json& value) { return value.numberOr(-1) >= 0; }};
}

Shape whole() {
    return {"a whole number",
            [](const Json& value) { return value.isNumber() && value.number == std::floor(value.number); }};
}

Shape count() {
    return {"a whole number, 1 or more", [](const Json& value) { return whole().fits(value) && value.number >= 1; }};
}

Shape opacity() {
    return between(0, 255);
}

Shape pair() {
    return tuple("a list of two numbers", {number(), number()});
}

Shape scale() {
    return either(number(), pair());
}

Shape text() {
    return {"a text", &Json::isText};
}

Shape colour() {
    return {"a colour, #RRGGBB or #RRGGBBAA", [](const Json& value) {
                // Seven characters are the # and six digits, and nine add two for alpha; the
                // search starts at 1 to skip the #. "#12AB3G" has the right length but fails at
                // the G.
                const std::string& text = value.text;
                return (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                       text.find_first_not_of("0123456789ABCDEFabcdef", 1) == std::string::npos;
            }};
}

Shape names() {
    // listOf accepts an empty list, as no item in it fails, so emptiness is ruled out separately.
    return {"a name or a list of names",
            [](const Json& value) { return value.isText() || (listOf(text()).fits(value) && !value.items.empty()); }};
}

Shape object() {
    return {"an object", &Json::isObject};
}

Shape oneOf(const std::vector<std::string>& texts) {
    return {fmt::format("one of {}", fmt::join(texts, ", ")),
            [=](const Json& value) { return std::ranges::count(texts, value.text) > 0; }};
}

Shape listOf(const Shape& item) {
    return {"a list, each item " + item.description,
            [=](const Json& value) { return value.isList() && std::ranges::all_of(value.items, item.fits); }};
}

Shape tuple(const std::string& description, const std::vector<Shape>& items) {
    return {description, [=](const Json& value) {
                const auto fits = [](const Shape& shape, const Json& item) { return shape.fits(item); };
                // The four-iterator std::equal also compares lengths, so pair() refuses [1] and
                // [1, 2, 3].
                return value.isList() &&
                       std::equal(items.begin(), items.end(), value.items.begin(), value.items.end(), fits);
            }};
}

Shape either(const Shape& first, const Shape& second) {
    return {first.description + " or " + second.description,
            [=](const Json& value) { return first.fits(value) || second.fits(value); }};
}

} // namespace shape

bool check(const Json& value, const Shape& shape, std::string_view what, Report& report) {
    const bool fits = shape.fits(value);
    if (!fits)
        report.error(value.place, "{} must be {}", what, shape.description);
    return fits;
}

bool checkKeys(const Json& object, const Schema& schema, std::string_view what, Report& report) {
    if (!check(object, shape::object(), what, report))
        return false;
    bool isSound = true;
    for (const Json& member : object.items) {
        const auto rule = schema.find(member.key);
        if (rule == schema.end())
            report.error(member.place, "{} has no key \"{}\"", what, member.key);
        // The end test must come first, since an unknown key has no rule to read. &= doesn't
        // short-circuit, so members after a misfit are still checked.
        isSound &= rule != schema.end() && check(member, rule->second, '"' + member.key + '"', report);
    }
    return isSound;
}

bool require(const Json& object, std::string_view key, Report& report) {
    if (!object.has(key))
        report.error(object.place, "\"{}\" is missing", key);
    return object.has(key);
}

} // namespace bake
