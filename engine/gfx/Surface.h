#pragma once

#include <SDL.h>

#include <memory>

namespace engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

/// For the engine's own use: an SDL surface that frees itself.
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

} // namespace engine
