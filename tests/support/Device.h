#pragma once

#include "app/App.h"
#include "scene/Input.h"
#include "support/ErrorWatch.h"
#include "support/RecordingHost.h"
#include "support/RecordingSpeaker.h"
#include "support/TempFolder.h"

struct DeviceOptions {
    /// The screen, in pixels.
    int width = 1280;
    int height = 720;
    engine::Language language = engine::Language::English;
    /// Seconds on the wall clock beyond a fixed morning. The game seeds its random numbers from the clock.
    int seed = 0;
    /// The folder that holds "res".
    std::string root = HESTROW_BUILD_DIR;
};

/// A simulated phone: the real engine, content and renderer without a display, a store of its own, and a clock that
/// moves only when the device is stepped. It draws only when asked. There can be one at a time.
class Device {
public:
    explicit Device(DeviceOptions options = {});
    ~Device();

    /// Starts an application, and ends the one before. The store and the clock carry on. `beforeLaunch` runs when the
    /// services exist, to fill the store for instance. With no application there is an empty scene of 960 x 640.
    void launch(std::unique_ptr<engine::Application> application = nullptr,
                const std::function<void()>& beforeLaunch = nullptr);
    void shutDown();

    /// May be changed between launches.
    DeviceOptions& options() { return _options; }
    RecordingHost& host() { return _host; }
    /// A new one with each launch.
    RecordingSpeaker& speaker() { return *_speaker; }
    /// The errors logged since the last call. Any that are not taken fail the test.
    std::vector<std::string> takeErrors() { return _errors.take(); }
    /// Holds settings.db and the photos.
    const TempFolder& data() const { return _data; }
    /// Puts a file in front of the baked content, under a name such as "config/Toy.json".
    void provide(const std::string& name, const std::string& content) const { _fixtures.write("res/" + name, content); }

    void step(int steps = 1);
    void wait(float seconds);
    /// Simulated time since the device was made.
    double seconds() const { return static_cast<double>(_steps) / 60; }

    /// Is called after each step, with the real seconds that the step and the input before it took.
    std::function<void(double seconds)> afterStep;

    // Input enters where the window's does. Points are world coordinates.

    void touch(engine::TouchPhase phase, engine::Vec2 point, int finger = 0);
    void pressBack();
    void setMinimised(bool minimised);

    engine::Bitmap capture() { return _app->capture(); }
    /// The colour that the screen shows at a world point.
    engine::Color colorAt(engine::Vec2 point);
    /// Leaves a picture of the screen as build/shots/<size>-<language>/<name>.png.
    void shoot(const std::string& name);

private:
    void timed(const std::function<void()>& work);

    ErrorWatch _errors;
    DeviceOptions _options;
    TempFolder _data;
    TempFolder _fixtures;
    RecordingHost _host;
    RecordingSpeaker* _speaker = nullptr;
    long _steps = 0;
    double _busySeconds = 0;
    std::unique_ptr<engine::Application> _application;
    std::unique_ptr<engine::App> _app;
};
