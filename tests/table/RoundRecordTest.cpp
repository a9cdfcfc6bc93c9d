#include <gtest/gtest.h>

#include "rules/CGameLogical.h"
#include "shell/SaveData.h"
#include "table/GameDeskRoundRecord.h"

namespace {

RoundOutcome Round(int64_t humanResult, bool humanWon = false, int32_t fan = 0,
                   int32_t mode = MODE_BLOOD_FIGHT) {
    RoundOutcome round;
    round.mode = mode;
    round.humanWon = humanWon;
    round.result[0] = humanResult;
    round.humanFan = fan;
    return round;
}

SaveData FreshRecord() {
    SaveData record;
    record.defaultValue();
    return record;
}

TEST(RoundRecord, RunsOfWinsLossesAndDraws) {
    struct Case {
        const char* name;
        std::vector<int64_t> results;  // the human's result of each round in turn
        int32_t run, runsOfFour, wins, losses, draws;
    };
    const Case cases[] = {
        {"four wins in a row complete a run", {100, 100, 100, 100}, 0, 1, 4, 0, 0},
        {"a loss after two wins ends the run", {100, 100, -100}, 0, 0, 2, 1, 0},
        {"a draw changes neither", {100, 100, 0}, 2, 0, 2, 0, 1},
        {"five wins: one run and the next begun", {1, 1, 1, 1, 1}, 1, 1, 5, 0, 0},
    };
    for (const Case& c : cases) {
        SaveData record = FreshRecord();
        for (int64_t result : c.results) {
            BookRoundInRecord(record, Round(result, result > 0));
        }
        EXPECT_EQ(record.m_growth[7], c.run) << c.name;
        EXPECT_EQ(record.m_growth[8], c.runsOfFour) << c.name;
        EXPECT_EQ(record.m_winCount, c.wins) << c.name;
        EXPECT_EQ(record.m_loseCount, c.losses) << c.name;
        EXPECT_EQ(record.m_drawCount, c.draws) << c.name;
        EXPECT_EQ(record.m_dayToDay[0], static_cast<int32_t>(c.results.size())) << c.name;
    }
}

TEST(RoundRecord, ARoundWithoutAnyWinStillCountsTheRoundAndItsMode) {
    for (int32_t mode : {MODE_BLOOD_FIGHT, MODE_BLOOD_FLOW}) {
        SaveData record = FreshRecord();
        BookRoundInRecord(record, Round(-300, false, 0, mode));
        EXPECT_EQ(record.m_dayToDay[0], 1);
        EXPECT_EQ(record.m_dayToDay[1], 0);
        EXPECT_EQ(record.m_growth[4], mode == MODE_BLOOD_FIGHT ? 1 : 0);
        EXPECT_EQ(record.m_growth[5], mode == MODE_BLOOD_FLOW ? 1 : 0);
    }
}

TEST(RoundRecord, WinsByFanAndClaimedDailyCountersStayClaimed) {
    SaveData record = FreshRecord();
    record.m_dayToDay[6] = -1;  // the three-fan reward was claimed today
    BookRoundInRecord(record, Round(800, true, 4));
    EXPECT_EQ(record.m_dayToDay[1], 1);
    EXPECT_EQ(record.m_dayToDay[6], -1);
    EXPECT_EQ(record.m_dayToDay[7], 1);
    EXPECT_EQ(record.m_dayToDay[4], 1);

    BookRoundInRecord(record, Round(200, true, 2));
    EXPECT_EQ(record.m_dayToDay[1], 2);
    EXPECT_EQ(record.m_dayToDay[7], 1);
}

TEST(RoundRecord, TheDailyRunCounterFallsBackOnlyFromOneToThree) {
    const std::pair<int32_t, int32_t> cases[] = {{0, 0}, {1, 0}, {3, 0}, {4, 4}, {-1, -1}};
    for (const auto& [before, after] : cases) {
        SaveData record = FreshRecord();
        record.m_dayToDay[5] = before;
        BookRoundInRecord(record, Round(-1));
        EXPECT_EQ(record.m_dayToDay[5], after) << before;
    }
}

TEST(RoundRecord, BigFansAndHeavenlyHandsOfEveryChairCount) {
    RoundOutcome round = Round(0);
    round.numFan[0] = 4;
    round.numFan[2] = 5;
    round.numFan[3] = 3;
    round.huCurt[1].clear();
    round.huCurt[1].methodCount = 2;
    round.huCurt[1].nMethod[0] = HU_ADD_TIANHU;
    round.huCurt[1].nMethod[1] = HU_ADD_ZIMO;
    round.huCurt[2].clear();
    round.huCurt[2].methodCount = 1;
    round.huCurt[2].nMethod[0] = HU_ADD_DIHU;
    round.huCurt[2].nMethod[1] = HU_ADD_TIANHU;  // past methodCount: not read
    SaveData record = FreshRecord();
    BookRoundInRecord(record, round);
    EXPECT_EQ(record.m_growth[6], 2);
    EXPECT_EQ(record.m_growth[1], 2);
}

TEST(RoundRecord, CountersStopAtTheirLimit) {
    SaveData record = FreshRecord();
    record.m_winCount = INT32_MAX;
    record.m_growth[7] = INT32_MAX;
    BookRoundInRecord(record, Round(5, true));
    EXPECT_EQ(record.m_winCount, INT32_MAX);
    EXPECT_EQ(record.m_growth[7], 0);  // past the run length: a run is booked and begun again
    EXPECT_EQ(record.m_growth[8], 1);
}

// A win's settlement lines carry fan 0; the fan of the human's wins is added up as they are
// scored, one entry per win, so the 3- and 4-fan daily missions can be earned.
TEST(RoundRecord, TheHumansWinsAddTheirFanAsTheyAreScored) {
    CGameLogical logic;
    HumanWinFan fan;
    fan.note(logic);
    EXPECT_EQ(fan.total(), 0);
    logic.m_PlayerData[0].huCount = 1;
    logic.m_nNumFan[0] = 3;
    fan.note(logic);
    fan.note(logic);  // a later step without a new win adds nothing
    EXPECT_EQ(fan.total(), 3);
    logic.m_PlayerData[0].huCount = 2;  // blood flowing into a river: a second win
    logic.m_nNumFan[0] = 2;
    fan.note(logic);
    EXPECT_EQ(fan.total(), 5);

    HU_INFO winLine{};
    winLine.chair = 0;
    winLine.SetMoney(800);  // fan 0, as the engine writes a win's line
    const RoundOutcome round = ReadRoundOutcome(logic, {&winLine}, true, fan.total());
    EXPECT_EQ(round.humanFan, 5);
    EXPECT_EQ(round.result[0], 800);
    SaveData record = FreshRecord();
    BookRoundInRecord(record, round);
    EXPECT_EQ(record.m_dayToDay[6], 1);
    EXPECT_EQ(record.m_dayToDay[7], 1);
}

// The engine keeps a ready hand's fan at the end of the wall in the same place as a win's;
// only a chair that won counts a hand of more than 3 fan.
TEST(RoundRecord, OnlyWinsCountAsBigHands) {
    CGameLogical logic;
    logic.m_PlayerData[1].huCount = 0;
    logic.m_nNumFan[1] = 4;  // ready, never won
    logic.m_PlayerData[2].huCount = 1;
    logic.m_nNumFan[2] = 4;
    const RoundOutcome round = ReadRoundOutcome(logic, {}, false, 0);
    EXPECT_EQ(round.numFan[1], 0);
    EXPECT_EQ(round.numFan[2], 4);
    SaveData record = FreshRecord();
    BookRoundInRecord(record, round);
    EXPECT_EQ(record.m_growth[6], 1);
}

}  // namespace
