// Speed of the rules engine's hot paths: hand judgement, ting lists, the human's ting scan,
// the same questions asked of a hand as a value, the computer player's discard and one whole
// round.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "base/WriteLog.h"
#include "rules/CGameLogical.h"
#include "rules/ComputerPlayer.h"
#include "rules/HandQueries.h"
#include "rules/Robot.h"
#include "rules/SuitShapes.h"
#include "rules/TileNotation.h"
#include "tools/cli/RoundBatch.h"
#include "tools/cli/RoundDriver.h"

namespace {

constexpr uint8_t kChair = 1;

struct HandCase {
    const char* tiles;
    const char* melds;
    int mode;
    uint8_t voidSuit;
};

// Engines each holding one hand of chair 1, built once outside the timed loops.
std::vector<std::unique_ptr<CGameLogical>> MakeTables(const std::vector<HandCase>& cases) {
    mjlog::SetEnabled(false);
    std::vector<std::unique_ptr<CGameLogical>> tables;
    for (const HandCase& sample : cases) {
        auto logic = std::make_unique<CGameLogical>();
        logic->m_Config.m_nGameMode = sample.mode;
        logic->OnInit();
        logic->InitData();
        logic->m_bFirstTurn = 0;
        std::vector<uint8_t> tiles;
        std::vector<mjtext::MeldSpec> melds;
        std::string error;
        if (!mjtext::ParseTiles(sample.tiles, &tiles, &error) ||
            !mjtext::ParseMelds(sample.melds, &melds, &error)) {
            std::abort();  // a typo in the fixed set below
        }
        for (uint8_t tile : tiles) {
            logic->InsertToHand(kChair, tile);
        }
        PLAYER_DATA& hand = logic->m_PlayerData[kChair];
        hand.handCount = static_cast<uint8_t>(tiles.size());
        STAND_CARD& stand = logic->m_StandCard[kChair];
        for (const mjtext::MeldSpec& meld : melds) {
            stand.meldKind[stand.meldCount] = meld.kind;
            stand.meldCard[stand.meldCount] = meld.tile;
            stand.meldTaken[stand.meldCount] = meld.tile;
            ++stand.meldCount;
        }
        logic->m_DingQue[kChair] = {uint8_t(sample.voidSuit != 255), sample.voidSuit};
        tables.push_back(std::move(logic));
    }
    return tables;
}

// Complete and incomplete 14-tile hands of every shape the judgement distinguishes.
const std::vector<HandCase> kFourteen = {
    {"123w456w789w22t456t", "", 1, 2},                     // 平胡
    {"111w555w999w22t777t", "", 1, 2},                     // 碰碰胡
    {"11122345678999w", "", 2, 255},                       // 清一色 (nine gates shape)
    {"11223344556677w", "", 2, 255},                       // 清七对
    {"11w22w33w44t55t66t77t", "", 2, 255},                 // 七对
    {"1111w22w33w44t55t66t", "", 2, 255},                  // 龙七对
    {"123w789w111t999t99w", "", 2, 255},                   // 幺九
    {"222w555w888w555t22t", "", 2, 255},                   // 将碰
    {"12w", "peng:5w,peng:9t,shun:3t,angang:7w", 2, 255},  // melds; not complete
    {"123w456w789w22t", "peng:5t", 2, 255},                // with a meld
    {"123w456t789b11w234w", "", 2, 255},                   // three suits: flower pig
    {"123w456w789w11w234t", "", 1, 1},                     // holds its void suit
    {"135w246w79w1357t99t", "", 2, 255},                   // nothing
    {"1223w4556w789t11t9t", "", 2, 255},                   // nearly
    {"2345678w234t5566t", "", 2, 255},                     // nearly
    {"11123456789999t", "", 2, 255},                       // 清一色, many decompositions
};

// Ready and unready 13-tile hands.
const std::vector<HandCase> kThirteen = {
    {"123w456w789w22t55t", "", 2, 255},
    {"1112345678999w", "", 2, 255},  // nine gates: waits on every wan
    {"1122334455667w", "", 2, 255},
    {"135w246w79w1357t9t", "", 2, 255},
    {"234w567w88w345t67t", "", 1, 2},
    {"1w", "peng:5w,peng:9t,shun:3t,angang:7w", 2, 255},
};

// A fresh engine per hand, or, as a draw meets the hand in play, one that has built the ting
// list of the 13 tiles before the last one came (the suits are then the kept parts' own or
// one tile more).
template <bool kAfterTingList>
void BM_JudgeHuOf(benchmark::State& state) {
    auto tables = MakeTables(kFourteen);
    for (auto& logic : tables) {
        const PLAYER_DATA& hand = logic->m_PlayerData[kChair];
        const uint8_t* list = hand.suitList[hand.suitList[0][0] != 0 ? 0 : 1];
        const uint8_t drawn = list[list[0]];
        if (kAfterTingList && logic->DeleteFromHand(kChair, drawn)) {
            logic->InitHuList(kChair);
            logic->InsertToHand(kChair, drawn);
        }
    }
    size_t i = 0;
    for (auto _ : state) {
        CGameLogical& logic = *tables[i];
        benchmark::DoNotOptimize(logic.JudgeHu(kChair));
        logic.m_HuCurt[kChair].clear();
        i = i + 1 == tables.size() ? 0 : i + 1;
    }
}
BENCHMARK(BM_JudgeHuOf<false>)->Name("BM_JudgeHu");
BENCHMARK(BM_JudgeHuOf<true>)->Name("BM_JudgeHuAfterTingList");

// The hand type alone, through the suit tables and through the list walk they replaced.
template <uint8_t (CGameLogical::*kJudge)(uint8_t)>
void BM_HandType(benchmark::State& state) {
    auto tables = MakeTables(kFourteen);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(((*tables[i]).*kJudge)(kChair));
        i = i + 1 == tables.size() ? 0 : i + 1;
    }
}
BENCHMARK(BM_HandType<&CGameLogical::JudgeHuType>)->Name("BM_JudgeHuType_Tables");
BENCHMARK(BM_HandType<&CGameLogical::JudgeHuTypeByLists>)->Name("BM_JudgeHuType_ListWalk");

// The whole table of suit shapes worked out once, as the rules do while the program loads.
void BM_FillSuitShapes(benchmark::State& state) {
    std::vector<uint16_t> table(suitshapes::kSuitHoldings);
    for (auto _ : state) {
        benchmark::DoNotOptimize(suitshapes::FillShapes(table.data()));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FillSuitShapes)->Unit(benchmark::kMillisecond);

// The ting list from the kept suit parts (all of them still the hand's own) and by judging
// the hand with each of the 27 tiles, the way it was built before the parts.
template <void (CGameLogical::*kBuild)(uint8_t)>
void BM_TingList(benchmark::State& state) {
    auto tables = MakeTables(kThirteen);
    size_t i = 0;
    for (auto _ : state) {
        ((*tables[i]).*kBuild)(kChair);
        benchmark::DoNotOptimize(tables[i]->GetHuList(kChair)[0]);
        i = i + 1 == tables.size() ? 0 : i + 1;
    }
}
BENCHMARK(BM_TingList<&CGameLogical::InitHuList>)->Name("BM_InitHuList");
BENCHMARK(BM_TingList<&CGameLogical::InitHuListByJudging>)->Name("BM_InitHuList_FullRebuild");

// The desk's ting hint after each of the human's draws: every distinct tile of the 14 taken
// out in turn, the ting list rebuilt, the tile put back.
void BM_TingScan(benchmark::State& state) {
    auto tables = MakeTables(kFourteen);
    size_t i = 0;
    for (auto _ : state) {
        CGameLogical& logic = *tables[i];
        PLAYER_DATA& hand = logic.m_PlayerData[kChair];
        int ready = 0;
        for (int suit = 0; suit < 3; ++suit) {
            uint8_t list[LIST_SIZE];
            std::copy(std::begin(hand.suitList[suit]), std::end(hand.suitList[suit]), list);
            for (int k = 1; k <= list[0]; ++k) {
                if (k > 1 && list[k] == list[k - 1]) {
                    continue;
                }
                logic.DeleteFromHand(kChair, list[k]);
                logic.InitHuList(kChair);
                ready += logic.GetHuList(kChair)[0] > 0;
                logic.InsertToHand(kChair, list[k]);
            }
        }
        benchmark::DoNotOptimize(ready);
        i = i + 1 == tables.size() ? 0 : i + 1;
    }
}
BENCHMARK(BM_TingScan);

// The same questions asked of the hands as values (rules/HandQueries.h), as the table's
// panel, its ting hint and the computer players ask them: the win of a 14-tile hand, the
// waits of a 13-tile hand, the ting choices of a 14-tile hand.
std::vector<Hand> MakeHands(const std::vector<HandCase>& cases) {
    std::vector<Hand> hands;
    for (const auto& logic : MakeTables(cases)) {
        hands.push_back(HandOfChair(*logic, kChair));
    }
    return hands;
}

template <const std::vector<HandCase>& kCases, int (*kAsk)(const Hand&)>
void BM_HandQuery(benchmark::State& state) {
    const std::vector<Hand> hands = MakeHands(kCases);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(kAsk(hands[i]));
        i = i + 1 == hands.size() ? 0 : i + 1;
    }
}
int FanOfWin(const Hand& hand) {
    return WinOf(hand).fan;
}
int WaitCount(const Hand& hand) {
    return WaitsOf(hand).count;
}
// What BM_TingScan works out.
int TingChoiceCount(const Hand& hand) {
    return TingChoicesOf(hand).count;
}
BENCHMARK(BM_HandQuery<kFourteen, FanOfWin>)->Name("BM_WinOf");
BENCHMARK(BM_HandQuery<kThirteen, WaitCount>)->Name("BM_WaitsOf");
BENCHMARK(BM_HandQuery<kFourteen, TingChoiceCount>)->Name("BM_TingChoicesOf");

// The 14-tile hands as 13 in hand plus the last tile drawn.
void BM_RobotChoosingOutCard(benchmark::State& state) {
    auto tables = MakeTables(kFourteen);
    std::vector<Robot> robots(tables.size());
    for (size_t t = 0; t < tables.size(); ++t) {
        PLAYER_DATA& hand = tables[t]->m_PlayerData[kChair];
        for (int suit = 2; suit >= 0; --suit) {
            if (hand.suitList[suit][0] > 0) {
                hand.drawnCard = hand.suitList[suit][hand.suitList[suit][0]];
                tables[t]->DeleteFromHand(kChair, hand.drawnCard);
                --hand.handCount;
                break;
            }
        }
        robots[t].Init(tables[t].get(), kChair);
        robots[t].SetAILevel(0);
    }
    size_t i = 0;
    for (auto _ : state) {
        Robot decision = robots[i];
        decision.ChoosingOutCard();
        benchmark::DoNotOptimize(decision.GetSelectedIndex());
        i = i + 1 == tables.size() ? 0 : i + 1;
    }
}
BENCHMARK(BM_RobotChoosingOutCard);

// One complete round of the bench workload, robots on all four chairs, both modes in turn.
void BM_FullRound(benchmark::State& state) {
    mjlog::SetEnabled(false);
    uint64_t round = 0;
    for (auto _ : state) {
        const mjcli::RoundOutcome outcome = mjcli::PlayRound(mjcli::BenchRoundSetup(round), false);
        benchmark::DoNotOptimize(outcome.lines.data());
        round = (round + 1) % (2 * mjcli::kBenchRoundsPerMode);
    }
}
BENCHMARK(BM_FullRound);

// The same round without the per-command checks, as `mahjong-cli bench` plays it by default.
void BM_FullRoundUnchecked(benchmark::State& state) {
    mjlog::SetEnabled(false);
    uint64_t round = 0;
    for (auto _ : state) {
        mjcli::RoundSetup setup = mjcli::BenchRoundSetup(round);
        setup.checks = false;
        const mjcli::RoundOutcome outcome = mjcli::PlayRound(setup, false);
        benchmark::DoNotOptimize(outcome.lines.data());
        round = (round + 1) % (2 * mjcli::kBenchRoundsPerMode);
    }
}
BENCHMARK(BM_FullRoundUnchecked);

// A round of one mode (first argument) with all four chairs at one strength (second: 0 easy,
// 1 normal, 2 hard), without the checks: what each strength costs.
void BM_FullRoundAtStrength(benchmark::State& state) {
    mjlog::SetEnabled(false);
    const auto strength = static_cast<RobotStrength>(state.range(1));
    uint64_t round = 0;
    for (auto _ : state) {
        mjcli::RoundSetup setup = mjcli::BenchRoundSetup(round);
        setup.mode = static_cast<int>(state.range(0));
        setup.checks = false;
        setup.robots = {strength, strength, strength, strength};
        const mjcli::RoundOutcome outcome = mjcli::PlayRound(setup, false);
        benchmark::DoNotOptimize(outcome.lines.data());
        round = (round + 1) % mjcli::kBenchRoundsPerMode;
    }
}
BENCHMARK(BM_FullRoundAtStrength)->ArgsProduct({{1, 2}, {0, 1, 2}});

// The start of a round on one engine: the reset, the 400 swaps of the wash and the deal, a new
// seed each time.
void BM_WashAndDeal(benchmark::State& state) {
    mjlog::SetEnabled(false);
    CGameLogical logic;
    logic.OnInit();
    uint32_t seed = 1;
    for (auto _ : state) {
        logic.SetRandomSeed(seed++);
        logic.OnSceneStatusToPlaying();
        benchmark::DoNotOptimize(logic.m_nCardBuf);
    }
}
BENCHMARK(BM_WashAndDeal);

}  // namespace

BENCHMARK_MAIN();
