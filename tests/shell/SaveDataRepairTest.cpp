/*
 * Checks how a stored record is repaired after loading. Bad values are set on one SaveData, saved
 * as they are, and loaded into a second, where fixIllegalData() or the full startUp() puts them
 * right. This works because save() and load() pass values through without correcting them.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <type_traits>

#include "shell/SaveData.h"
#include "tests/shell/SaveDataFixture.h"

namespace {

using SaveDataRepairTest = SaveDataFixture;

TEST_F(SaveDataRepairTest, OutOfRangeValuesComeBackIntoRange) {
    struct Case {
        const char* field;
        std::function<void(SaveData&, int64_t)> set;
        std::function<int64_t(const SaveData&)> get;
        int64_t stored;
        int64_t repaired;
    };
// Expands to the first three members of a Case: the field's text, a setter and a getter. An array
// element has a reference type under decltype, so the reference is removed before the cast.
#define MJ_FIELD(name) \
#name, [](SaveData& r, int64_t v) { r.name = static_cast<std::remove_reference_t<decltype(r.name)>>(v); }, \
        [](const SaveData& r) { return static_cast<int64_t>(r.name); }
    // Too large a volume drops to its limit, 101 to 100, but an icon index past 12 goes to 0. The
    // last rows hold fields that repair must leave alone.
    const Case cases[] = {
        {MJ_FIELD(m_musicVolume), 101, 100},
        {MJ_FIELD(m_musicVolume), 255, 100},
        {MJ_FIELD(m_musicVolume), 100, 100},
        {MJ_FIELD(m_effectVolume), 180, 100},
        {MJ_FIELD(m_gender), 2, 1},
        {MJ_FIELD(m_gender), 255, 1},
        {MJ_FIELD(m_gender), 0, 0},
        {MJ_FIELD(m_iconIndex), 13, 0},
        {MJ_FIELD(m_iconIndex), 255, 0},
        {MJ_FIELD(m_iconIndex), 12, 12},
        {MJ_FIELD(m_bankruptcyAidLeft), 3, 2},
        {MJ_FIELD(m_bankruptcyAidLeft), 255, 2},
        {MJ_FIELD(m_bankruptcyAidLeft), 0, 0},
        {MJ_FIELD(m_coins), -1, 0},
        {MJ_FIELD(m_coins), INT_MIN, 0},
        {MJ_FIELD(m_coins), INT_MAX, INT_MAX},
        {MJ_FIELD(m_winCount), -5, 0},
        {MJ_FIELD(m_loseCount), INT_MIN, 0},
        {MJ_FIELD(m_drawCount), -1, 0},
        {MJ_FIELD(m_dayToDay[0]), -1, -1},
        {MJ_FIELD(m_dayToDay[7]), INT_MIN, INT_MIN},
        {MJ_FIELD(m_growth[0]), -1, 0},
        {MJ_FIELD(m_growth[8]), INT_MIN, 0},
        {MJ_FIELD(m_growthClaimed[3]), 255, 255},
        {MJ_FIELD(m_signStreak), 255, 255},
        {MJ_FIELD(m_startupCount), -9, -9},
    };
#undef MJ_FIELD
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + std::to_string(c.stored));
        SaveData record;
        c.set(record, c.stored);
        ASSERT_TRUE(record.save());
        SaveData loaded;
        ASSERT_TRUE(loaded.load());
        loaded.fixIllegalData();
        EXPECT_EQ(c.get(loaded), c.repaired);
    }
}

TEST_F(SaveDataRepairTest, NameWithABlockedWordBecomesTheDefaultName) {
    m_dir.write("pingbi.txt", "管理员\nfuck\n");
    // The word list must be on disk before this call; the fixture empties the shared instance
    // before and after the test.
    SensitiveWords::instance.load();
    const struct {
        const char* stored;
        const char* repaired;
    } cases[] = {
        {"超级管理员007", "玩家"},        {"xfuckx", "玩家"},
        {"麻将小王子", "麻将小王子"},     {"", ""},
        {"\xff\xfe\xe7", "\xff\xfe\xe7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        SaveData record;
        record.setName(c.stored);
        ASSERT_TRUE(record.save());
        // Drops earlier trace lines, so the count below covers this start-up alone: one line if
        // the name was replaced, none if it was kept.
        m_trace.lines.clear();
        SaveData loaded;
        loaded.startUp();
        EXPECT_EQ(loaded.name(), c.repaired);
        EXPECT_EQ(m_trace.countContaining("读档出现敏感词"), c.stored == loaded.name() ? 0 : 1);
    }
}

}  // namespace
