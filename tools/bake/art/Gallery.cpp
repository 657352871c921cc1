/*
 * Turns the drawings below a folder into picture jobs for the oven, and returns a gallery that
 * describes each picture by name. Sheets are read in parallel, then their pictures are registered
 * one after another.
 */
#include "art/Gallery.h"

#include "art/Sheet.h"
#include "core/Parallel.h"

namespace bake {
namespace {

void addPicture(Picture picture, Gallery& gallery, Oven& oven) {
    // Taken before the picture is moved into its job below. A picture without SVG text still
    // enters the gallery, marked as not sound, but gets no job.
    const BakedPicture baked{Picture::pixels(picture.width), Picture::pixels(picture.height), picture.pivot,
                             hashOf(picture.svg), !picture.svg.empty()};
    for (const auto& name : picture.names)
        gallery.emplace(name, baked);
    if (!baked.isSound)
        return;
    Job job{picture.place, picture.names, baked.hash, {}};
    job.make = [picture = std::move(picture)](const fs::path& path) { picture.render().savePng(path); };
    oven.add(std::move(job));
}

} // namespace

Gallery addPictures(const fs::path& folder, Oven& oven, Report& report) {
    const fs::path kitFolder = folder / "kit";
    const Kit kit(kitFolder, report);
    auto paths = filesBelow(folder, ".svg");
    // The empty last part adds a separator, so art/kit/a.svg is dropped while art/kitchen/a.svg
    // stays.
    std::erase_if(paths, [&](const fs::path& path) { return path.string().starts_with((kitFolder / "").string()); });

    std::vector<std::vector<Sheet::Entry>> sheets(paths.size());
    inParallel(paths.size(), [&](std::size_t index) {
        // Each task writes only to its own slot, which needs no lock and keeps the order of the
        // paths.
        report.attempt({paths[index].string()}, [&] { sheets[index] = Sheet(paths[index], kit, report).pictures(); });
    });

    Gallery gallery;
    for (auto& sheet : sheets)
        for (auto& [english, chinese] : sheet) {
            addPicture(std::move(english), gallery, oven);
            if (chinese)
                addPicture(std::move(*chinese), gallery, oven);
        }
    return gallery;
}

} // namespace bake
