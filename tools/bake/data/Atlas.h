#pragma once

#include "data/Pantry.h"

namespace bake {

/// The baked name of each frame's picture, by the frame's name.
using Frames = std::map<std::string, std::string>;

/// Packs the pictures into one page, and gives the oven that and the frame list, which goes by `names`.
void addAtlas(const Place& place, const std::vector<std::string>& names, const Frames& frames, const Pantry& pantry);

} // namespace bake
