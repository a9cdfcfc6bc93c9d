#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "shell/SaveData.h"
#include "shell/UnfinishedRound.h"
#include "tests/shell/SaveDataFixture.h"

namespace {

using UnfinishedRoundTest = SaveDataFixture;

std::string noteText() {
    std::ifstream in(UnfinishedRound::NotePath(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(UnfinishedRoundTest, ARoundLeftUnsettledIsChargedAndToldOnce) {
    const struct {
        const char* label;
        int32_t coins;
        int64_t charge;
        int32_t coinsAfter;
        const char* told;  // a part of the text
    } cases[] = {
        {"charged six bases", 5000, 600, 4400, "按逃跑扣除600金币"},
        {"never below 0 coins", 250, 600, 0, "按逃跑扣除250金币"},
        {"a winner owes nothing", 5000, 0, 5000, "您已胡牌, 不扣金币"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        UnfinishedRound::Begin(1, 100, c.charge);
        SaveData record;
        record.m_coins = c.coins;
        const std::string told = UnfinishedRound::SettleLeftRound(record);
        EXPECT_NE(told.find("血战到底(底注100)未打完"), std::string::npos) << told;
        EXPECT_NE(told.find(c.told), std::string::npos) << told;
        EXPECT_EQ(record.m_coins, c.coinsAfter);
        SaveData saved;
        ASSERT_TRUE(saved.load());
        EXPECT_EQ(saved.m_coins, c.coinsAfter);
        // The next start finds nothing to charge or tell.
        EXPECT_EQ(UnfinishedRound::SettleLeftRound(record), "");
        EXPECT_EQ(record.m_coins, c.coinsAfter);
    }
}

TEST_F(UnfinishedRoundTest, TheNoteFollowsTheRound) {
    SaveData record;
    record.m_coins = 5000;
    // No round was ever played.
    EXPECT_EQ(UnfinishedRound::SettleLeftRound(record), "");
    // Settled at the table: nothing at the next start.
    UnfinishedRound::Begin(2, 200, 1200);
    UnfinishedRound::End();
    EXPECT_EQ(noteText(), "");
    EXPECT_EQ(UnfinishedRound::SettleLeftRound(record), "");
    // The human won before the game went: the charge was dropped.
    UnfinishedRound::Begin(2, 200, 1200);
    UnfinishedRound::SetLeaveCharge(0);
    const std::string told = UnfinishedRound::SettleLeftRound(record);
    EXPECT_NE(told.find("血流成河(底注200)"), std::string::npos) << told;
    EXPECT_NE(told.find("不扣金币"), std::string::npos) << told;
    EXPECT_EQ(record.m_coins, 5000);
}

TEST_F(UnfinishedRoundTest, ANoteThatCannotBeReadOrClearedChargesNothing) {
    SaveData record;
    record.m_coins = 5000;
    for (const char* junk : {"round x y z\n", "round 1 100 -600\n", "\xff\xfe garbage"}) {
        SCOPED_TRACE(junk);
        m_dir.write("round.note", junk);
        const std::string told = UnfinishedRound::SettleLeftRound(record);
        EXPECT_NE(told.find("未扣金币"), std::string::npos) << told;
        EXPECT_EQ(record.m_coins, 5000);
        EXPECT_EQ(UnfinishedRound::SettleLeftRound(record), "");
    }
    // A folder in the note's place can be neither read nor replaced: told, and never charged
    // at a later start either.
    std::filesystem::remove(UnfinishedRound::NotePath());
    std::filesystem::create_directory(UnfinishedRound::NotePath());
    for (int start = 0; start < 2; ++start) {
        const std::string told = UnfinishedRound::SettleLeftRound(record);
        EXPECT_NE(told.find("未扣金币"), std::string::npos) << told;
        EXPECT_EQ(record.m_coins, 5000);
    }
}

}  // namespace
