#pragma once

#include "core/Oven.h"

namespace bake {

/// Gives the oven a job for each tune and each noise below `folder`.
void addSounds(const fs::path& folder, Oven& oven, Report& report);

} // namespace bake
