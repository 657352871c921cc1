/*
 * Loads every SVG file below the kit folder and merges its ids and styles into one set of
 * definitions.
 */
#include "art/Kit.h"

namespace bake {

Kit::Kit(const fs::path& folder, Report& report) {
    // The definitions keep pointers to these files, so they live in a list, which never moves its
    // elements.
    for (const auto& path : filesBelow(folder, ".svg"))
        report.attempt({path.string()}, [&] { _definitions.add(_files.emplace_back(path), report); });
}

} // namespace bake
