#pragma once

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

    // Both are asked before the window and the services exist.

    virtual GlAttributes glAttributes() const { return {}; }
    /// The picture files of the first scene, which are decoded while the window opens. No search path is set yet.
    virtual std::vector<std::string> firstPictures() const { return {}; }

    /// Sets the design size and runs the first scene. False ends the program.
    virtual bool onLaunch() = 0;
    virtual void onBackground() {}
    virtual void onForeground() {}
    /// The last scene has gone and the services are about to: the time to let go of whatever holds on to them.
    virtual void onShutdown() {}
};

} // namespace engine
