#pragma once

#include "data/Pantry.h"

namespace bake {

/// The baked name of each frame's picture, by the frame's name.
using Frames = std::map<std::string, std::string>;

/// Packs the pictures into one page, and gives the oven that and the frame list, which goes by `names`. The frames of
/// a `shrinkable` atlas are never drawn much larger than the window's scale, so that its page may be decoded at half
/// size.
void addAtlas(const Place& place, const std::vector<std::string>& names, const Frames& frames, const Pantry& pantry,
              bool shrinkable = false);

} // namespace bake
