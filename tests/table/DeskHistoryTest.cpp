// Every round played to its end at the table is kept in the round history, and the kept round,
// played again on a fresh engine from its seed and commands, ends as the table's round ended.
#include <cstring>

#include "engine/scene/Director.h"
#include "rules/CoinAccount.h"
#include "shell/RoundHistoryFile.h"
#include "shell/SaveData.h"
#include "table/GameScene.h"
#include "table/MarkBatch.h"
#include "tests/table/DeskFixture.h"

namespace {

TEST_F(DeskFixture, ARoundPlayedAtTheTableIsKeptAndItsReplayEndsTheSame) {
    for (const int mode : {MODE_BLOOD_FIGHT, MODE_BLOOD_FLOW}) {
        SCOPED_TRACE(mode);
        RoundHistoryFile& history = m_app->getRoundHistory();
        history.startUp();
        const size_t before = history.rounds().size();
        const int32_t coinsBefore = record().m_coins;
        GameDesk* desk = openTable(mode, 40 + mode);
        ASSERT_NE(desk, nullptr);
        ASSERT_TRUE(playToTheEnd());
        ASSERT_EQ(history.rounds().size(), before + 1);
        const KeptRound& kept = history.rounds().back();
        EXPECT_EQ(kept.round.mode, mode);
        EXPECT_EQ(kept.round.base, 100);
        EXPECT_EQ(kept.round.coins[0], coinsBefore);
        EXPECT_EQ(kept.round.lines, SettlementLinesOf(desk->logic()));
        EXPECT_EQ(kept.results[0], int64_t{record().m_coins} - coinsBefore);
        EXPECT_EQ(kept.names[0], desk->aiName(1));

        CGameLogical replayed;
        InMemoryCoinAccount human(kept.round.coins[0]);
        DealLoggedRound(kept.round, replayed, human);
        for (const RoundCommand& command : kept.round.commands) {
            uint8_t payload[8] = {};
            std::memcpy(payload, command.payload, sizeof command.payload);
            replayed.OnGameMessage(command.chair, command.id, payload, sizeof payload);
        }
        EXPECT_EQ(replayed.m_sysPhase, PhaseSetOver);
        EXPECT_EQ(SettlementLinesOf(replayed), kept.round.lines);
        EXPECT_EQ(human.GetCoins(), record().m_coins);
        EXPECT_EQ(0, std::memcmp(replayed.m_PlayerData, desk->logic().m_PlayerData,
                                 sizeof replayed.m_PlayerData));

        RoundHistoryFile onDisk;
        onDisk.startUp();
        ASSERT_EQ(onDisk.rounds().size(), before + 1);
        EXPECT_EQ(onDisk.rounds().back().round.lines, kept.round.lines);
        EXPECT_EQ(onDisk.rounds().back().humanWins, kept.humanWins);
        engine::Director::getInstance()->reset();
    }
}

}  // namespace

// The mission counters the human's self-drawn win in blood battle advances as its win mark is
// drawn: a replay draws that mark too, and must count nothing.
TEST_F(DeskFixture, AReplayDrawingTheHumansSelfDrawnWinCountsNoMission) {
    KeptRound kept;
    kept.round.mode = MODE_BLOOD_FIGHT;
    kept.round.base = 100;
    GameScene* scene = GameScene::create();
    GameDesk* replay = GameDesk::createReplay(kept);
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(replay, nullptr);
    scene->addChild(replay, 0, GameDesk::kName);
    engine::Director::getInstance()->runWithScene(scene);
    m_bot.advanceFrames(1);
    const int32_t daily = record().m_dayToDay[2];
    const int32_t growth = record().m_growth[3];
    replay->marks()->SetMarkHU(0, 1, 0);
    EXPECT_EQ(record().m_dayToDay[2], daily);
    EXPECT_EQ(record().m_growth[3], growth);

    // At a table in play the same mark counts both.
    GameDesk* desk = openTable(MODE_BLOOD_FIGHT, 3);
    ASSERT_NE(desk, nullptr);
    m_bot.advance(1.5);
    desk->marks()->SetMarkHU(0, 1, 0);
    EXPECT_EQ(record().m_dayToDay[2], daily + 1);
    EXPECT_EQ(record().m_growth[3], growth + 1);
}
