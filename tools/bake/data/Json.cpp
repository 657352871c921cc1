/*
 * Reads JSON into a tree of values that know their places, and offers lookup, change and writing
 * on that tree. While reading, the parser sends events to a Builder, which keeps the containers
 * still open on a stack and moves each into its parent when it closes. Lookups don't fail: a
 * missing member or item gives a shared null, so calls can be chained without checks. Members are
 * searched in order, and set and the Builder keep their keys unique.
 */
#include "data/Json.h"

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <utility>

namespace bake {
namespace {

// Returned by reference for whatever is missing, so it has to live as long as the program.
const Json kNothing;

/// Builds the tree from the reader's events.
class Builder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Builder> {
public:
    Builder(const SourceText& source, const rapidjson::StringStream& stream) : _source(source), _stream(stream) {}

    bool Null() { return add(stamp({})); }
    bool Bool(bool flag) { return add(stamp(flag)); }
    // Called for each number because the reader is told to pass numbers on as text; integers and
    // fractions alike become doubles.
    bool RawNumber(const char* digits, unsigned length, bool) {
        return add(stamp(std::stod(std::string(digits, length))));
    }
    bool String(const char* text, unsigned length, bool) { return add(stamp(std::string(text, length))); }
    bool StartObject() { return open(Json::object()); }
    bool StartArray() { return open(Json::list()); }
    bool EndObject(unsigned) { return close(); }
    bool EndArray(unsigned) { return close(); }

    bool Key(const char* text, unsigned length, bool) {
        _key.assign(text, length);
        // The members before this key are already closed and stored, so searching the innermost
        // open object finds any duplicate.
        if (_open.back().find(_key))
            throw SourceError(here(), fmt::format("the key \"{}\" is given twice", _key));
        return true;
    }

    // Valid once, and only after a parse without error; before that the outer list may be empty.
    Json result() { return std::move(_open.front().items.front()); }

private:
    Place here() const { return _source.placeAt(_stream.Tell()); }

    Json stamp(Json value) {
        value.place = here();
        // Taking the key also clears it, so that the items of a list don't inherit the key of the
        // list.
        value.key = std::exchange(_key, {});
        return value;
    }

    bool add(Json value) {
        _open.back().items.push_back(std::move(value));
        return true;
    }

    bool open(Json container) {
        // Stamped on opening, before the keys of its own members overwrite the key meant for it.
        _open.push_back(stamp(std::move(container)));
        return true;
    }

    bool close() {
        Json container = std::move(_open.back());
        _open.pop_back();
        return add(std::move(container));
    }

    const SourceText& _source;
    const rapidjson::StringStream& _stream;
    // The bottom list stands for the file. For {"a": 1} the object is pushed above it, receives
    // the 1, and on closing moves into the list, where result() picks it up.
    std::vector<Json> _open{Json::list()};
    std::string _key;
};

void writeValue(const Json& json, rapidjson::Writer<rapidjson::StringBuffer>& writer) {
    switch (json.kind) {
    case Json::Kind::Null: writer.Null(); break;
    case Json::Kind::Flag: writer.Bool(json.flag); break;
    case Json::Kind::Text: writer.String(json.text.c_str()); break;
    case Json::Kind::Number: {
        // Ten significant digits hide rounding noise: 0.30000000000000004 is written as 0.3, and 5
        // as 5 without a fraction.
        const auto digits = fmt::format("{:.10g}", json.number);
        writer.RawValue(digits.data(), digits.size(), rapidjson::kNumberType);
        break;
    }
    case Json::Kind::List:
        writer.StartArray();
        for (const Json& item : json.items)
            writeValue(item, writer);
        writer.EndArray();
        break;
    case Json::Kind::Object:
        writer.StartObject();
        for (const Json& member : json.items) {
            writer.Key(member.key.c_str());
            writeValue(member, writer);
        }
        writer.EndObject();
        break;
    }
}

} // namespace

Json Json::list(std::vector<Json> items) {
    Json json(Kind::List);
    json.items = std::move(items);
    return json;
}

Json Json::object(const std::vector<std::pair<std::string, Json>>& members) {
    Json json(Kind::Object);
    for (const auto& [name, value] : members)
        json.set(name, value);
    return json;
}

Json Json::read(const fs::path& path, Comments comments) {
    constexpr unsigned kFlags = rapidjson::kParseValidateEncodingFlag | rapidjson::kParseNumbersAsStringsFlag;
    const SourceText source(path);
    rapidjson::StringStream stream(source.text().c_str());
    Builder builder(source, stream);
    rapidjson::Reader reader;
    // The flags are template arguments, so the choice made at run time needs two separate calls.
    const auto result = comments == Comments::Allowed
                            ? reader.Parse<kFlags | rapidjson::kParseCommentsFlag>(stream, builder)
                            : reader.Parse<kFlags>(stream, builder);
    if (result.IsError())
        throw SourceError(source.placeAt(result.Offset()),
                          fmt::format("malformed JSON: {}", rapidjson::GetParseError_En(result.Code())));
    return builder.result();
}

std::string Json::write() const {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    writeValue(*this, writer);
    return buffer.GetString();
}

// The kind is tested too, because items of a list may still carry keys from an object they were
// copied from. The reference holds only until the items change.
const Json& Json::operator[](std::string_view name) const {
    const auto member = std::ranges::find(items, name, &Json::key);
    return isObject() && member != items.end() ? *member : kNothing;
}

const Json& Json::at(std::size_t index) const {
    return index < items.size() ? items[index] : kNothing;
}

Json* Json::find(std::string_view name) {
    const auto member = std::ranges::find(items, name, &Json::key);
    return isObject() && member != items.end() ? &*member : nullptr;
}

void Json::set(std::string name, Json value) {
    // Any earlier key is overwritten. A value made in code has no file, so it takes the place of
    // its container and errors can still point somewhere.
    value.key = std::move(name);
    if (value.place.file.empty())
        value.place = place;
    if (Json* member = find(value.key))
        *member = std::move(value);
    else
        items.push_back(std::move(value));
}

Json Json::take(std::string_view name) {
    Json* member = find(name);
    if (!member)
        return {};
    // Moved out before the erase, which shifts the later members down and invalidates pointers and
    // references to them.
    Json taken = std::move(*member);
    items.erase(items.begin() + (member - items.data()));
    return taken;
}

} // namespace bake
