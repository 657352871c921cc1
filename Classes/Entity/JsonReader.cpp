/*
 * Keeps parsed documents by path, so that only the first successful open of a file costs a read.
 */
#include "Entity/JsonReader.h"

#include "core/Files.h"
#include "core/Json.h"

using namespace engine;

const rapidjson::Value* JsonReader::open(const std::string& path) {
    if (const auto kept = _documents.find(path); kept != _documents.end())
        return kept->second.get();
    // An unreadable file becomes empty text, which is not valid JSON, so both kinds of failure
    // reach the same report.
    auto document = parseJson(files().read(path).value_or(""));
    if (!document)
        files().reportUnusable(path);
    return document ? (_documents[path] = std::move(document)).get() : nullptr;
}

bool JsonReader::purge(const std::string& path) {
    return _documents.erase(path) > 0;
}

void JsonReader::purgeAll() {
    _documents.clear();
}
