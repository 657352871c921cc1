/*
 * Packs pictures into atlases: each sheet's patterns are matched against the gallery, and the hits
 * are gathered in a map from frame name to picture. The frame names also go into the pantry, where
 * checkPicture looks for them, even if the sheet has errors and gets no atlas.
 */
#include "data/Atlas.h"
#include "data/Sources.h"

#include <fnmatch.h>

namespace bake {
namespace {

void gather(const Json& pattern, Frames& frames, Pantry& pantry) {
    bool hasMatch = false;
    for (const auto& [name, picture] : pantry.pictures) {
        if (fnmatch(pattern.text.c_str(), name.c_str(), FNM_PATHNAME) != 0)
            continue;
        hasMatch = true;
        const std::string frame = Oven::isPart(name) ? fs::path(name).filename().string() : name;
        pantry.frames.insert(frame);
        // emplace keeps the first picture of a name, so one matched twice is fine, while parts
        // a/x.png and b/x.png clash as x.png.
        if (const auto& first = frames.emplace(frame, name).first->second; first != name)
            pantry.report.error(pattern.place, "\"{}\" and \"{}\" would go by the same name", first, name);
    }
    if (!hasMatch)
        pantry.report.error(pattern.place, "there is no picture \"{}\"", pattern.text);
}

} // namespace

void addSpriteSheets(const fs::path& folder, Pantry& pantry) {
    const Schema schema{
        {"output", shape::names()}, {"pictures", shape::listOf(shape::text())}, {"shrinkable", shape::flag()}};
    Report& report = pantry.report;
    pantry.eachSource(folder, [&](const Json& sheet) {
        const int errors = report.count();
        checkKeys(sheet, schema, "a sprite sheet", report);
        require(sheet, "output", report);
        require(sheet, "pictures", report);
        Frames frames;
        for (const Json& pattern : sheet["pictures"].items)
            gather(pattern, frames, pantry);
        if (report.count() == errors)
            addAtlas(sheet["output"].place, namesIn(sheet["output"]), frames, pantry, sheet["shrinkable"].flag);
    });
}

} // namespace bake
