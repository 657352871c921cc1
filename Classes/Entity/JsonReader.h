#pragma once

#include "services/Singleton.h"

#include <rapidjson/fwd.h>

#include <map>
#include <string>

/// Reads and parses a JSON file once, and keeps the document.
class JsonReader : public zorv::Singleton<JsonReader> {
public:
    /// The root, valid until it is purged. A missing or malformed file is reported, gives null and is tried anew.
    const rapidjson::Value* open(const std::string& path);

    /// False when there was nothing to forget.
    bool purge(const std::string& path);
    void purgeAll();

private:
    std::map<std::string, std::shared_ptr<const rapidjson::Value>> _documents;
};
