/*
 * Turns two constant tables into mission lists whose entries point straight into the given record.
 * Bars built from them see counts as they change and write claims back through the same pointers,
 * so the record must outlive both lists and bars.
 */
#include "lobby/MissionTables.h"

#include <cstdint>

#include "shell/SaveData.h"

namespace {

// Growth counters and claimed bytes by index (the wins counter is the record's m_winCount and
// shares claimed byte 2).
enum GrowthIndex : int {
    // The values are positions in the record's m_growth, so renumbering one would tie its missions
    // to another count. No mission here uses 7.
    G_PURCHASES = 0,
    G_HEAVEN_EARTH = 1,
    G_GANGS = 2,
    G_SELF_DRAWN = 3,
    G_MODE1_ROUNDS = 4,
    G_MODE2_ROUNDS = 5,
    G_BIG_FAN = 6,
    G_RUNS_OF_FOUR = 8,
};
// Claimed bytes are not numbered like counters: wins take byte 2, so gangs have counter 2 but byte
// 3.
constexpr int kWinsClaimedByte = 2;
// Negative, so it can't collide with an index of m_growth.
constexpr int kWinsCounter = -1;  // stands for m_winCount in the table below

// The counter is an index of m_dayToDay. Each row needs its own, because a claim overwrites the
// count with -1 and would close any other mission that shares it.
struct DailyRow {
    const char* text;
    int counter;
    int32_t target;
    int32_t reward;
};

constexpr DailyRow kDaily[] = {
    {"对战5局游戏", 0, 5, 200},   {"对战中胡牌5局", 1, 5, 300},   {"对战中自摸4次", 2, 4, 350},
    {"对战中杠牌8次", 3, 8, 400}, {"对战中赢牌12次", 4, 12, 400}, {"对战中连赢4次", 5, 4, 500},
    {"胡3番以上5次", 6, 5, 300},  {"胡4番以上5次", 7, 5, 400},
};

// Tiers of one counter share a claimed byte and differ in their bit, which must be a single power
// of two; a byte has room for eight tiers.
struct GrowthRow {
    const char* text;
    int counter;  // kWinsCounter or an index of m_growth
    int32_t target;
    int32_t reward;
    int claimedByte;
    uint8_t bit;
};

// For example, the 100-win row pays 800 once m_winCount reaches 100 and sets bit 2 in byte 2; with
// the 30-win tier claimed too, that byte holds 3. Two rows with the same byte and bit would be
// claimed together.
constexpr GrowthRow kGrowth[] = {
    {"首次充值任意金额", G_PURCHASES, 1, 1000, 0, 1},
    {"对战中打出天胡或者地胡1次", G_HEAVEN_EARTH, 1, 400, 1, 1},
    {"对战中打出天胡或者地胡5次", G_HEAVEN_EARTH, 5, 550, 1, 2},
    {"对战中打出天胡或者地胡10次", G_HEAVEN_EARTH, 10, 650, 1, 4},
    {"对战中赢牌30局", kWinsCounter, 30, 500, kWinsClaimedByte, 1},
    {"对战中赢牌100局", kWinsCounter, 100, 800, kWinsClaimedByte, 2},
    {"对战中赢牌200局", kWinsCounter, 200, 1000, kWinsClaimedByte, 4},
    {"对战中赢牌500局", kWinsCounter, 500, 1500, kWinsClaimedByte, 8},
    {"对战中赢牌1000局", kWinsCounter, 1000, 2000, kWinsClaimedByte, 16},
    {"对战中杠牌30次", G_GANGS, 30, 500, 3, 1},
    {"对战中杠牌100次", G_GANGS, 100, 800, 3, 2},
    {"对战中杠牌150次", G_GANGS, 150, 1000, 3, 4},
    {"对战中自摸20次", G_SELF_DRAWN, 20, 600, 4, 1},
    {"对战中自摸50次", G_SELF_DRAWN, 50, 750, 4, 2},
    {"对战中自摸100次", G_SELF_DRAWN, 100, 1200, 4, 4},
    {"血战场玩牌50局", G_MODE1_ROUNDS, 50, 500, 5, 1},
    {"血战场玩牌150局", G_MODE1_ROUNDS, 150, 600, 5, 2},
    {"血战场玩牌250局", G_MODE1_ROUNDS, 250, 600, 5, 4},
    {"血战场玩牌500局", G_MODE1_ROUNDS, 500, 1000, 5, 8},
    {"血战场玩牌1000局", G_MODE1_ROUNDS, 1000, 1500, 5, 16},
    {"血流场玩牌30局", G_MODE2_ROUNDS, 30, 600, 6, 1},
    {"血流场玩牌100局", G_MODE2_ROUNDS, 100, 700, 6, 2},
    {"血流场玩牌200局", G_MODE2_ROUNDS, 200, 800, 6, 4},
    {"血流场玩牌500局", G_MODE2_ROUNDS, 500, 1000, 6, 8},
    {"血流场玩牌1000局", G_MODE2_ROUNDS, 1000, 1600, 6, 16},
    {"打出4番以上10次", G_BIG_FAN, 10, 550, 7, 1},
    {"打出4番以上30次", G_BIG_FAN, 30, 750, 7, 2},
    {"打出4番以上50次", G_BIG_FAN, 50, 800, 7, 4},
    {"任意场，对战中连续赢4局达5次", G_RUNS_OF_FOUR, 5, 800, 8, 1},
    {"任意场，对战中连续赢4局达10次", G_RUNS_OF_FOUR, 10, 1000, 8, 2},
    {"任意场，对战中连续赢4局达20次", G_RUNS_OF_FOUR, 20, 1200, 8, 4},
};

// Counters that need no particular place, kWinsCounter among them, fall to Mode1.
Layout_MissionBar_Growth::GoTarget goTargetOf(int counter) {
    switch (counter) {
        case G_PURCHASES:
            return Layout_MissionBar_Growth::GoTarget::Mall;
        case G_MODE2_ROUNDS:
            return Layout_MissionBar_Growth::GoTarget::Mode2;
        default:
            return Layout_MissionBar_Growth::GoTarget::Mode1;
    }
}

}  // namespace

std::vector<Layout_MissionBar::MissionAttr> DailyMissions(SaveData& record) {
    std::vector<Layout_MissionBar::MissionAttr> missions;
    for (const DailyRow& row : kDaily) {
        // The entry takes the address of the record's element, not its value, so the list needs no
        // rebuilding when the count changes.
        missions.push_back({row.text, &record.m_dayToDay[row.counter], row.target, row.reward});
    }
    return missions;
}

std::vector<GrowthMission> GrowthMissions(SaveData& record) {
    std::vector<GrowthMission> missions;
    for (const GrowthRow& row : kGrowth) {
        // kWinsCounter is sorted out before any indexing, since -1 would reach outside m_growth.
        int32_t* counter =
            row.counter == kWinsCounter ? &record.m_winCount : &record.m_growth[row.counter];
        missions.push_back({{row.text, counter, row.target, row.reward,
                             &record.m_growthClaimed[row.claimedByte], row.bit},
                            goTargetOf(row.counter)});
    }
    return missions;
}
