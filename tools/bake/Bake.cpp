#include "Bake.h"

#include "art/Gallery.h"

namespace bake {
namespace {

void addFont(const std::string& name, const fs::path& font, Oven& oven) {
    const auto version = fmt::format("{} {}", font.string(), fs::file_size(font));
    oven.add(
        {{font.string()}, {name}, hashOf(version), [font](const fs::path& path) { writeFile(path, readFile(font)); }});
}

void addTables(const fs::path& content, Oven& oven, Report& report) {
    for (const auto& path : filesBelow(content / "config", ".json"))
        report.attempt({path.string()}, [&] {
            oven.addFile({path.string()}, {path.lexically_relative(content).string()}, readFile(path));
        });
}

} // namespace

int bakeContent(const Folders& folders, Report& report) {
    Oven oven(folders.res, folders.work, report);
    addFont("fonts/ARLRDBD.TTF", HESTROW_LATIN_FONT, oven);
    addFont("fonts/fzsejw.ttf", HESTROW_CHINESE_FONT, oven);
    addTables(folders.content, oven, report);
    const Gallery gallery = addPictures(folders.content / "art", oven, report);
    oven.bake();
    oven.finish();
    return oven.bakedCount();
}

} // namespace bake
