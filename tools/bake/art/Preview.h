#pragma once

#include "core/Files.h"

namespace bake {

struct PreviewOptions {
    std::string language = "en";
    std::string only; ///< shows, larger, just the pictures with this in a name
};

/// Draws the pictures of a sheet side by side into a PNG, each over its name.
void preview(const fs::path& sheet, const fs::path& kitFolder, const fs::path& out, const PreviewOptions& options,
             Report& report);

} // namespace bake
