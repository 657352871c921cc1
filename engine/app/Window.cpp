#include "app/Window.h"

#include "app/App.h"
#include "core/Log.h"

#include <algorithm>
#include <iostream>
#include <optional>
#include <string_view>

namespace engine {
namespace {

constexpr const char* kNoDisplay = "There is no display to open a window on.";
constexpr const char* kNoGl = "This computer's graphics driver does not offer OpenGL ES 2.";

/// Without a display SDL falls back on drivers that show nothing, which only someone who names them wants.
bool fellBackOnNothing() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return (driver == "offscreen" || driver == "dummy") && !(asked && *asked);
}

/// Keeps the driver quiet while the window opens. If there is none, the X library does not return but exits with code
/// 1, which leaves only a destructor to say why.
struct Opening {
    ~Opening() {
        if (hush) {
            hush.reset();
            std::cerr << kNoGl << '\n';
        }
    }
    std::optional<Hush> hush;
} opening;

} // namespace

Video::Video() {
    // Fingers and the mouse each speak for themselves, and the first click on an inactive window counts.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    const Hush hush;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw StartError(kNoDisplay);
}

Video::~Video() {
    SDL_Quit();
}

Window::Window(int width, int height, const GlAttributes& attributes) {
    if (fellBackOnNothing())
        throw StartError(kNoDisplay);

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attributes.samples);

    opening.hush.emplace();
    _window.reset(SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (_window)
        _context.reset(SDL_GL_CreateContext(handle()));
    opening.hush.reset();
    if (!_context)
        throw StartError(kNoGl);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
}

Size Window::pixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(handle(), &width, &height);
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

Vec2 Window::toPixels(int x, int y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(handle(), &width, &height);
    return pixelSize().at({(x + 0.5f) / std::max(width, 1), (y + 0.5f) / std::max(height, 1)});
}

} // namespace engine
