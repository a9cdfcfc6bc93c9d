/*
 * Formats a trace line in a stack buffer, then hands it in turn to the system log, the run's file
 * and standard output. The file is opened by the first line that passes the switch, so the folder
 * has to be set before that: an attempt without one is remembered too. Handle, byte count and full
 * flag together describe one run, and ResetForNextRun clears all three, while the folder and the
 * sinks carry over.
 */
#include "WriteLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <syslog.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

constexpr size_t kLineBufferSize = 1024;

// 0 until the first creation attempt; then the descriptor or the failed open's -1.
int g_fileHandle = 0;
// Bytes of lines written to the file in this run; once full, the file takes nothing more.
size_t g_fileBytes = 0;
bool g_fileFull = false;
std::string g_directory;
mjlog::LineSink g_systemLogSink;
mjlog::LineSink g_standardOutputSink;

void SystemLog(const char* text) {
    if (g_systemLogSink) {
        g_systemLogSink(text);
        return;
    }
    static bool opened = false;
    if (!opened) {
        // LOG_NDELAY connects at once instead of at the first message. A run with a sink set from
        // the start does not get here.
        openlog("KVTR", LOG_NDELAY, LOG_USER);
        opened = true;
    }
    // Passing the text through "%s" keeps percent signs in an already formatted line from being
    // read as conversions.
    syslog(LOG_DEBUG, "%s", text);
}

void SystemLogNumber(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    SystemLog(text);
}

void WriteToFile(const char* line, size_t size) {
    if (g_fileFull) {
        return;
    }
    // Declared outside the branch because line may point into it until the write below.
    std::string full;
    // The closing line is written even though it may itself pass the limit. With 10 bytes left, a
    // 10-byte line still fits and an 11-byte one is replaced.
    if (g_fileBytes + size > mjlog::kLogFileLimit) {
        g_fileFull = true;
        full = std::string(mjlog::kLogFileFullLine) + "\n";
        line = full.c_str();
        size = full.size();
    }
    g_fileBytes += size;
    ssize_t ignored = write(g_fileHandle, line, size);
    (void)ignored;
}

void StandardOutput(const char* line) {
    if (g_standardOutputSink) {
        g_standardOutputSink(line);
        return;
    }
    std::fputs(line, stdout);
}

}  // namespace

extern "C" void CreateLogFile(char* /*unused*/) {
    if (g_fileHandle != 0) {
        return;
    }
    if (g_directory.empty()) {
        g_fileHandle = -1;  // no folder configured: lines reach only the log and stdout
        return;
    }
    // A folder that already exists also fails here, with EEXIST. The failure is only logged, and
    // the open below is tried regardless.
    if (mkdir(g_directory.c_str(), 0777) != 0) {
        SystemLog("Create dir failed!");
        SystemLogNumber(errno);
    }
    const std::string path = g_directory + "/" + mjlog::kLogFileName;
    unlink(path.c_str());
    g_fileHandle = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0777);
    if (g_fileHandle < 1) {
        SystemLogNumber(errno);
    } else {
        SystemLog("CreateLogFile sueeess!");
    }
}

extern "C" void(WriteLog)(const char* format, ...) {
    if (!mjlog::IsEnabled()) {
        return;
    }
    CreateLogFile(nullptr);

    char buffer[kLineBufferSize];
    std::memset(buffer, 0, sizeof buffer);
    va_list args;
    va_start(args, format);
    // Leave room for the newline and the terminating NUL; longer text is cut here.
    std::vsnprintf(buffer, sizeof buffer - 1, format, args);
    va_end(args);

    // The system log takes the text before the newline is added.
    SystemLog(buffer);
    const size_t length = std::strlen(buffer);
    // The longest text is 1022 characters, so the newline lands at index 1022 and the NUL at 1023,
    // the last byte of the buffer.
    buffer[length] = '\n';
    buffer[length + 1] = '\0';
    if (g_fileHandle > 0) {
        WriteToFile(buffer, length + 1);
    }
    StandardOutput(buffer);
}

namespace mjlog {

std::atomic<bool> detail::g_enabled{true};
thread_local bool detail::t_quiet = false;

void SetLogDirectory(const std::string& directory) {
    g_directory = directory;
}
const std::string& LogDirectory() {
    return g_directory;
}
void SetSystemLogSink(LineSink sink) {
    g_systemLogSink = std::move(sink);
}
void SetStandardOutputSink(LineSink sink) {
    g_standardOutputSink = std::move(sink);
}
void SetEnabled(bool enabled) {
    detail::g_enabled.store(enabled, std::memory_order_relaxed);
}

void ResetForNextRun() {
    if (g_fileHandle > 0) {
        close(g_fileHandle);
    }
    g_fileHandle = 0;
    g_fileBytes = 0;
    g_fileFull = false;
}

}  // namespace mjlog
