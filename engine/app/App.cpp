/*
 * Brings the engine up, drives it and takes it down. Early holds what works without a window and
 * Services the rest, which relies on it. run() then repeats one round: it passes SDL's events to
 * the stage or the application, makes the steps that are due, draws, presents and sleeps until the
 * next step. Steps have a fixed length, so a slow frame is followed by several of them rather than
 * by a longer one. While the loop is stopped, run() waits for events instead.
 */
#include "app/App.h"

#include "anim/Rig.h"
#include "app/Window.h"
#include "audio/MixerLibrary.h"
#include "audio/MixerSpeaker.h"
#include "core/Files.h"
#include "core/HostBridge.h"
#include "core/Notifications.h"
#include "core/Store.h"
#include "gfx/Decoder.h"
#include "gfx/FontLibrary.h"
#include "gfx/Fonts.h"
#include "gfx/ImageLibrary.h"
#include "gfx/Pictures.h"
#include "gfx/Renderer.h"
#include "gfx/View.h"
#include "scene/Stage.h"

#include <algorithm>
#include <chrono>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

// In the clock's own ticks, so that it can be added to its time points.
constexpr auto kStepTime =
    std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<float>(Stage::kStep));
/// A machine that falls further behind plays slower rather than in jumps.
constexpr int kMostStepsPerFrame = 4;
/// No finger has this id.
constexpr long kMouse = -1;

// A touch has to begin inside the game's space, but may leave it: later points are clamped to the
// edge, so a drag still gets its end. In a space 960 wide, a move to 1000 arrives as 960.
void touchAtPixel(TouchPhase phase, long id, Vec2 pixel) {
    const Rect space = Rect::of(windowSize());
    const Vec2 point = view().toPoint(pixel);
    if (phase != TouchPhase::Began || space.contains(point))
        stage().touch(phase, id, {std::clamp(point.x, 0.0f, space.width), std::clamp(point.y, 0.0f, space.height)});
}

/// Has large blocks go back to the system when freed. In the heap, the pixels of past screens leave ever more holes.
void keepPixelsOffTheHeap() {
#ifdef __GLIBC__
    // Above the 64 KB blocks that a software renderer takes for every frame.
    constexpr int kLargeBlock = 80 * 1024;
    // glibc maps blocks from this size on separately and unmaps them when freed. Setting the
    // threshold also stops glibc from raising it by itself.
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

} // namespace

/// What needs no window, which takes a while to open: meanwhile the first scene's pictures are decoded.
struct App::Early {
    Early(const Application& application, const AppConfig& config) : files(config.roots, config.dataFolder) {
        const auto folders = application.searchPaths();
        // From last to first, so the application's first folder is added last.
        for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder)
            files.addSearchPath(*folder);
        // Until the window is open, it is taken to have a pixel to each of its units.
        setFrameSize(application, Size{static_cast<float>(config.width), static_cast<float>(config.height)});
        // Comes after the search paths, which are needed to find the files.
        for (const std::string& name : application.firstPictures())
            Pictures::prepareFirst(name);
    }

    // Runs twice, first with the configured size and then with the window's real one, so the
    // application is asked for its design size both times.
    void setFrameSize(const Application& application, Size pixels) {
        view.setFrameSize(pixels);
        view.setDesignSize(application.designSize(pixels));
    }

    /// Before any thread starts.
    Video video;
    // Members go in reverse order, so the decoder is gone before the files and the view.
    Files files;
    View view;
    Decoder decoder;
};

/// In the order in which they need each other.
struct App::Services {
    // Takes the clock and the speaker out of the config, which is why that isn't const. The
    // members are made in the order of their declaration below, the window first.
    Services(const Application& application, AppConfig& config)
        : window(config.width, config.height, application.glAttributes()),
          clock(config.clock ? std::move(config.clock) : std::make_unique<Clock>()),
          store(config.opensStore ? files().writablePath() + "settings.db" : Store::kInMemory),
          speaker(config.speaker ? std::move(config.speaker) : openMixerSpeaker()) {}

    Window window;
    std::unique_ptr<Clock> clock;
    Store store;
    std::unique_ptr<Speaker> speaker;
    HostBridge hostBridge;
    Notifications notifications;
    Renderer renderer;
    Pictures pictures;
    Fonts fonts;
    Rigs rigs;
    Stage stage;
};

App::App(Application& application, AppConfig config)
    : _application(application), _early(std::make_unique<Early>(application, config)),
      _services(std::make_unique<Services>(application, config)) {
    // The pixels are known only now. On a display with two pixels to a unit, a window of 1280 by
    // 720 has 2560 by 1440.
    _early->setFrameSize(application, _services->window.pixelSize());
    setLanguage(config.language);
    keepPixelsOffTheHeap();
}

App::~App() {
    // The scenes have to go while the services still exist, as these are destroyed after this
    // body. Before them goes `_librariesAhead`, the last member, whose destructor waits for its
    // thread.
    stage().clear();
    _application.onShutdown();
    drainAutoreleasePool();
}

bool App::launch() {
    if (!_application.onLaunch())
        return false;
    step();
    return true;
}

void App::run() {
    auto nextStep = SteadyClock::now();
    while (!_quitting) {
        SDL_Event event;
        // Sleeps until something happens. The clock then starts afresh, or the time asleep would
        // count as steps to catch up on.
        if (!_loopRunning && SDL_WaitEvent(&event)) {
            handle(event);
            nextStep = SteadyClock::now();
        }
        // Empties the queue before the steps, so they see the latest input.
        while (SDL_PollEvent(&event))
            handle(event);
        if (!_loopRunning)
            continue;

        const auto now = SteadyClock::now();
        // Both ends count in the loop below, so three step times back allow four steps. After a
        // hang of half a second, 4 steps are made instead of some 30, and the rest of the time is
        // dropped.
        nextStep = std::max(nextStep, now - (kMostStepsPerFrame - 1) * kStepTime);
        for (; nextStep <= now; nextStep += kStepTime)
            step();
        draw();
        present();
        // The next step lies after `now`, so this gives the processor a rest. If presenting took
        // longer than a step, it returns at once and the next round catches up.
        std::this_thread::sleep_until(nextStep);
    }
}

void App::stopLoop() {
    _loopRunning = false;
    speaker().setSuspended(true);
}

void App::startLoop() {
    _loopRunning = true;
    speaker().setSuspended(false);
}

void App::setTitle(const std::string& title) {
    SDL_SetWindowTitle(_services->window.handle(), title.c_str());
}

void App::openLibrariesAhead() {
    // The future stays valid after the first call, since nobody takes its result, so further calls
    // do nothing.
    if (!_librariesAhead.valid())
        _librariesAhead = std::async(std::launch::async, [] {
            fontLibrary();
            mixer();
            imageLibrary();
        });
}

void App::step() {
    // Checked at each step, since one step may stop the loop while others of the same frame are
    // still due.
    if (!_loopRunning)
        return;
    hostBridge().runPendingWork();
    stage().step();
}

void App::draw() {
    stage().draw();
}

void App::present() {
    SDL_GL_SwapWindow(_services->window.handle());
}

Bitmap App::capture() {
    // Reads before the buffers are swapped, as the drawn buffer's content is undefined after that.
    draw();
    return renderer().readFrame();
}

// Quitting and window events are handled even while the loop is stopped. Keys and touches are
// dropped then.
void App::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: return quit();
    case SDL_WINDOWEVENT: return handleWindowEvent(event);
    case SDL_KEYUP:
        if (const SDL_Keycode key = event.key.keysym.sym; _loopRunning)
            stage().keyReleased(key == SDLK_ESCAPE || key == SDLK_AC_BACK ? Key::Back : Key::Other);
        return;
    default:
        if (_loopRunning)
            handlePointerEvent(event);
    }
}

void App::handlePointerEvent(const SDL_Event& event) {
    const Window& window = _services->window;
    const auto button = [&](TouchPhase phase) {
        if (event.button.button == SDL_BUTTON_LEFT)
            touchAtPixel(phase, kMouse, window.toPixels(event.button.x, event.button.y));
    };
    const auto finger = [&](TouchPhase phase) {
        // SDL gives a finger's place as a share of the window, so 0.5 across 1280 pixels is 640.
        // The mouse comes in window units and goes through toPixels() instead.
        touchAtPixel(phase, event.tfinger.fingerId, view().frameSize().at({event.tfinger.x, event.tfinger.y}));
    };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: return button(TouchPhase::Began);
    case SDL_MOUSEBUTTONUP: return button(TouchPhase::Ended);
    case SDL_MOUSEMOTION:
        // Sent whether or not a button is down.
        return touchAtPixel(TouchPhase::Moved, kMouse, window.toPixels(event.motion.x, event.motion.y));
    case SDL_FINGERDOWN: return finger(TouchPhase::Began);
    case SDL_FINGERMOTION: return finger(TouchPhase::Moved);
    case SDL_FINGERUP: return finger(TouchPhase::Ended);
    default: return;
    }
}

void App::handleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
    // The design size stays as it was set at the start.
    case SDL_WINDOWEVENT_SIZE_CHANGED: return view().setFrameSize(_services->window.pixelSize());
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: return setInBackground(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return setInBackground(false);
    default: return;
    }
}

void App::setInBackground(bool background) {
    // Stores the new state and compares the old one. Minimizing may send both MINIMIZED and
    // HIDDEN, and the second must not tell the application again.
    if (std::exchange(_inBackground, background) == background)
        return;
    if (background) {
        // The release of a finger may not reach a window in the background, so a touch left open
        // could hang.
        stage().input().cancelTouches();
        store().flush();
        _application.onBackground();
    } else {
        _application.onForeground();
    }
}

} // namespace engine
