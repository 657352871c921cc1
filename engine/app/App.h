#pragma once

#include "app/Application.h"
#include "audio/Speaker.h"
#include "core/Clock.h"
#include "core/Language.h"
#include "gfx/Bitmap.h"

#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

union SDL_Event;

namespace engine {

struct AppConfig {
    /// The window, in the window system's units.
    int width = 1280;
    int height = 720;
    Language language = Language::English;
    /// The folders below which search paths such as "res" are looked up, in turn.
    std::vector<std::string> roots{};
    /// Holds settings.db and whatever the game writes; it is made if need be.
    std::string dataFolder{};
    /// False for a store in memory, which leaves settings.db to whoever has it.
    bool opensStore = true;
    /// Null for the system's clock, and for its sound device.
    std::unique_ptr<Clock> clock{};
    std::unique_ptr<Speaker> speaker{};
};

/// Why the engine could not start, as one plain sentence.
struct StartError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The running engine: the window, all services and the frame loop. A host makes one, offers its methods through
/// hostBridge(), and calls launch() and run().
class App : public Service<App> {
public:
    /// Throws StartError without a display or OpenGL ES 2. The application must outlive the App.
    App(Application& application, AppConfig config);
    ~App();

    /// False when the application refuses to start.
    bool launch();
    /// Steps 60 times a second, whatever the display does, until the window is closed or quit() is called.
    void run();
    void quit() { _quitting = true; }

    /// While the loop is stopped nothing advances, is drawn or is heard, and the process sleeps.
    void stopLoop();
    void startLoop();
    bool isLoopRunning() const { return _loopRunning; }

    void setTitle(const std::string& title);
    /// Opens, on a thread of its own, the libraries that would otherwise be opened at the first text, sound and photo.
    /// Best called once the first frame is shown, which it would slow.
    void openLibrariesAhead();

    // The parts of run(), for a caller that keeps the time itself.

    void handle(const SDL_Event& event);
    void step();
    void draw();
    /// Shows what draw() has drawn.
    void present();
    /// Draws a frame and reads it back.
    Bitmap capture();

private:
    struct Early;
    struct Services;

    void handleWindowEvent(const SDL_Event& event);
    void handlePointerEvent(const SDL_Event& event);
    void setInBackground(bool background);

    Application& _application;
    std::unique_ptr<Early> _early;
    std::unique_ptr<Services> _services;
    bool _loopRunning = true;
    bool _inBackground = false;
    bool _quitting = false;
    std::future<void> _librariesAhead;
};

inline App& app() {
    return App::current();
}

} // namespace engine
