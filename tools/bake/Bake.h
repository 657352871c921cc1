#pragma once

#include "core/Files.h"

namespace bake {

struct Folders {
    fs::path content = "content";
    fs::path res = "build/res";
    fs::path work = "build/baked";
};

/// Brings the res folder up to date with all that is sound in the content. Returns how many files it made.
int bakeContent(const Folders& folders, Report& report);

} // namespace bake
