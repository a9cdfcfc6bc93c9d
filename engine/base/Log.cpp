/*
 * Formats diagnostics and sends them to the installed sink or to standard error, with a set of
 * seen keys behind logOnce().
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <unordered_set>

namespace engine {
namespace {

std::function<void(const std::string&)> g_sink;
std::mutex g_onceMutex;  // logOnce may be reached from loader threads
std::unordered_set<std::string> g_seenKeys;

void emit(const char* format, va_list args) {
    // Longer messages are cut to 1023 characters plus the terminator.
    char buffer[1024];
    std::vsnprintf(buffer, sizeof buffer, format, args);
    if (g_sink) {
        g_sink(buffer);
    } else {
        std::fprintf(stderr, "[engine] %s\n", buffer);
    }
}

}  // namespace

void logMessage(const char* format, ...) {
    va_list args;
    va_start(args, format);
    emit(format, args);
    va_end(args);
}

void logOnce(const std::string& key, const char* format, ...) {
    {
        // The lock covers only the key lookup and is released before emit(), so a sink may itself
        // call logOnce() without deadlock.
        std::lock_guard<std::mutex> lock(g_onceMutex);
        if (!g_seenKeys.insert(key).second) {
            return;
        }
    }
    va_list args;
    va_start(args, format);
    emit(format, args);
    va_end(args);
}

void setLogSink(std::function<void(const std::string& line)> sink) {
    g_sink = std::move(sink);
}

}  // namespace engine
