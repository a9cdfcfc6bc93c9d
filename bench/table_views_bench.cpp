// The table views at their fullest: drawing one 960 x 540 frame in software, and the redraw of
// hands, melds and discard rows that the desk runs after every step of a round.
#include <benchmark/benchmark.h>

#include "engine/scene/Director.h"
#include "tests/table/FullTable.h"
#include "tests/table/TableRecords.h"

namespace {

void BM_FullestTableFrame(benchmark::State& state) {
    tabletest::TableScreen screen(MAHJONG_TEST_ASSETS);
    tabletest::buildTable(screen, tabletest::TableLayoutCase::Fullest);
    for (auto _ : state) {
        engine::Director::getInstance()->mainLoop();
        screen.render();
    }
}
BENCHMARK(BM_FullestTableFrame)->Unit(benchmark::kMillisecond);

void BM_RedrawAfterStep(benchmark::State& state) {
    tabletest::TableScreen screen(MAHJONG_TEST_ASSETS);
    const tabletest::TableViews views =
        tabletest::buildTable(screen, tabletest::TableLayoutCase::FullHands);
    PLAYER_DATA players[4];
    STAND_CARD melds[4];
    for (uint8_t c = 0; c < 4; ++c) {
        players[c] = tabletest::playerWith({0, 1, 2, 5, 9, 10, 11, 14, 18, 19, 20, 24, 26}, 7);
        melds[c] = tabletest::meldsOf({{MELD_KE, 3}});
    }
    uint8_t pile[27];
    for (int k = 0; k < 27; ++k) {
        pile[k] = static_cast<uint8_t>(k);
    }
    for (auto _ : state) {
        views.hand->SetMyCard(players[0]);
        views.hand->MoCardActive(players[0]);
        views.desk->SetCardHand(players);
        views.desk->SetCardStand(melds);
        for (uint8_t c = 0; c < 4; ++c) {
            views.desk->SetCardTable(c, 27, pile);
        }
    }
}
BENCHMARK(BM_RedrawAfterStep)->Unit(benchmark::kMicrosecond);

}  // namespace
