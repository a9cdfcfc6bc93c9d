/*
 * Pins the 144-byte layout of the saved player record and what loading, starting up and saving do
 * with good, short, damaged, missing and unreadable files. The tests work on one path, savePath(),
 * in a temporary folder: they put bytes there or let a SaveData write them, then check the raw
 * bytes or load them into another SaveData. load() fills a record from the file, while startUp()
 * also repairs it, counts the start and normally writes it back. Messages for the player are
 * fetched with takeNotice(), which hands each one out once.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "shell/SaveData.h"
#include "tests/shell/SaveDataFixture.h"
#include "tests/support/FileSizeLimit.h"

namespace {

using Bytes = std::string;

// Writes the value lowest byte first, as the file keeps its 32-bit numbers: 5000 is 0x1388, so
// offset 38 gets 0x88, offset 39 gets 0x13 and the next two get 0. The four bytes must already
// exist, because operator[] does not grow the string.
void put32(Bytes& bytes, size_t offset, uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[offset + i] = static_cast<char>(value >> (8 * i));
    }
}

// The record of a first start, written out by hand from the file layout.
Bytes firstStartBytes() {
    // Starting from zeros covers the fields not set below and also the rest of the 32-byte name,
    // whose 6 bytes of text get their terminator that way.
    Bytes bytes(144, '\0');
    std::memcpy(bytes.data(), "\xe7\x8e\xa9\xe5\xae\xb6", 6);  // 玩家
    put32(bytes, 32, 1);                                       // start-up count
    put32(bytes, 38, 5000);                                    // coins
    bytes[54] = 50;                                            // music volume
    bytes[55] = 50;                                            // effect volume
    bytes[65] = 2;                                             // bankruptcy aid left
    return bytes;
}

using SaveDataFileTest = SaveDataFixture;

TEST_F(SaveDataFileTest, FirstStartWritesTheDefaultRecordByteForByte) {
    SaveData record;
    record.startUp();
    EXPECT_EQ(testutil::readFile(savePath()), firstStartBytes());
    EXPECT_EQ(m_trace.countContaining("启动次数1"), 1);

    // A new object, so the 2 can only come from the count the first run stored. Byte 32 is the low
    // byte of that count.
    SaveData nextRun;
    nextRun.startUp();
    EXPECT_EQ(nextRun.m_startupCount, 2);
    EXPECT_EQ(testutil::readFile(savePath())[32], 2);
}

TEST_F(SaveDataFileTest, EveryFieldSitsAtItsOffsetAndComesBack) {
    SaveData record;
    record.setName("abc");
    // Four different bytes expose a wrong byte order, which a small number padded with zeros could
    // hide in part.
    record.m_startupCount = 0x01020304;
    record.m_iconIndex = 5;
    record.m_gender = 1;
    record.m_coins = -2;
    record.m_winCount = 0x11223344;
    record.m_loseCount = 7;
    record.m_drawCount = 8;
    record.m_musicVolume = 9;
    record.m_effectVolume = 10;
    record.m_lastLoginTime = 0x7f000001;
    record.m_lastSignTime = 0x60000002;
    record.m_signStreak = 11;
    record.m_bankruptcyAidLeft = 1;
    record.m_timeLimitGiftBought = 1;
    for (int i = 0; i < 8; ++i) {
        record.m_dayToDay[i] = 100 + i;
    }
    for (int i = 0; i < 9; ++i) {
        record.m_growth[i] = 200 + i;
        record.m_growthClaimed[i] = static_cast<uint8_t>(1 << (i % 5));
    }
    // Replaces the 107 set by the loop, so that a negative counter is stored too. As the last of
    // eight it sits at 67 + 7 * 4 = 95, which fixes the end of the block.
    record.m_dayToDay[7] = -1;
    // The queue is not part of the file: the size stays 144 with two entries in it, and a loaded
    // record has none.
    record.m_paidGiftQueue = {3, 4};
    ASSERT_TRUE(record.save());

    const Bytes bytes = testutil::readFile(savePath());
    ASSERT_EQ(bytes.size(), 144u);
    // Expected bytes that contain zeros are given with a length, since a plain literal would end
    // at the first zero. The last growth counter, 208 or 0xd0, belongs at 99 + 8 * 4 = 131.
    const struct {
        size_t offset;
        Bytes expected;
    } fields[] = {
        {0, Bytes("abc\0", 4)},
        {32, "\x04\x03\x02\x01"},
        {36, "\x05\x01"},
        {38, "\xfe\xff\xff\xff"},
        {42, "\x44\x33\x22\x11"},
        {46, Bytes("\x07\0\0\0\x08\0\0\0", 8)},
        {54, "\x09\x0a"},
        {56, Bytes("\x01\0\0\x7f", 4)},
        {60, Bytes("\x02\0\0\x60", 4)},
        {64, "\x0b\x01\x01"},
        {67, Bytes("\x64\0\0\0", 4)},
        {95, "\xff\xff\xff\xff"},
        {99, Bytes("\xc8\0\0\0", 4)},
        {131, Bytes("\xd0\0\0\0", 4)},
        {135, Bytes("\x01\x02\x04\x08\x10\x01\x02\x04\x08", 9)},
    };
    for (const auto& field : fields) {
        SCOPED_TRACE(field.offset);
        EXPECT_EQ(bytes.substr(field.offset, field.expected.size()), field.expected);
    }

    SaveData loaded;
    // Saving the loaded record again compares every stored byte at once. The table above is still
    // needed: a load and a save sharing the same wrong offset would agree with each other.
    ASSERT_TRUE(loaded.load());
    ASSERT_TRUE(loaded.save(m_dir.path() + "again.sav"));
    EXPECT_EQ(testutil::readFile(m_dir.path() + "again.sav"), bytes);
    EXPECT_TRUE(loaded.m_paidGiftQueue.empty());
}

TEST_F(SaveDataFileTest, MissingFileFailsToLoadAndStartsFromDefaults) {
    SaveData record;
    // A value other than the default, so it shows both that a failed load leaves the record alone
    // and that startUp() then puts the defaults in.
    record.m_coins = 1;
    EXPECT_FALSE(record.load());
    EXPECT_EQ(record.m_coins, 1);
    record.startUp();
    EXPECT_EQ(record.m_coins, 5000);
    EXPECT_EQ(record.m_startupCount, 1);
}

// Every field of a repaired record is in its range, whatever the file held.
void expectInRange(const SaveData& record) {
    // A length below the array size means that a terminator lies inside the array; strnlen stops
    // at the array's end when there is none.
    EXPECT_LT(strnlen(record.m_name, sizeof record.m_name), sizeof record.m_name);
    EXPECT_LE(record.m_iconIndex, 12);
    EXPECT_LE(record.m_gender, 1);
    EXPECT_GE(record.m_coins, 0);
    EXPECT_GE(record.m_winCount, 0);
    EXPECT_GE(record.m_loseCount, 0);
    EXPECT_GE(record.m_drawCount, 0);
    EXPECT_LE(record.m_musicVolume, 100);
    EXPECT_LE(record.m_effectVolume, 100);
    EXPECT_LE(record.m_bankruptcyAidLeft, 2);
    for (int32_t counter : record.m_growth) {
        EXPECT_GE(counter, 0);
    }
    EXPECT_GE(record.winRate_Percent(), 0);
    EXPECT_LE(record.winRate_Percent(), 100);
}

TEST_F(SaveDataFileTest, AnyFileLoadsWithoutHarmAndStartsRepaired) {
    // The fixed seed gives the same bytes on each run, so a failure can be repeated. The cases
    // draw from one generator in order, so a random case added in between changes the bytes of
    // those after it.
    std::mt19937 random(12345);
    auto randomBytes = [&random](size_t size) {
        Bytes bytes(size, '\0');
        for (char& byte : bytes) {
            byte = static_cast<char>(random() & 0xff);
        }
        return bytes;
    };
    Bytes noTerminator = randomBytes(144);
    // Fills the whole name field, leaving no zero byte to end the name before the start-up count
    // begins.
    std::memset(noTerminator.data(), 'x', 32);
    const struct {
        const char* label;
        Bytes file;
    } cases[] = {
        {"empty", ""},
        {"one byte", "A"},
        {"random 100 bytes", randomBytes(100)},
        {"random 144 bytes", randomBytes(144)},
        {"random 144 bytes again", randomBytes(144)},
        {"all 0xff", Bytes(144, '\xff')},
        {"name without terminator", noTerminator},
        {"random 4000 bytes", randomBytes(4000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        m_dir.write("sav.sav", c.file);
        SaveData record;
        record.startUp();
        expectInRange(record);
        // The file goes back to its fixed size whether it came with 0 bytes or 4000.
        EXPECT_EQ(testutil::readFile(savePath()).size(), 144u);
        // What was written is what the record holds.
        SaveData reread;
        ASSERT_TRUE(reread.load());
        EXPECT_EQ(reread.name(), record.name());
        EXPECT_EQ(reread.m_coins, record.m_coins);
    }
}

TEST_F(SaveDataFileTest, ShortFileKeepsTheValuesPastItsEnd) {
    SaveData written;
    written.setName("abc");
    // Differs from the default 5000, as the counters below differ from 0, so each value tells
    // whether it came from the file.
    written.m_coins = 777;
    for (int i = 0; i < 8; ++i) {
        written.m_dayToDay[i] = i + 1;
    }
    for (int i = 0; i < 9; ++i) {
        written.m_growth[i] = 50;
        written.m_growthClaimed[i] = 3;
    }
    ASSERT_TRUE(written.save());
    const Bytes full = testutil::readFile(savePath());

    // A number counts as loaded only when all its bytes are there. At 110 bytes the growth block,
    // which starts at 99, has 11 bytes: two whole counters and 3 bytes of a third, which stays 0.
    // In the same way 31 bytes miss the end of the name, 42 end right after the coins, and 137
    // hold two claimed bytes.
    const struct {
        size_t length;
        bool nameAndCoins;
        int dailyCounters;  // loaded from the start of the block
        int growthCounters;
        int claimedBytes;
    } cases[] = {
        {31, false, 0, 0, 0}, {42, true, 0, 0, 0},  {70, true, 0, 0, 0},  {100, true, 8, 0, 0},
        {110, true, 8, 2, 0}, {137, true, 8, 9, 2}, {144, true, 8, 9, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        m_dir.write("sav.sav", full.substr(0, c.length));
        SaveData record;
        ASSERT_TRUE(record.load());
        EXPECT_EQ(record.name(), c.nameAndCoins ? "abc" : "玩家");
        EXPECT_EQ(record.m_coins, c.nameAndCoins ? 777 : 5000);
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(record.m_dayToDay[i], i < c.dailyCounters ? i + 1 : 0) << i;
        }
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(record.m_growth[i], i < c.growthCounters ? 50 : 0) << i;
            EXPECT_EQ(record.m_growthClaimed[i], i < c.claimedBytes ? 3 : 0) << i;
        }
    }
}

TEST_F(SaveDataFileTest, FailedSaveKeepsTheOldFileAndReportsIt) {
    SaveData record;
    ASSERT_TRUE(record.save());
    const Bytes before = testutil::readFile(savePath());
    record.m_coins = 123456;
    {
        // 100 bytes are too few for the 144 of a record, so the write cannot finish. The limit
        // ends with this block, which leaves the missing folder as the cause of the last failure.
        testutil::FileSizeLimit limit(100);
        EXPECT_FALSE(record.save());
    }
    EXPECT_EQ(testutil::readFile(savePath()), before);
    EXPECT_EQ(record.m_coins, 123456);
    EXPECT_FALSE(record.save(m_dir.path() + "no/such/folder/sav.sav"));
}

// A record that is there but cannot be read holds a player's coins: start-up must neither
// block on it nor write the defaults over it.
TEST_F(SaveDataFileTest, UnreadableRecordIsKeptAndTheRunPlaysOnDefaultsWithoutSaving) {
    // The fifo is the case that could hang: a plain open for reading waits for a writer, and here
    // none comes.
    const struct {
        const char* label;
        void (*make)(const std::string& path);
    } cases[] = {
        {"symlink loop",
         [](const std::string& path) { std::filesystem::create_symlink(path, path); }},
        {"folder", [](const std::string& path) { std::filesystem::create_directory(path); }},
        {"fifo", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Each maker needs a free path, so the entry of the case before has to go first.
        std::filesystem::remove_all(savePath());
        c.make(savePath());
        // Looks at the entry itself; following a link that points to itself would give an error
        // instead of its type.
        const auto typeBefore = std::filesystem::symlink_status(savePath()).type();
        SaveData record;
        record.m_coins = 1;
        EXPECT_EQ(record.loadRecord(savePath()), SaveData::LoadOutcome::Unreadable);
        // The load above and the earlier cases share this trace, so only the growth during
        // startUp() is checked.
        const int linesBefore = m_trace.countContaining("原样保留");
        record.startUp();
        EXPECT_TRUE(record.keepsUnreadableRecord());
        EXPECT_EQ(record.m_coins, 5000);
        EXPECT_EQ(m_trace.countContaining("原样保留"), linesBefore + 1);
        EXPECT_EQ(record.takeNotice(), SaveData::kUnreadableNotice);
        EXPECT_EQ(record.takeNotice(), "");

        // The refusal lasts beyond start-up: changed coins are not saved either, and the entry
        // keeps its type.
        record.m_coins = 999;
        EXPECT_FALSE(record.save());
        EXPECT_EQ(record.takeNotice(), "") << "the start-up notice already said it";
        EXPECT_EQ(std::filesystem::symlink_status(savePath()).type(), typeBefore);
    }
}

TEST_F(SaveDataFileTest, FirstFailedSaveOfARunLeavesOneNoticeAndLaterSavesRetry) {
    SaveData record;
    record.startUp();
    EXPECT_EQ(record.takeNotice(), "");
    {
        testutil::FileSizeLimit limit(100);
        record.m_coins = 11;
        EXPECT_FALSE(record.save());
        EXPECT_EQ(record.takeNotice(), SaveData::kSaveFailedNotice);
        // A second failure in the same run stays silent, even though the first notice has already
        // been taken.
        record.m_coins = 12;
        EXPECT_FALSE(record.save());
        EXPECT_EQ(record.takeNotice(), "");
    }
    // With the limit gone the same record saves again, so one failed save does not stop later
    // ones, unlike an unreadable record found at start-up.
    record.m_coins = 13;
    EXPECT_TRUE(record.save());
    SaveData reread;
    ASSERT_TRUE(reread.load());
    EXPECT_EQ(reread.m_coins, 13);
}

TEST_F(SaveDataFileTest, NamesAreCutToThirtyOneBytes) {
    // The cut counts bytes, not characters, and keeps the last of the 32 for the terminator. A
    // split character is stored as it is, and an empty name stays empty instead of turning into
    // the default one.
    const struct {
        std::string given;
        std::string stored;
    } cases[] = {
        {std::string(40, 'a'), std::string(31, 'a')},
        // Ten three-byte characters and one more: the 32nd byte lies inside the eleventh.
        {"一二三四五六七八九十百", Bytes("一二三四五六七八九十\xe7", 31)},
        {"", ""},
    };
    for (const auto& c : cases) {
        SaveData record;
        record.setName(c.given);
        EXPECT_EQ(record.name(), c.stored);
        ASSERT_TRUE(record.save());
        SaveData loaded;
        ASSERT_TRUE(loaded.load());
        EXPECT_EQ(loaded.name(), c.stored);
    }
}

}  // namespace
