#include "Entity/JsonReader.h"

#include "core/Files.h"
#include "core/Log.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

using namespace engine;

JsonReader::JsonReader() = default;
JsonReader::~JsonReader() = default;

const rapidjson::Value* JsonReader::open(const std::string& path) {
    if (const auto kept = _documents.find(path); kept != _documents.end())
        return kept->second.get();

    // No depth can overflow the stack: the parse is a loop, and the document's pool is freed in one piece.
    const std::string text = files().read(path).value_or("");
    auto document = std::make_unique<rapidjson::Document>();
    document->Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (document->HasParseError()) {
        logDebug("{}, byte {}: {}", path, document->GetErrorOffset(), GetParseError_En(document->GetParseError()));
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
