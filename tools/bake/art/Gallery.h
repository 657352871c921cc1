#pragma once

#include "art/Picture.h"
#include "core/Oven.h"

namespace bake {

/// What the later steps need to know of a baked picture.
struct BakedPicture {
    int width = 0; ///< pixels
    int height = 0;
    std::array<double, 2> pivot{};
    Hash hash = 0;
    bool isSound = false; ///< a broken picture is listed too, so that its error is not echoed by all that name it
};

/// Every picture by its baked name.
using Gallery = std::map<std::string, BakedPicture>;

/// Gives the oven a job for each picture of each sheet below `folder`.
Gallery addPictures(const fs::path& folder, Oven& oven, Report& report);

} // namespace bake
