// Every file the game replaces atomically, its writer killed between creating the temporary
// file and renaming it, over and over: the file keeps its last whole content, and the next start
// of the game leaves no temporary behind.
//
// The kill falls at that point on any machine and under any load: the writer runs in a child
// whose file size limit is 0, so its first write to the temporary raises SIGXFSZ, and the child's
// handler of that signal sends itself SIGKILL.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/desktop/WritableFiles.h"
#include "engine/platform/FileUtils.h"
#include "host/HostSettings.h"
#include "host/InstallationId.h"
#include "profile/Preferences.h"
#include "shell/RoundHistoryFile.h"
#include "shell/SaveData.h"
#include "shell/UnfinishedRound.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

namespace {

// "NAME.XXXXXX" beside the file: what a killed write leaves.
int TemporariesOf(const std::string& folder, const std::string& name) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string found = entry.path().filename().string();
        count += found.size() == name.size() + 7 && found.rfind(name + ".", 0) == 0 ? 1 : 0;
    }
    return count;
}

void KillAtOnce(int) {
    ::kill(::getpid(), SIGKILL);
}

// Runs write in a child that is killed at its first write to a file; true when it was.
bool KilledBetweenCreateAndRename(void (*write)(const std::string& folder),
                                  const std::string& folder) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::signal(SIGXFSZ, KillAtOnce);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        write(folder);
        ::_exit(0);  // the writer wrote nothing
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) &&
           WTERMSIG(status) == SIGKILL;
}

struct AtomicWriter {
    const char* file;
    int kills;
    // The content before the kills, then the write that each kill interrupts.
    void (*prepare)(const std::string& folder);
    void (*write)(const std::string& folder);
    // True when the file holds what prepare wrote (or what the next start made of it).
    bool (*intact)(const std::string& folder);
};

void SaveCoins(const std::string& folder, int32_t coins) {
    SaveData record;
    record.m_coins = coins;
    record.save(folder + SaveData::kFileName);
}

void KeepRoundAt(const std::string& folder, int64_t when) {
    RoundHistoryFile history;
    history.load(folder + RoundHistoryFile::kFileName);
    KeptRound round;
    round.when = when;
    history.append(round);
}

void SaveDiscardHint(const std::string& folder, bool on) {
    engine::FileUtils::getInstance().setWritablePath(folder);
    Preferences::reload();
    Preferences::current().discardHint = on;
    Preferences::save();
}

const AtomicWriter kWriters[] = {
    {SaveData::kFileName, 4, [](const std::string& folder) { SaveCoins(folder, 1234); },
     [](const std::string& folder) { SaveCoins(folder, 99); },
     [](const std::string& folder) {
         SaveData record;
         return record.load(folder + SaveData::kFileName) && record.m_coins == 1234;
     }},
    // The next start settles the round the prepared note tells of (a winner's: the record's
    // coins stay) and clears the note.
    {UnfinishedRound::kFileName, 2,
     [](const std::string& folder) {
         engine::FileUtils::getInstance().setWritablePath(folder);
         UnfinishedRound::Begin(1, 100, 0);
     },
     [](const std::string& folder) {
         engine::FileUtils::getInstance().setWritablePath(folder);
         UnfinishedRound::Begin(2, 200, 1200);
     },
     [](const std::string& folder) {
         const std::string text = testutil::readFile(folder + UnfinishedRound::kFileName);
         return text == "round 1 100 0\n" || text.empty();
     }},
    {RoundHistoryFile::kFileName, 3, [](const std::string& folder) { KeepRoundAt(folder, 7); },
     [](const std::string& folder) { KeepRoundAt(folder, 8); },
     [](const std::string& folder) {
         RoundHistoryFile history;
         return history.load(folder + RoundHistoryFile::kFileName) ==
                    RoundHistoryFile::Loaded::Read &&
                history.rounds().size() == 1 && history.rounds()[0].when == 7;
     }},
    {Preferences::kFileName, 2, [](const std::string& folder) { SaveDiscardHint(folder, true); },
     [](const std::string& folder) { SaveDiscardHint(folder, false); },
     [](const std::string& folder) {
         engine::FileUtils::getInstance().setWritablePath(folder);
         Preferences::reload();
         return Preferences::current().discardHint;
     }},
    {HostSettings::kFileName, 3,
     [](const std::string& folder) {
         HostSettings(folder + HostSettings::kFileName).setFlag(HostSettings::kAutoLogin, true);
     },
     [](const std::string& folder) {
         HostSettings(folder + HostSettings::kFileName).setFlag(HostSettings::kAutoLogin, false);
     },
     [](const std::string& folder) {
         return HostSettings(folder + HostSettings::kFileName).flag(HostSettings::kAutoLogin);
     }},
    // A file that holds no identifier is replaced by a new one; the kills interrupt that, and
    // the next start makes it.
    {kInstallationIdFileName, 5,
     [](const std::string& folder) {
         std::ofstream(folder + kInstallationIdFileName) << "no id\n";
     },
     [](const std::string& folder) {
         LoadOrCreateInstallationId(folder + kInstallationIdFileName);
     },
     [](const std::string& folder) {
         const std::string text = testutil::readFile(folder + kInstallationIdFileName);
         return text == "no id\n" || (text.size() == 33 && text.back() == '\n');
     }},
};

class InterruptedWrites : public ::testing::Test {
  protected:
    void TearDown() override {
        engine::FileUtils::getInstance().setWritablePath("");
        Preferences::reload();
    }
    testutil::TempDir m_data;
};

TEST_F(InterruptedWrites, TheNextStartLeavesNoTemporaryOfAnyKilledWrite) {
    const std::string folder = m_data.path();
    for (const AtomicWriter& writer : kWriters) {
        SCOPED_TRACE(writer.file);
        writer.prepare(folder);
        for (int kill = 0; kill < writer.kills; ++kill) {
            ASSERT_TRUE(KilledBetweenCreateAndRename(writer.write, folder));
        }
        EXPECT_EQ(TemporariesOf(folder, writer.file), writer.kills);
        EXPECT_TRUE(writer.intact(folder));
    }

    testutil::TempDir scripts;
    const std::string script = scripts.write("quit.txt", "quit\n");
    const pid_t game = testutil::StartQuietly(
        {MAHJONG_GAME, "--headless", "--script", script, "--data-dir", folder});
    int status = 0;
    ASSERT_EQ(::waitpid(game, &status, 0), game);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    for (const AtomicWriter& writer : kWriters) {
        SCOPED_TRACE(writer.file);
        EXPECT_EQ(TemporariesOf(folder, writer.file), 0);
        EXPECT_TRUE(writer.intact(folder));
    }
}

// Only the game's own files lose their temporaries: anything else in the folder stays.
TEST_F(InterruptedWrites, OnlyTheTemporariesOfTheGamesFilesAreRemoved) {
    for (const std::string& name : WritableFileNames()) {
        m_data.write(name, "whole");
        m_data.write(name + ".a1B2c3", "torn");
    }
    const char* kept[] = {"notes.txt.a1B2c3", "sav.sav.bak", "preferences.txt.a1B2c3d"};
    for (const char* name : kept) {
        m_data.write(name, "not ours");
    }
    EXPECT_EQ(RemoveInterruptedWrites(m_data.path()), static_cast<int>(WritableFileNames().size()));
    for (const std::string& name : WritableFileNames()) {
        EXPECT_EQ(TemporariesOf(m_data.path(), name), 0) << name;
        EXPECT_EQ(testutil::readFile(m_data.path() + name), "whole") << name;
    }
    for (const char* name : kept) {
        EXPECT_TRUE(std::filesystem::exists(m_data.path() + name)) << name;
    }
}

}  // namespace
