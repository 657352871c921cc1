#pragma once

#include "art/Gallery.h"
#include "data/Schema.h"

#include <set>

namespace bake {

constexpr auto kLatinFont = "fonts/ARLRDBD.TTF";
constexpr auto kChineseFont = "fonts/fzsejw.ttf";

/// What the JSON sources are baked with: the oven, the report, and all that earlier steps have made, by baked name.
struct Pantry {
    /// Calls `bake` with each source below `folder`, and reports what it throws.
    void eachSource(const fs::path& folder, const std::function<void(Json)>& bake) const;
    /// Reports it unless the game can load a picture of this name. An empty name is no picture.
    void checkPicture(const Json& name) const;

    Oven& oven;
    Report& report;
    Gallery pictures;
    std::set<std::string> frames{};
    std::set<std::string> particles{};
    std::map<std::string, Json> skeletons{};
};

/// The texts of a value that is a name or a list of names.
std::vector<std::string> namesIn(const Json& value);

} // namespace bake
