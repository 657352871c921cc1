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
// Linux gives ru_maxrss in kilobytes. As a double this keeps the fraction: 1536 becomes 1.5.
constexpr double kKilobytesPerMegabyte = 1024;

struct Start {
    double seconds = 0;
    double megabytes = 0;
};

/// Runs a program that prints a line once its first frame is on the screen, and then ends.
Start startOnce(std::string path, std::string dataFolder) {
    int output[2] = {};
    if (pipe(output) != 0)
        throw std::runtime_error("No pipe");
    posix_spawn_file_actions_t redirection;
    posix_spawn_file_actions_init(&redirection);
    posix_spawn_file_actions_adddup2(&redirection, output[1], STDOUT_FILENO);
    char* arguments[] = {path.data(), dataFolder.data(), nullptr};

    const auto begin = std::chrono::steady_clock::now();
    pid_t process = 0;
    const bool started = posix_spawn(&process, path.c_str(), &redirection, nullptr, arguments, environ) == 0;
    // The child now holds the only write end, so if it ends without printing, read returns 0
    // instead of waiting forever. One byte is enough, as the line's newline is the sign.
    close(output[1]);
    char sign = 0;
    const bool shown = started && read(output[0], &sign, 1) == 1;
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - begin;
    close(output[0]);
    posix_spawn_file_actions_destroy(&redirection);

    rusage usage{};
    // wait4 reaps the child and reports the usage of that process alone, which getrusage could not
    // tell apart from the other starts.
    if (!shown || wait4(process, nullptr, 0, &usage) < 0)
        throw std::runtime_error(path + " failed");
    return {taken.count(), usage.ru_maxrss / kKilobytesPerMegabyte};
}

/// The medians for the bare window and for the game, which take turns so that both meet the same load.
std::pair<Start, Start> measureStarts() {
    const TempFolder data;
    Start bare;
    std::vector<double> bareTimes;
    std::vector<double> gameTimes;
    for (int run = 0; run < kStarts; ++run) {
        // Overwritten in each run, so the memory returned is that of the last bare start, while
        // the times are medians. The game's memory is not passed on and stays 0.
        bare = startOnce(HESTROW_BUILD_DIR "/hestrow-bench-bare", data.path());
        bareTimes.push_back(bare.seconds);
        gameTimes.push_back(startOnce(HESTROW_BUILD_DIR "/hestrow-bench-start", data.path()).seconds);
    }
    return {{median(bareTimes), bare.megabytes}, {median(gameTimes)}};
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / kKilobytesPerMegabyte;
}

// Nothing is measured here: the row hands a time already taken to the benchmark library as its
// single iteration, so that it is printed like any other. The row runs only in
// RunSpecifiedBenchmarks, after this has returned, and therefore captures by value.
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
    // Set before the first start, since the spawned programs inherit this environment. The 1
    // replaces a value set by the user.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    const auto [bare, game] = measureStarts();
    report("limit/bare-window", bare.seconds, {{"MB", bare.megabytes}});
    report("first-frame", game.seconds, {{"x_bare", game.seconds / bare.seconds}});

    const auto screens = tourTheGame();
    // The peak covers this process's whole life, so it is read only once the tour is over. The row
    // has no time of its own, hence the 0.
    report("week", 0, {{"MB_above_bare", peakMegabytes() - bare.megabytes}});

    for (const auto& [name, cost] : screens) {
        const double quad = median(cost.quadFrames);
        report(name, median(cost.frames),
               {{"quad_ms", 1000 * quad},
                {"x_quad", median(cost.frames) / quad},
                {"own_ms", 1000 * median(cost.ownWork)},
                {"draw_calls", cost.mostDrawCalls},
                {"build_ms", 1000 * cost.longestStep}});
    }
    benchmark::RunSpecifiedBenchmarks();
}
