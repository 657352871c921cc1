/*
 * Parses JSON text with RapidJSON and reads it through small views. Json::load() gets the text
 * from Files and keeps the parsed root; operator[], at(), items() and members() step inwards
 * through view(), and the remaining readers turn a value into a plain type or the fallback. An
 * absent view can be stepped into further, so a chain of lookups needs no checks between.
 */
#include "core/Json.h"

#include "core/Files.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

/// No file has a use for larger numbers, and these still fit an int.
constexpr double kLargestNumber = 1e9;

/// Builds a document, converting numbers itself: RapidJSON's own conversion overflows on extreme exponents.
struct Document : rapidjson::Document {
    // The reader calls this with a number's raw text. "12" is used up entirely and becomes an int;
    // "12.5" stops at the point and 3000000000 overflows, so both become doubles; 1e999 fits
    // neither and becomes null.
    bool RawNumber(const char* digits, rapidjson::SizeType length, bool /*copy*/) {
        const char* end = digits + length;
        if (int whole = 0; std::from_chars(digits, end, whole) == std::from_chars_result{end, {}})
            return Int(whole);
        double real = 0;
        return std::from_chars(digits, end, real).ec == std::errc() ? Double(real) : Null();
    }
};

} // namespace

std::shared_ptr<const rapidjson::Value> parseJson(const std::string& text) {
    rapidjson::MemoryStream bytes(text.data(), text.size());
    // This stream skips a UTF-8 byte order mark at the start.
    rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> input(bytes);
    const auto document = std::make_shared<Document>();
    bool sound = false;
    auto read = [&](rapidjson::Document&) {
        // Iterative parsing keeps deep nesting off the call stack.
        constexpr unsigned kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;
        // The handler is *document rather than the lambda's parameter, whose type is the base
        // class: the reader picks RawNumber by static type and would miss the one above.
        return sound = !rapidjson::Reader().Parse<kFlags>(input, *document).IsError();
    };
    document->Populate(read);
    return sound ? document : nullptr;
}

Json Json::load(const std::string& file) {
    Json json;
    if (auto root = parseJson(files().read(file).value_or("")); root && root->IsObject())
        json._value = std::move(root);
    else
        files().reportUnusable(file);
    return json;
}

Json Json::view(const rapidjson::Value& value) const {
    Json json;
    // Shares ownership of the whole document while pointing at one value inside it.
    json._value = {_value, &value};
    return json;
}

Json Json::operator[](const char* key) const {
    if (!_value || !_value->IsObject())
        return {};
    const auto member = _value->FindMember(key);
    return member == _value->MemberEnd() ? Json() : view(member->value);
}

Json Json::at(unsigned index) const {
    return _value && _value->IsArray() && index < _value->Size() ? view((*_value)[index]) : Json();
}

std::vector<Json> Json::items() const {
    std::vector<Json> result;
    if (_value && _value->IsArray()) {
        for (const auto& item : _value->GetArray())
            result.push_back(view(item));
    }
    return result;
}

std::vector<std::pair<std::string, Json>> Json::members() const {
    std::vector<std::pair<std::string, Json>> result;
    if (_value && _value->IsObject()) {
        for (const auto& member : _value->GetObject())
            result.emplace_back(member.name.GetString(), view(member.value));
    }
    return result;
}

float Json::number(float fallback) const {
    if (_value && _value->IsBool())
        return _value->GetBool() ? 1 : 0;
    if (_value && _value->IsNumber())
        return static_cast<float>(std::clamp(_value->GetDouble(), -kLargestNumber, kLargestNumber));
    return fallback;
}

int Json::integer(int fallback) const {
    // Fractions are cut off towards zero, so 2.9 gives 2. Unlike in number(), a flag gives the
    // fallback.
    return _value && _value->IsNumber() ? static_cast<int>(number()) : fallback;
}

bool Json::flag(bool fallback) const {
    return number(fallback ? 1 : 0) != 0;
}

std::string Json::text(const std::string& fallback) const {
    return _value && _value->IsString() ? _value->GetString() : fallback;
}

Vec2 Json::pair(Vec2 fallback) const {
    // For a lone 3, at() is absent and number() supplies 3 for both parts. For the array [4], the
    // second part comes from the fallback.
    return {at(0).number(number(fallback.x)), at(1).number(number(fallback.y))};
}

Size Json::size(Size fallback) const {
    const Vec2 both = pair({fallback.width, fallback.height});
    return {both.x, both.y};
}

Color Json::color(Color fallback) const {
    // Expects a leading character and six or eight hex digits; six get full opacity. "#FF8000" is
    // read as FF8000FF and gives 255, 128, 0, 255.
    std::string hex = text();
    if (hex.size() == 7)
        hex += "FF";
    std::uint32_t rgba = 0;
    if (hex.size() != 9 || std::from_chars(hex.data() + 1, hex.data() + 9, rgba, 16).ec != std::errc())
        return fallback;
    const auto byte = [rgba](int shift) { return static_cast<std::uint8_t>(rgba >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

} // namespace engine
