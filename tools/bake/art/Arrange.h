#pragma once

#include "core/Files.h"

namespace bake {

/// Rewrites the pictures' `x` and `y` and the sheet's size so that nothing overlaps. All other text stays as it is.
void arrange(const fs::path& sheet);

} // namespace bake
