/*
 * Routes each entry to the sink if there is one and otherwise to SDL, and can point the process's
 * error stream at /dev/null for the lifetime of a Hush.
 */
#include "core/Log.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

std::function<void(LogPriority, const std::string&)> logSink;

bool isTracing() {
    // Read once, at the first call, so a later change of the environment has no effect.
    static const bool tracing = SDL_getenv("HESTROW_TRACE") != nullptr;
    return tracing;
}

} // namespace

void setLogSink(std::function<void(LogPriority, const std::string&)> sink) {
    logSink = std::move(sink);
}

void writeLog(LogPriority priority, const std::string& message) {
    if (logSink) {
        logSink(priority, message);
    } else if (priority == LogPriority::Error) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%s", message.c_str());
    } else if (isTracing()) {
        // By default SDL drops debug entries of this category.
        SDL_LogSetPriority(SDL_LOG_CATEGORY_APPLICATION, SDL_LOG_PRIORITY_DEBUG);
        SDL_LogDebug(SDL_LOG_CATEGORY_APPLICATION, "%s", message.c_str());
    }
}

void logAssertion(const char* file, const char* function, int line) {
    logError("{} function:{} line:{}", file, function, line);
}

Hush::Hush() {
    const int nowhere = isTracing() ? -1 : open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0)
        return;
    // Kept for the destructor to restore; if it can't be made, the stream stays as it is.
    _errorStream = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (_errorStream >= 0)
        dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

Hush::~Hush() {
    if (_errorStream >= 0) {
        dup2(_errorStream, STDERR_FILENO);
        close(_errorStream);
    }
}

} // namespace engine
