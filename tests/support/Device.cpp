/*
 * Runs the engine's App without a display, on a clock that counts steps. launch builds the App
 * with its clock, speaker and folders, step advances the counter and then the App, and touches,
 * the back key and minimising enter as SDL events through App::handle. The steps and the input use
 * _app unchecked, so launch has to come first. The step counter, the store and the host belong to
 * the Device and carry over from one launch to the next.
 */
#include "support/Device.h"

#include "Engine.h"

#include <SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>

#include <chrono>
#include <filesystem>

using namespace engine;

namespace {

/// Nine in the morning of a Monday, in seconds since the epoch.
constexpr std::int64_t kMorning = 1'780'304'400;

class SteppedClock : public Clock {
public:
    SteppedClock(const long& steps, int seed) : _steps(steps), _seed(seed) {}
    // Multiplying before dividing keeps the rounding from adding up: steps 1, 2 and 3 give 16, 33
    // and 50 ms, and 60 steps give exactly 1000.
    std::int64_t milliseconds() const override { return (kMorning + _seed) * 1000 + _steps * 1000 / 60; }

private:
    // Refers to the Device's own counter, so the clock moves with each step and must not outlive
    // the Device.
    const long& _steps;
    int _seed;
};

class EmptyApplication : public Application {
public:
    bool onLaunch() override {
        view().setDesignSize({960, 640});
        files().addSearchPath("res");
        stage().replaceScene(make<Scene>());
        return true;
    }
};

/// Keeps the graphics driver in memory when its window closes. The next launch is quicker, and LeakSanitizer does not
/// take what the driver's own variables hold for lost.
void keepLibrariesLoaded() {
    std::vector<std::string> libraries;
    // Captures nothing, so that it can be passed as a C callback; the list comes in through the
    // void pointer. Returning 0 carries on to the next library.
    const auto note = [](dl_phdr_info* library, std::size_t, void* names) {
        static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(note, &libraries);
    // Opened only after the walk has ended, not inside the callback, where the loader may hold its
    // lock. RTLD_NOLOAD loads nothing new, and RTLD_NODELETE marks what is already there to stay.
    for (const std::string& library : libraries)
        dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

} // namespace

Device::Device(DeviceOptions options) : _options(std::move(options)) {
    // Set before an App exists, so that SDL finds the drivers when it starts. The 1 overrides a
    // value from the environment.
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

Device::~Device() {
    shutDown();
}

void Device::launch(std::unique_ptr<Application> application, const std::function<void()>& beforeLaunch) {
    shutDown();
    _application = application ? std::move(application) : std::make_unique<EmptyApplication>();
    auto speaker = std::make_unique<RecordingSpeaker>();
    // Ownership moves into the App's configuration below, so this pointer is good only until
    // shutDown.
    _speaker = speaker.get();
    // The fixtures folder precedes the content root, which is how a provided file wins over a
    // baked one.
    _app =
        std::make_unique<App>(*_application, AppConfig{.width = _options.width,
                                                       .height = _options.height,
                                                       .language = _options.language,
                                                       .roots = {_fixtures.path(), _options.root},
                                                       .dataFolder = _data.path(),
                                                       .clock = std::make_unique<SteppedClock>(_steps, _options.seed),
                                                       .speaker = std::move(speaker)});
    // Has to follow the App's construction, as only libraries loaded by now are found.
    keepLibrariesLoaded();
    _host.attach();
    if (beforeLaunch)
        beforeLaunch();
    EXPECT_TRUE(_app->launch());
}

void Device::shutDown() {
    // The App was built on a reference to the application, so it goes first.
    _app.reset();
    _application.reset();
}

void Device::timed(const std::function<void()>& work) {
    const auto begin = std::chrono::steady_clock::now();
    work();
    _busySeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

void Device::step(int steps) {
    for (; steps > 0; --steps) {
        // Counted first, so the clock already shows the new time while the App steps.
        ++_steps;
        timed([this] { _app->step(); });
        // The exchange runs even without an afterStep, so unreported time does not pile up.
        if (const double busy = std::exchange(_busySeconds, 0); afterStep)
            afterStep(busy);
    }
}

void Device::wait(float seconds) {
    // Rounds to the nearest step: 0.4 s is 24 steps, and 0.001 s is none.
    step(static_cast<int>(std::lround(seconds / Stage::kStep)));
}

void Device::touch(TouchPhase phase, Vec2 point, int finger) {
    const Vec2 pixel = view().toPixel(point);
    SDL_Event event{};
    event.type = phase == TouchPhase::Began   ? SDL_FINGERDOWN
                 : phase == TouchPhase::Moved ? SDL_FINGERMOTION
                                              : SDL_FINGERUP;
    event.tfinger.fingerId = finger;
    // SDL gives finger positions as fractions of the window: pixel 320 of 1280 is 0.25.
    event.tfinger.x = pixel.x / view().frameSize().width;
    event.tfinger.y = pixel.y / view().frameSize().height;
    timed([&] { _app->handle(event); });
}

void Device::pressBack() {
    SDL_Event event{};
    event.type = SDL_KEYUP;
    event.key.keysym.sym = SDLK_ESCAPE;
    timed([&] { _app->handle(event); });
}

void Device::setMinimised(bool minimised) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = minimised ? SDL_WINDOWEVENT_MINIMIZED : SDL_WINDOWEVENT_RESTORED;
    timed([&] { _app->handle(event); });
}

Color Device::colorAt(Vec2 point) {
    const Vec2 pixel = view().toPixel(point);
    return capture().at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

void Device::shoot(const std::string& name) {
    // Size and language are in the folder name, so the same shot from different windows is kept
    // apart.
    const std::string folder = fmt::format("{}/shots/{}x{}-{}", HESTROW_BUILD_DIR, _options.width, _options.height,
                                           _options.language == Language::Chinese ? "zh" : "en");
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(capture().savePng(folder + "/" + name + ".png")) << name;
}
