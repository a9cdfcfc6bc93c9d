// Starts a program (the game) as a child process with its standard output and error thrown
// away, optionally in another working folder.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace testutil {

// The child's pid (or -1 when fork fails); the child exits with 126 when it cannot enter
// `folder`, 127 when the program cannot be started.
inline pid_t StartQuietly(std::vector<std::string> words, const std::string& folder = "") {
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDOUT_FILENO);
        ::dup2(quiet, STDERR_FILENO);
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

}  // namespace testutil
