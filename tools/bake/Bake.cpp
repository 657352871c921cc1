/*
 * Bakes the content into the res folder in two rounds over one oven. Fonts, tables, sounds and
 * pictures go first, and whatever builds on baked pictures follows through the pantry, which
 * carries the oven, the report and the gallery of pictures. Finishing comes only after both
 * rounds.
 */
#include "Bake.h"

#include "data/Sources.h"
#include "sound/Sounds.h"

namespace bake {
namespace {

void addFont(const std::string& name, const fs::path& font, Oven& oven) {
    // The hash is made from the font's path and size, so its bytes are read only when the job
    // runs.
    const auto version = fmt::format("{} {}", font.string(), fs::file_size(font));
    oven.add(
        {{font.string()}, {name}, hashOf(version), [font](const fs::path& path) { writeFile(path, readFile(font)); }});
}

void addTables(const fs::path& content, Oven& oven, Report& report) {
    for (const auto& path : filesBelow(content / "config", ".json"))
        report.attempt({path.string()}, [&] {
            // A table that fails to parse throws here, before it is added to the oven.
            Json::read(path, Json::Comments::Forbidden); // only to learn that the game can read it
            oven.addFile({path.string()}, {path.lexically_relative(content).string()}, readFile(path));
        });
}

} // namespace

int bakeContent(const Folders& folders, Report& report) {
    Oven oven(folders.res, folders.work, report);
    addFont(kLatinFont, HESTROW_LATIN_FONT, oven);
    addFont(kChineseFont, HESTROW_CHINESE_FONT, oven);
    addTables(folders.content, oven, report);
    addSounds(folders.content / "sound", oven, report);
    Pantry pantry{oven, report, addPictures(folders.content / "art", oven, report)};
    oven.bake();

    // Pages are packed from baked pictures, so they need a second round.
    addSpriteSheets(folders.content / "sheet", pantry);
    addParticles(folders.content / "particle", pantry);
    addSkeletons(folders.content / "skeleton", pantry);
    addLayouts(folders.content / "ui", pantry);
    oven.bake();
    oven.finish();
    return oven.bakedCount();
}

} // namespace bake
