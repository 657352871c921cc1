#pragma once

#include "core/Geometry.h"

#include <string>
#include <vector>

namespace engine {

/// The bits that the game wants of its drawing surface.
struct GlAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 0;
    int stencil = 8;
    int samples = 0;
};

/// The game as the engine sees it.
class Application {
public:
    virtual ~Application() = default;

    // These are asked before the window and the services exist.

    virtual GlAttributes glAttributes() const { return {}; }
    /// The folders below the roots in which files are looked up, the first before the others.
    virtual std::vector<std::string> searchPaths() const { return {}; }
    /// The game's space, in points, for a window of so many pixels.
    virtual Size designSize(Size window) const { return window; }
    /// The pictures and the frame lists of the first scene, whose pixels are decoded while the window opens.
    virtual std::vector<std::string> firstPictures() const { return {}; }

    /// Runs the first scene. False ends the program.
    virtual bool onLaunch() = 0;
    virtual void onBackground() {}
    virtual void onForeground() {}
    /// The last scene has gone and the services are about to: the time to let go of whatever holds on to them.
    virtual void onShutdown() {}
};

} // namespace engine
