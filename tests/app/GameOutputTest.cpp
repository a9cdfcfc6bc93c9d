// The game's own texts (--help, --version) sent where they cannot go: the game says so and
// fails instead of reporting success.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/ChildProcess.h"

namespace {

struct GameRun {
    int status = -1;  // the exit status, -1 when the game did not exit by itself
    std::string err;
};

// Runs the game with standard output on /dev/full and reads what it says on standard error.
GameRun RunWithOutputOnAFullDevice(std::vector<std::string> words) {
    int pipe[2];
    if (::pipe(pipe) != 0) {
        return {};
    }
    const int full = ::open("/dev/full", O_WRONLY);
    const pid_t pid = testutil::StartChild(std::move(words), {full, pipe[1]});
    ::close(full);
    ::close(pipe[1]);
    GameRun run;
    char buffer[512];
    for (ssize_t n; pid > 0 && (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;) {
        run.err.append(buffer, static_cast<size_t>(n));
    }
    ::close(pipe[0]);
    int status = 0;
    if (pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
        run.status = WEXITSTATUS(status);
    }
    return run;
}

TEST(GameOutputTest, HelpOrVersionThatCannotBeWrittenFails) {
    for (const char* option : {"--help", "--version"}) {
        SCOPED_TRACE(option);
        const GameRun run = RunWithOutputOnAFullDevice({MAHJONG_GAME, option});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err.rfind("mahjong: cannot write to standard output: ", 0), 0u) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
}

}  // namespace
