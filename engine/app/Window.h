#pragma once

#include "app/Application.h"
#include "core/Geometry.h"

#include <SDL.h>

#include <memory>

namespace engine {

/// For the engine's own use: SDL's video, which is set up before the engine starts a thread. Setting it up may start a
/// process, by copying this one first; and the copy hangs if a thread of this one was in the middle of allocating
/// memory at that moment.
class Video {
public:
    /// Throws StartError.
    Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
};

/// For the engine's own use: a resizable window with a current OpenGL ES 2 context. It needs the Video.
class Window {
public:
    /// Throws StartError.
    Window(int width, int height, const GlAttributes& attributes);

    SDL_Window* handle() const { return _window.get(); }
    Size pixelSize() const;
    /// A position in the window system's units, which on a dense display are larger than pixels.
    Vec2 toPixels(int x, int y) const;

private:
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> _window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> _context{nullptr, SDL_GL_DeleteContext};
};

} // namespace engine
