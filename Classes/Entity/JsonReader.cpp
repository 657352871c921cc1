#include "Entity/JsonReader.h"

#include "core/Files.h"
#include "core/Log.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <charconv>

using namespace engine;

/// A document that no text can crash. It is parsed in a loop and freed in one piece, so any depth will do. Tables hold
/// no numbers but ints, and the others become null unread: RapidJSON overflows on extreme exponents.
struct JsonReader::IntegerDocument : rapidjson::Document {
    rapidjson::ParseResult parse(const std::string& text) {
        rapidjson::MemoryStream bytes(text.data(), text.size());
        rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> input(bytes);
        rapidjson::ParseResult result;
        auto read = [&](rapidjson::Document&) {
            constexpr unsigned kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;
            result = rapidjson::Reader().Parse<kFlags>(input, *this);
            return !result.IsError();
        };
        Populate(read);
        return result;
    }

    bool RawNumber(const char* digits, rapidjson::SizeType length, bool /*copy*/) {
        int number = 0;
        const auto [end, error] = std::from_chars(digits, digits + length, number);
        return error == std::errc() && end == digits + length ? Int(number) : Null();
    }
};

JsonReader::JsonReader() = default;
JsonReader::~JsonReader() = default;

const rapidjson::Value* JsonReader::open(const std::string& path) {
    if (const auto kept = _documents.find(path); kept != _documents.end())
        return kept->second.get();

    auto document = std::make_unique<IntegerDocument>();
    if (const auto result = document->parse(files().read(path).value_or("")); result.IsError()) {
        logDebug("{}, byte {}: {}", path, result.Offset(), GetParseError_En(result.Code()));
        return nullptr;
    }
    return (_documents[path] = std::move(document)).get();
}

bool JsonReader::purge(const std::string& path) {
    return _documents.erase(path) > 0;
}

void JsonReader::purgeAll() {
    _documents.clear();
}
