#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace desktop {

/// Starts other programs, never through a shell, and clears up after them while the game plays on.
class Launcher {
public:
    Launcher() = default;
    Launcher(const Launcher&) = delete;
    Launcher& operator=(const Launcher&) = delete;
    ~Launcher();

    /// The first word names a program on the PATH. `onFailure` is called if it can't be started or ends in failure.
    void start(std::vector<std::string> words, std::function<void()> onFailure);

private:
    struct Program {
        pid_t process;
        std::function<void()> onFailure;
    };

    void reap();

    std::vector<Program> _running;
};

} // namespace desktop
