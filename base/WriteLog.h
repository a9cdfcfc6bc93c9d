// The diagnostic trace: every line goes to the system log (tag "KVTR", debug priority),
// to the log file of the current run and to standard output.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>

extern "C" {
// Creates the log file once per run (the argument is unused). Later calls do nothing.
void CreateLogFile(char* unused);
// Formats one line (at most 1022 characters; longer text is cut) and writes it out.
void WriteLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
}

namespace mjlog {

// Receives one formatted line: the system log gets it without its newline, standard
// output with it, as each destination expects.
using LineSink = std::function<void(const char* line)>;

// Folder of the log file. Empty (the start value) means no file is written; the game sets
// it at start-up. Takes effect for the next run (see ResetForNextRun).
void SetLogDirectory(const std::string& directory);
const std::string& LogDirectory();

// File name inside the log folder.
inline constexpr const char* kLogFileName = "quibtorna.txt";

// The most bytes of lines the file takes in one run (a round adds about 30 KB, so a long
// session would fill the disk). The line that would pass it is replaced by kLogFileFullLine and
// newline, and later lines of the run reach only the system log and standard output.
inline constexpr size_t kLogFileLimit = 8 * 1024 * 1024;
inline constexpr const char* kLogFileFullLine =
    "log file full (8 MB): the rest of this run's lines are not written to it";

// Replaces where system-log and standard-output lines go; an empty sink restores the
// default (syslog(3) with ident "KVTR", and stdout).
void SetSystemLogSink(LineSink sink);
void SetStandardOutputSink(LineSink sink);

// Tools switch the whole trace off: WriteLog then drops every line and opens no file.
void SetEnabled(bool enabled);

namespace detail {
extern std::atomic<bool> g_enabled;
extern thread_local bool t_quiet;
}  // namespace detail
// Inline, so that a line of a trace that is off costs one load and no call.
inline bool IsEnabled() {
    return !detail::t_quiet && detail::g_enabled.load(std::memory_order_relaxed);
}

// While one lives, its thread writes no trace: work done only to weigh a choice (a computer
// player playing rounds out in an engine of its own) would bury the round's own lines.
class QuietScope {
  public:
    QuietScope() : m_wasQuiet(detail::t_quiet) { detail::t_quiet = true; }
    ~QuietScope() { detail::t_quiet = m_wasQuiet; }
    QuietScope(const QuietScope&) = delete;
    QuietScope& operator=(const QuietScope&) = delete;

  private:
    bool m_wasQuiet;
};

// Forgets the file handle as if the process had ended, so that the next line starts a
// new run (deleting and recreating the file). For tests.
void ResetForNextRun();

}  // namespace mjlog

// Every WriteLog line tests the switch first: with the trace off neither the call is made nor
// its arguments evaluated. (The function itself keeps its name: a parenthesised name, as in
// `(WriteLog)(...)`, is not replaced by this macro.)
#define WriteLog(...) (mjlog::IsEnabled() ? (WriteLog)(__VA_ARGS__) : void())
