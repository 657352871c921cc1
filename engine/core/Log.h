#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

namespace engine {

enum class LogPriority { Debug, Error };

/// Sends every entry to `sink` in place of the system log. An empty sink restores the system log, which shows errors
/// only, unless HESTROW_TRACE is set in the environment.
void setLogSink(std::function<void(LogPriority, const std::string&)> sink);

void writeLog(LogPriority priority, const std::string& message);

template <class... Arguments>
void logDebug(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    writeLog(LogPriority::Debug, fmt::format(format, std::forward<Arguments>(arguments)...));
}

template <class... Arguments>
void logError(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    writeLog(LogPriority::Error, fmt::format(format, std::forward<Arguments>(arguments)...));
}

/// Logs, as an error, that the caller has met something that should not be. Execution goes on.
void logAssertion(const char* file = __builtin_FILE(), const char* function = __builtin_FUNCTION(),
                  int line = __builtin_LINE());

/// While one lives, the system's libraries can't print on the error stream, unless HESTROW_TRACE is set. Some complain
/// at length about each device that they don't find.
class Hush {
public:
    Hush();
    Hush(const Hush&) = delete;
    Hush& operator=(const Hush&) = delete;
    ~Hush();

private:
    int _errorStream = -1;
};

} // namespace engine
