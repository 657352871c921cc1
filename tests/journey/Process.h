#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// Waits in real time, and long enough for the slowest machine. False when the time has run out.
bool eventually(const std::function<bool()>& condition);

/// Another program, running beside the test. It does not outlive this object, nor a test that crashes.
class Process {
public:
    /// Whatever the program prints, errors included, goes to `outputFile`.
    Process(std::vector<std::string> command, std::string outputFile);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    pid_t id() const { return _id; }
    /// Sends it a signal, as kill(1) would.
    void kill(int signal);
    bool hasEnded();
    /// Waits for its end. As in a shell, a signal gives 128 and its number. Nothing when it goes on running.
    std::optional<int> exitCode();
    std::string output() const;

private:
    std::string _outputFile;
    pid_t _id;
    std::optional<int> _exitCode;
};
