/*
 * Reads typed values out of JSON objects, with plain fallbacks where the data doesn't fit. The
 * checks sit in member() and the scalar readers, so the list and geometry readers can build on
 * text() and at worst start from an empty string. A row merely points at its JSON value, so the
 * parsed document has to outlive it.
 */
#include "Entity/Row.h"

#include "services/GTools.h"
#include "services/ZorvUtils.h"

#include <rapidjson/document.h>

using namespace engine;

namespace {

/// The first numbers of "1_2_3", and `missing` for those that it lacks.
std::vector<int> underscored(const std::string& text, size_t count, int missing) {
    std::vector<int> numbers;
    for (const auto& piece : GTools::splitString(text, '_'))
        numbers.push_back(ZorvUtils::toInt(piece));
    // Cuts as well as pads: with count 3 and missing 255, "10_20" gives 10, 20, 255 and "1_2_3_4"
    // gives 1, 2, 3. Callers can then index up to count - 1 unchecked.
    numbers.resize(count, missing);
    return numbers;
}

} // namespace

std::vector<Row> Row::allOf(const rapidjson::Value* root) {
    if (!root || !root->IsArray())
        return {};
    return std::vector<Row>(root->Begin(), root->End());
}

const rapidjson::Value* Row::member(const char* key) const {
    // FindMember() may only be called on an object.
    if (!_value->IsObject())
        return nullptr;
    const auto found = _value->FindMember(key);
    return found == _value->MemberEnd() ? nullptr : &found->value;
}

int Row::integer(const char* key) const {
    const auto* value = member(key);
    // IsInt() accepts whole JSON numbers within int's range, so 2.5 and the string "7" both read
    // as 0.
    return value && value->IsInt() ? value->GetInt() : 0;
}

std::string Row::text(const char* key) const {
    const auto* value = member(key);
    return value && value->IsString() ? std::string(value->GetString(), value->GetStringLength()) : "";
}

std::string Row::optionalText(const char* key) const {
    const std::string value = text(key);
    return value == "null" ? "" : value;
}

std::string Row::localizedText(const char* key) const {
    return GTools::isChineseLanguage() ? text((std::string(key) + "_CN").c_str()) : text(key);
}

Vec2 Row::point(const char* key) const {
    return ZorvUtils::toPoint(text(key));
}

Size Row::size(const char* key) const {
    return ZorvUtils::toCCSize(text(key));
}

std::vector<int> Row::integers(const char* key) const {
    return ZorvUtils::SplitStringToInt(text(key), ",");
}

std::vector<std::string> Row::pictures(const char* key) const {
    auto files = ZorvUtils::SplitString(text(key), ",");
    const std::string folder = text("Path");
    // Joined without a separator, so "Path" must bring its own slash: "imgs/" and "body" give
    // "imgs/body.png".
    for (auto& file : files)
        file.insert(0, folder).append(".png");
    return files;
}

std::vector<Color> Row::colors(const char* key) const {
    std::vector<Color> result;
    for (const auto& piece : GTools::splitString(text(key), ',')) {
        const auto rgb = underscored(piece, 3, 255);
        result.push_back({static_cast<uint8_t>(rgb[0]), static_cast<uint8_t>(rgb[1]), static_cast<uint8_t>(rgb[2])});
    }
    return result;
}

std::vector<Vec2> Row::points(const char* key) const {
    std::vector<Vec2> result;
    for (const auto& piece : ZorvUtils::SplitString(text(key), ",")) {
        const auto xy = underscored(piece, 2, 0);
        result.push_back({static_cast<float>(xy[0]), static_cast<float>(xy[1])});
    }
    return result;
}
