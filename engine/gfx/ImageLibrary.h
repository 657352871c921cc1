#pragma once

#include "core/LateLibrary.h"

#include <SDL_image.h>

namespace engine {

/// SDL2_image's functions, for photos. The pictures of the game are decoded without it, so it is opened at the first
/// photo, and stays.
class ImageLibrary : public LateLibrary {
public:
    ImageLibrary() : LateLibrary("libSDL2_image-2.0.so.0") {}

    LATE_FUNCTION(IMG_, Load);
    LATE_FUNCTION(IMG_, SaveJPG_RW);
    LATE_FUNCTION(IMG_, SavePNG_RW);
};

inline const ImageLibrary& imageLibrary() {
    return lateLibrary<ImageLibrary>();
}

} // namespace engine
