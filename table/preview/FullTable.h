// The table's views laid out by hand, as the desk would place them, for screenshots, layout
// checks and measurements: a table at its fullest, one with full hands, one after wins, and one
// with every discard row full.
#pragma once

#include "table/ActionBatch.h"
#include "table/DeskCardsBatch.h"
#include "table/MarkBatch.h"
#include "table/MyCardsBatch.h"
#include "table/Node_TingPanel.h"
#include "table/TimerSp.h"

namespace engine {
class Scene;
}

namespace table_preview {

enum class TableLayoutCase {
    Fullest,    // four melds at every seat, 27 discards each, menu, timer, popups
    FullHands,  // 13 tiles and a drawn tile, void-suit choice open, 21 discards each
    AfterWins,  // every seat won and laid its hand down, enlarged discards, hu marks
    Mixed,      // hands of 13, 10, 7 and 4 tiles with 0 to 3 melds, 24 discards each
    Overflow,   // 42 discards at every seat (three full rows)
    Revealed,   // 13-tile hands laid open with their winning tiles, a claim offer over 42 discards
};

struct TableViews {
    DeskCardsBatch* desk = nullptr;
    MyCardsBatch* hand = nullptr;
    MarkBatch* marks = nullptr;
    ActionBatch* actions = nullptr;
    TimerSp* timer = nullptr;
};

// The desk's wall counter among the scene's children: the tiles must leave it readable.
inline constexpr const char* kWallCounterName = "wallCounter";

// Loads the table's pictures and lays its felt beneath whatever `scene` will hold.
void layFelt(engine::Scene* scene);

// Builds the views into the running scene `scene` and fills them for the case (letting a few
// frames pass for the score popups to rise).
TableViews buildTable(engine::Scene* scene, TableLayoutCase layout);

// The winning-tile panel where the desk puts it, at its widest: the nine tiles of one suit that
// 1112345678999 waits for, the most any hand of 13 can wait for.
Node_TingPanel* addWidestTingPanel(engine::Scene* scene);

}  // namespace table_preview
