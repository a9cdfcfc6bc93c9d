#include "table/GameDeskRoundRecord.h"

#include "rules/CGameLogical.h"
#include "shell/SaturatingAdd.h"
#include "shell/SaveData.h"

namespace {

// A daily counter holds -1 once its reward was claimed; it then stays there.
void Advance(int32_t& counter) {
    if (counter >= 0) {
        counter = saturatingAdd(counter, 1);
    }
}

void Count(int32_t& counter) {
    counter = saturatingAdd(counter, 1);
}

// Counters of the record, by their index in the mission tables.
enum DayToDay {
    DAY_ROUNDS = 0,
    DAY_WINS = 1,
    DAY_POSITIVE = 4,
    DAY_RUN = 5,
    DAY_FAN3 = 6,
    DAY_FAN4 = 7
};
enum Growth {
    GROW_HEAVEN_EARTH = 1,
    GROW_MODE1 = 4,
    GROW_MODE2 = 5,
    GROW_BIG_FAN = 6,
    GROW_RUN = 7,
    GROW_RUNS_OF_FOUR = 8
};
constexpr int kRunLength = 3;  // a fourth win in a row completes a run

}  // namespace

RoundOutcome ReadRoundOutcome(const CGameLogical& logic, const std::vector<HU_INFO*>& lines,
                              bool humanWon) {
    RoundOutcome round;
    round.mode = logic.m_Config.m_nGameMode;
    round.humanWon = humanWon;
    for (const HU_INFO* line : lines) {
        if (!line || line->chair >= GAME_PLAYER) {
            continue;
        }
        round.result[line->chair] += line->GetMoney();
        if (line->chair == 0) {
            round.humanFan += line->fan;
        }
    }
    for (int chair = 0; chair < GAME_PLAYER; ++chair) {
        round.numFan[chair] = logic.GetNumFan()[chair];
        round.huCurt[chair] = logic.GetHuCurt()[chair];
    }
    return round;
}

void BookRoundInRecord(SaveData& record, const RoundOutcome& round) {
    int32_t* day = record.m_dayToDay;
    int32_t* growth = record.m_growth;
    Advance(day[DAY_ROUNDS]);
    if (round.humanWon) {
        Advance(day[DAY_WINS]);
        if (round.humanFan >= 3) {
            Advance(day[DAY_FAN3]);
        }
        if (round.humanFan >= 4) {
            Advance(day[DAY_FAN4]);
        }
    }
    for (int chair = 0; chair < GAME_PLAYER; ++chair) {
        if (round.numFan[chair] > 3) {
            Count(growth[GROW_BIG_FAN]);
        }
        const HU_CURT& hu = round.huCurt[chair];
        const int methods = hu.methodCount < HU_METHOD_SLOTS ? hu.methodCount : HU_METHOD_SLOTS;
        for (int i = 0; i < methods; ++i) {
            if (hu.nMethod[i] == HU_ADD_TIANHU || hu.nMethod[i] == HU_ADD_DIHU) {
                Count(growth[GROW_HEAVEN_EARTH]);
            }
        }
    }
    if (round.mode == MODE_BLOOD_FIGHT) {
        Count(growth[GROW_MODE1]);
    } else if (round.mode == MODE_BLOOD_FLOW) {
        Count(growth[GROW_MODE2]);
    }
    const int64_t result = round.result[0];
    if (result > 0) {
        Count(record.m_winCount);
        Advance(day[DAY_POSITIVE]);
        int32_t run = saturatingAdd(growth[GROW_RUN], 1);
        if (run > kRunLength) {
            Advance(day[DAY_RUN]);
            Count(growth[GROW_RUNS_OF_FOUR]);
            run = 0;
        }
        growth[GROW_RUN] = run;
    } else if (result < 0) {
        Count(record.m_loseCount);
        if (day[DAY_RUN] >= 1 && day[DAY_RUN] <= 3) {
            day[DAY_RUN] = 0;
        }
        growth[GROW_RUN] = 0;
    } else {
        Count(record.m_drawCount);
    }
}
