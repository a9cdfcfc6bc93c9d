// Starts a program (the game) as a child process, optionally in another working folder, with
// its standard output and error where the test wants them: thrown away, or on descriptors of the
// test's own (a pipe to read, /dev/full).
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace testutil {

// The child's standard output and error: a descriptor each, -1 for /dev/null. The test closes
// its own copies after the start.
struct ChildStreams {
    int out = -1;
    int err = -1;
};

// The child's pid (or -1 when fork fails); the child exits with 126 when it cannot enter
// `folder`, 127 when the program cannot be started.
inline pid_t StartChild(std::vector<std::string> words, ChildStreams streams = {},
                        const std::string& folder = "") {
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(streams.out >= 0 ? streams.out : quiet, STDOUT_FILENO);
        ::dup2(streams.err >= 0 ? streams.err : quiet, STDERR_FILENO);
        if (!folder.empty() && ::chdir(folder.c_str()) != 0) {
            ::_exit(126);
        }
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    return pid;
}

// The child with its output thrown away.
inline pid_t StartQuietly(std::vector<std::string> words, const std::string& folder = "") {
    return StartChild(std::move(words), {}, folder);
}

}  // namespace testutil
