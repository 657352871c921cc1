// Measures every screen while an ordinary player plays a week, and the limits that the machine sets.

#include "Tour.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace {

constexpr int kStarts = 21;
constexpr double kKilobytesPerMegabyte = 1024;

struct Start {
    double seconds = 0;
    double megabytes = 0;
};

/// The median of several runs of a program that ends after its first frame.
Start measureStart(const std::string& program) {
    const TempFolder data;
    std::string path = HESTROW_BUILD_DIR "/" + program;
    std::string folder = data.path();
    char* arguments[] = {path.data(), folder.data(), nullptr};

    std::vector<double> times;
    rusage usage{};
    for (int run = 0; run < kStarts; ++run) {
        const auto begin = std::chrono::steady_clock::now();
        pid_t process = 0;
        int status = 0;
        if (posix_spawn(&process, path.c_str(), nullptr, nullptr, arguments, environ) != 0 ||
            wait4(process, &status, 0, &usage) < 0 || status != 0)
            throw std::runtime_error(program + " failed");
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    }
    return {median(times), usage.ru_maxrss / kKilobytesPerMegabyte};
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / kKilobytesPerMegabyte;
}

void report(const std::string& name, double seconds, const benchmark::UserCounters& counters = {}) {
    const auto row = [=](benchmark::State& state) {
        while (state.KeepRunning())
            state.SetIterationTime(seconds);
        state.counters = counters;
    };
    benchmark::RegisterBenchmark(name.c_str(), row)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    const Start bare = measureStart("hestrow-bench-bare");
    const Start game = measureStart("hestrow-bench-start");
    report("limit/bare-window", bare.seconds, {{"MB", bare.megabytes}});
    report("first-frame", game.seconds, {{"x_bare", game.seconds / bare.seconds}});

    const auto screens = tourTheGame();
    report("week", 0, {{"MB_above_bare", peakMegabytes() - bare.megabytes}});

    const double quad = measureOneQuadFrame();
    report("limit/one-quad", quad);
    for (const auto& [name, cost] : screens) {
        report(name, median(cost.frames),
               {{"x_quad", median(cost.frames) / quad},
                {"own_ms", 1000 * median(cost.ownWork)},
                {"draw_calls", cost.mostDrawCalls},
                {"build_ms", 1000 * cost.longestStep}});
    }
    benchmark::RunSpecifiedBenchmarks();
}
