#include "core/Log.h"

#include <SDL.h>

namespace engine {
namespace {

std::function<void(LogPriority, const std::string&)> logSink;

} // namespace

void setLogSink(std::function<void(LogPriority, const std::string&)> sink) {
    logSink = std::move(sink);
}

void writeLog(LogPriority priority, const std::string& message) {
    static const bool tracing = SDL_getenv("HESTROW_TRACE") != nullptr;
    if (logSink) {
        logSink(priority, message);
    } else if (priority == LogPriority::Error) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%s", message.c_str());
    } else if (tracing) {
        SDL_LogSetPriority(SDL_LOG_CATEGORY_APPLICATION, SDL_LOG_PRIORITY_DEBUG);
        SDL_LogDebug(SDL_LOG_CATEGORY_APPLICATION, "%s", message.c_str());
    }
}

void logAssertion(const char* file, const char* function, int line) {
    logError("{} function:{} line:{}", file, function, line);
}

} // namespace engine
