#include "table/GameDeskRoundRecord.h"

#include "base/SaturatingAdd.h"
#include "rules/CGameLogical.h"
#include "shell/SaveData.h"
#include "table/MissionCounters.h"

namespace {

// Counters of the record, by their index in the mission tables.
enum DayToDay {
    DAY_ROUNDS = 0,      // rounds played
    DAY_WINS = 1,        // rounds in which the player went out
    DAY_ROUNDS_WON = 4,  // rounds with a positive result
    DAY_RUNS = 5,        // completed runs of four wins
    DAY_FAN3 = 6,        // wins totalling 3 fan or more
    DAY_FAN4 = 7,        // ... 4 fan or more
};
enum Growth {
    GROW_HEAVEN_EARTH = 1,  // heavenly and earthly hands
    GROW_MODE1 = 4,         // rounds of blood battle to the end
    GROW_MODE2 = 5,         // rounds of blood flowing into a river
    GROW_BIG_FAN = 6,       // hands above 3 fan at the table
    GROW_RUN = 7,           // the present run of won rounds
    GROW_RUNS_OF_FOUR = 8,  // completed runs of four wins
};
constexpr int kRunLength = 3;  // a fourth win in a row completes a run

}  // namespace

void HumanWinFan::note(const CGameLogical& logic) {
    const uint8_t wins = logic.m_PlayerData[0].huCount;
    if (wins <= m_winsNoted) {
        return;
    }
    const uint8_t fan = logic.GetNumFan()[0];
    m_total = SaturatingAdd(m_total, int64_t{wins - m_winsNoted} * fan);
    const HU_CURT& hu = logic.GetHuCurt()[0];
    const KeptWin win{hu.methodCount > 0 ? hu.nMethod[0] : uint8_t{0}, fan, hu.method == HM_ZIMO};
    for (; m_winsNoted < wins; ++m_winsNoted) {
        if (m_wins.size() < KeptRound::kMaxWins) {
            m_wins.push_back(win);
        }
    }
}

RoundOutcome ReadRoundOutcome(const CGameLogical& logic, const std::vector<HU_INFO*>& lines,
                              bool humanWon, int32_t humanWinFan) {
    RoundOutcome round;
    round.mode = logic.m_Config.m_nGameMode;
    round.humanWon = humanWon;
    round.humanFan = humanWinFan;
    for (const HU_INFO* line : lines) {
        if (!line || line->chair >= GAME_PLAYER) {
            continue;
        }
        round.result[line->chair] += line->GetMoney();
    }
    for (int chair = 0; chair < GAME_PLAYER; ++chair) {
        // The engine also keeps the fan of a ready hand at the end of the wall there; only a
        // win counts as a hand of that many fan.
        const bool won = logic.m_PlayerData[chair].huCount > 0;
        round.numFan[chair] = won ? logic.GetNumFan()[chair] : 0;
        round.huCurt[chair] = logic.GetHuCurt()[chair];
    }
    return round;
}

void BookRoundInRecord(SaveData& record, const RoundOutcome& round) {
    int32_t* day = record.m_dayToDay;
    int32_t* growth = record.m_growth;
    advanceDailyCounter(day[DAY_ROUNDS]);
    if (round.humanWon) {
        advanceDailyCounter(day[DAY_WINS]);
        if (round.humanFan >= 3) {
            advanceDailyCounter(day[DAY_FAN3]);
        }
        if (round.humanFan >= 4) {
            advanceDailyCounter(day[DAY_FAN4]);
        }
    }
    for (int chair = 0; chair < GAME_PLAYER; ++chair) {
        if (round.numFan[chair] > 3) {
            countGrowthCounter(growth[GROW_BIG_FAN]);
        }
        const HU_CURT& hu = round.huCurt[chair];
        const int methods = hu.methodCount < HU_METHOD_SLOTS ? hu.methodCount : HU_METHOD_SLOTS;
        for (int i = 0; i < methods; ++i) {
            if (hu.nMethod[i] == HU_ADD_TIANHU || hu.nMethod[i] == HU_ADD_DIHU) {
                countGrowthCounter(growth[GROW_HEAVEN_EARTH]);
            }
        }
    }
    if (round.mode == MODE_BLOOD_FIGHT) {
        countGrowthCounter(growth[GROW_MODE1]);
    } else if (round.mode == MODE_BLOOD_FLOW) {
        countGrowthCounter(growth[GROW_MODE2]);
    }
    const int64_t result = round.result[0];
    if (result > 0) {
        countGrowthCounter(record.m_winCount);
        advanceDailyCounter(day[DAY_ROUNDS_WON]);
        int32_t run = SaturatingAdd(growth[GROW_RUN], 1);
        if (run > kRunLength) {
            advanceDailyCounter(day[DAY_RUNS]);
            countGrowthCounter(growth[GROW_RUNS_OF_FOUR]);
            run = 0;
        }
        growth[GROW_RUN] = run;
    } else if (result < 0) {
        countGrowthCounter(record.m_loseCount);
        if (day[DAY_RUNS] >= 1 && day[DAY_RUNS] <= 3) {
            day[DAY_RUNS] = 0;
        }
        growth[GROW_RUN] = 0;
    } else {
        countGrowthCounter(record.m_drawCount);
    }
}
