#pragma once

#include "app/Application.h"
#include "core/Geometry.h"

#include <SDL.h>

#include <memory>

namespace engine {

/// For the engine's own use: a resizable window with a current OpenGL ES 2 context.
class Window {
public:
    /// Throws StartError.
    Window(int width, int height, const GlAttributes& attributes);

    SDL_Window* handle() const { return _window.get(); }
    Size pixelSize() const;
    /// A position in the window system's units, which on a dense display are larger than pixels.
    Vec2 toPixels(int x, int y) const;

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video _video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> _window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> _context{nullptr, SDL_GL_DeleteContext};
};

} // namespace engine
