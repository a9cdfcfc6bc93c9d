// The table views at their fullest: drawing one 960 x 540 frame in software, and the redraw of
// hands, melds and discard rows that the desk runs after every step of a round.
#include <benchmark/benchmark.h>

#include "engine/scene/Director.h"
#include "engine/testing/HeadlessStage.h"
#include "table/preview/FullTable.h"
#include "table/preview/TableRecords.h"

namespace {

// The stage, felt and table are built once before the loop, so each timed iteration covers one
// pass of the director's main loop and one render of a table that is already laid out.
void BM_FullestTableFrame(benchmark::State& state) {
    engine::HeadlessStage stage({MAHJONG_ASSETS});
    table_preview::layFelt(stage.scene());
    table_preview::buildTable(stage.scene(), table_preview::TableLayoutCase::Fullest);
    for (auto _ : state) {
        engine::Director::getInstance()->mainLoop();
        stage.render();
    }
}
BENCHMARK(BM_FullestTableFrame)->Unit(benchmark::kMillisecond);

// Only the five kinds of set-up work stay outside the loop; the loop never runs the main loop or
// renders, so the time is that of the view calls themselves. Each iteration passes the same data
// again.
void BM_RedrawAfterStep(benchmark::State& state) {
    const engine::HeadlessStage stage({MAHJONG_ASSETS});
    table_preview::layFelt(stage.scene());
    const table_preview::TableViews views =
        table_preview::buildTable(stage.scene(), table_preview::TableLayoutCase::FullHands);
    PLAYER_DATA players[4];
    STAND_CARD melds[4];
    for (uint8_t c = 0; c < 4; ++c) {
        players[c] = table_preview::playerWith({0, 1, 2, 5, 9, 10, 11, 14, 18, 19, 20, 24, 26}, 7);
        melds[c] = table_preview::meldsOf({{MELD_KE, 3}});
    }
    uint8_t pile[27];
    // Fills the pile with 0 to 26, each once, so the count of 27 passed to SetCardTable matches
    // the array's length.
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
