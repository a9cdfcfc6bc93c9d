// The engine's own diagnostics (missing pictures, bad files, refused calls). They go to
// standard error unless a sink is installed; the game's trace is separate.
#pragma once

#include <functional>
#include <string>

namespace engine {

void logMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Logs the message only the first time this key is seen in the run (e.g. a missing file name).
void logOnce(const std::string& key, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Replaces where engine diagnostics go (tests read them); an empty sink restores stderr.
void setLogSink(std::function<void(const std::string& line)> sink);

}  // namespace engine
