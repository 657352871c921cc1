/*
 * Spawns programs without waiting for them and polls for their end on a stage timer. The timer
 * runs only while a program is still listed. A failed start is reported at once, a failed run at a
 * later poll.
 */
#include "Launcher.h"

#include "scene/Stage.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;

namespace desktop {
namespace {

constexpr const char* kReapTimer = "reap";
constexpr float kReapInterval = 0.25f;

} // namespace

Launcher::~Launcher() {
    stage().timersOf(this).cancelAll();
}

void Launcher::start(std::vector<std::string> words, std::function<void()> onFailure) {
    // One longer than the words, as posix_spawnp needs a null pointer at the end.
    std::vector<char*> arguments(words.size() + 1, nullptr);
    for (size_t i = 0; i < words.size(); ++i)
        arguments[i] = words[i].data();

    pid_t process = 0;
    if (posix_spawnp(&process, arguments.front(), nullptr, nullptr, arguments.data(), environ) != 0) {
        onFailure();
        return;
    }
    _running.push_back({process, std::move(onFailure)});
    stage().timersOf(this).every(kReapTimer, kReapInterval, [this] { reap(); });
}

void Launcher::reap() {
    // The list is emptied first, so onFailure may call start while this loop runs.
    for (Program& program : std::exchange(_running, {})) {
        int status = 0;
        if (waitpid(program.process, &status, WNOHANG) == 0)
            _running.push_back(std::move(program));
        else if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
            program.onFailure();
    }
    if (_running.empty())
        stage().timersOf(this).cancel(kReapTimer);
}

} // namespace desktop
