/*
 * Runs a program in a forked child whose output lands in a file, and follows it by polling.
 * hasEnded() collects the exit status once and keeps it in _exitCode; exitCode() waits on that,
 * and the destructor goes by it to tell whether a signal is still needed.
 */
#include "Process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

using namespace std::chrono_literals;

namespace {

constexpr auto kPatience = 120s;
constexpr auto kGlance = 50ms;
constexpr int kNotFound = 127;
constexpr int kSignalled = 128;

pid_t start(std::vector<std::string> words, const std::string& outputFile) {
    // One element more than there are words, since execvp() reads up to a null pointer.
    std::vector<char*> arguments(words.size() + 1, nullptr);
    for (std::size_t i = 0; i < words.size(); ++i)
        arguments[i] = words[i].data();

    const int output = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    const pid_t id = fork();
    if (id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        execvp(arguments.front(), arguments.data());
        // Reached only when execvp() has failed. _exit() leaves alone the exit handlers and
        // unflushed streams copied from the test.
        _exit(kNotFound);
    }
    close(output);
    if (id < 0)
        throw std::runtime_error("No process can be started for " + words.front());
    return id;
}

} // namespace

bool eventually(const std::function<bool()>& condition) {
    for (const auto end = std::chrono::steady_clock::now() + kPatience; !condition();) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(kGlance);
    }
    return true;
}

Process::Process(std::vector<std::string> command, std::string outputFile)
    : _outputFile(std::move(outputFile)), _id(start(std::move(command), _outputFile)) {}

Process::~Process() {
    // SIGTERM comes first, and SIGKILL follows only if the program outlasts the wait in
    // exitCode().
    for (const int signal : {SIGTERM, SIGKILL}) {
        if (!hasEnded() && ::kill(_id, signal) == 0)
            exitCode();
    }
}

void Process::kill(int signal) {
    ::kill(_id, signal);
}

bool Process::hasEnded() {
    // Once waitpid() has collected the child its id may be given to another process, so a known
    // code ends the asking. Death by SIGKILL, which is 9, gives 137.
    if (int status = 0; !_exitCode && waitpid(_id, &status, WNOHANG) == _id)
        _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : kSignalled + WTERMSIG(status);
    return _exitCode.has_value();
}

std::optional<int> Process::exitCode() {
    eventually([this] { return hasEnded(); });
    return _exitCode;
}

std::string Process::output() const {
    std::ostringstream text;
    text << std::ifstream(_outputFile).rdbuf();
    return text.str();
}
