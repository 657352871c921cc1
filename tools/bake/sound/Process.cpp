/*
 * Spawns a program and collects its standard output and error through one pipe until that closes,
 * then waits for its exit.
 */
#include "sound/Process.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <system_error>

namespace bake {
namespace {

std::string readAll(int descriptor) {
    std::string text;
    std::array<char, 4096> block{};
    for (ssize_t size = 0; (size = read(descriptor, block.data(), block.size())) > 0;)
        text.append(block.data(), size);
    return text;
}

} // namespace

std::string run(Command command) {
    std::vector<char*> arguments;
    for (auto& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot open a pipe");
    const auto [reading, writing] = ends;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, writing, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, writing, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // This end must be closed before reading, or the pipe would never report its end. Reading
    // comes before waitpid, since a child that fills the pipe would block while nobody empties it.
    close(writing);
    std::string output = readAll(reading);
    close(reading);

    // Checked only now, so that both ends of the pipe are closed even if the spawn failed.
    if (error != 0)
        throw std::system_error(error, std::generic_category(), "cannot run " + command[0]);
    // A status other than zero also covers death by a signal.
    if (int status = 0; waitpid(child, &status, 0) != child || status != 0)
        throw std::runtime_error(fmt::format("{} failed: {}", command[0], output.substr(0, output.find('\n'))));
    return output;
}

} // namespace bake
