#pragma once

#include "data/Pantry.h"

namespace bake {

// Each checks the sources below `folder`, gives the oven those that are sound, and stocks the pantry for the next.

void addSpriteSheets(const fs::path& folder, Pantry& pantry);
void addParticles(const fs::path& folder, Pantry& pantry);
void addSkeletons(const fs::path& folder, Pantry& pantry);
void addLayouts(const fs::path& folder, const Pantry& pantry);

} // namespace bake
