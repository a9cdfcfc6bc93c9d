/*
 * Tests reading files with a size limit and clearing temporaries left by interrupted writes. The
 * reader is run against every sort of path the first test can set up and must sort the outcomes
 * into read, missing and unreadable. The clean-up test surrounds one file with names that match or
 * nearly match its temporaries and checks which survive.
 */
#include "engine/platform/RegularFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/AtomicFile.h"
#include "tests/support/TempDir.h"

namespace {

using engine::FileReadStatus;

TEST(RegularFileTest, ReadsOnlyRegularFilesAndNeverPastTheLimit) {
    testutil::TempDir dir;
    dir.write("ten", "0123456789");
    dir.write("empty", "");
    ASSERT_EQ(::mkfifo((dir.path() + "fifo").c_str(), 0600), 0);
    std::filesystem::create_directory(dir.path() + "folder");
    // This link points to itself, so resolving it fails; the next one leads to a regular file and
    // must be followed.
    std::filesystem::create_symlink(dir.path() + "loop", dir.path() + "loop");
    std::filesystem::create_symlink(dir.path() + "ten", dir.path() + "link");

    // The file has 10 bytes. A limit of 10 fits exactly and is not reported as more, while a limit
    // of 4 gives the first four bytes and sets the flag. A path below a regular file counts as
    // missing.
    const struct {
        const char* name;
        size_t limit;
        FileReadStatus status;
        std::string bytes;
        bool moreThanLimit;
    } cases[] = {
        {"ten", 100, FileReadStatus::Read, "0123456789", false},
        {"ten", 10, FileReadStatus::Read, "0123456789", false},
        {"ten", 4, FileReadStatus::Read, "0123", true},
        {"link", 100, FileReadStatus::Read, "0123456789", false},
        {"empty", 10, FileReadStatus::Read, "", false},
        {"missing", 10, FileReadStatus::Missing, "", false},
        {"ten/below", 10, FileReadStatus::Missing, "", false},
        // A FIFO with no writer would block an ordinary open or read for ever.
        {"fifo", 10, FileReadStatus::Unreadable, "", false},
        {"folder", 10, FileReadStatus::Unreadable, "", false},
        {"loop", 10, FileReadStatus::Unreadable, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " limit " + std::to_string(c.limit));
        const engine::FileRead read = engine::readRegularFile(dir.path() + c.name, c.limit);
        EXPECT_EQ(read.status, c.status);
        EXPECT_EQ(read.bytes, c.bytes);
        EXPECT_EQ(read.moreThanLimit, c.moreThanLimit);
        // The whole-file variant gives a value only if nothing was cut off, so the limit of 4
        // gives none, while the empty file still does.
        EXPECT_EQ(engine::readWholeRegularFile(dir.path() + c.name, c.limit).has_value(),
                  c.status == FileReadStatus::Read && !c.moreThanLimit);
    }
}

TEST(RegularFileTest, StaleTemporariesOfOneFileAreRemovedAndNothingElse) {
    testutil::TempDir dir;
    const std::string path = dir.write("sav.sav", "record");
    for (const char* stale : {"sav.sav.a1B2c3", "sav.sav.XXXXXX", "sav.sav.000000"}) {
        dir.write(stale, "torn");
    }
    // A temporary is the full file name, a dot and exactly six letters or digits. These have five
    // or seven, a dash, or another file's name in front; the record itself must stay as well.
    const char* kept[] = {"sav.sav.a1B2c",    "sav.sav.a1B2c3d", "sav.sav.a1-2c3",
                          "other.sav.a1B2c3", "sav.sav",         "xsav.sav.a1B2c3"};
    for (const char* name : kept) {
        // sav.sav already exists with its own content and is not overwritten.
        if (!std::filesystem::exists(dir.path() + name)) {
            dir.write(name, "keep");
        }
    }
    // The ending has six letters and fits the pattern, so only being a folder keeps it.
    std::filesystem::create_directory(dir.path() + "sav.sav.Folder");

    EXPECT_EQ(engine::removeStaleTemporaries(path), 3);
    for (const char* name : kept) {
        EXPECT_TRUE(std::filesystem::exists(dir.path() + name)) << name;
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() + "sav.sav.Folder"));
    // A second run finds nothing left, and a missing folder also counts as 0.
    EXPECT_EQ(engine::removeStaleTemporaries(path), 0);
    EXPECT_EQ(engine::removeStaleTemporaries(dir.path() + "missing/sav.sav"), 0);
}

}  // namespace
