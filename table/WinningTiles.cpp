/*
 * Finds the human's winning tiles in two steps: readHumanWaits has the engine work out the list of
 * a waiting hand, and humanWinningTiles turns that copy, or the ting table's list for a raised
 * tile, into panel entries. Both give an empty result once the human has won.
 */
#include "table/WinningTiles.h"

#include <algorithm>

#include "table/KeptHuLists.h"

namespace {

// A list in the engine's shape: byte 0 the count, then the entries.
void fill(WinningTiles& out, const CGameLogical& logic, const uint8_t* tiles, const uint8_t* fans) {
    // The cap keeps the writes inside out.tiles. Codes out of range leave no hole: a list of 3
    // with one such code gives count 2.
    const int n = std::min<int>(tiles[0], WinningTiles::kMax);
    for (int k = 1; k <= n; ++k) {
        if (tiles[k] >= MAX_CARD_CODE) {
            continue;
        }
        out.tiles[out.count++] = {tiles[k], fans[k], logic.FindNotOutCardCount(0, tiles[k])};
    }
}

int concealedCount(const PLAYER_DATA& hand) {
    int count = hand.drawnCard < MAX_CARD_CODE ? 1 : 0;
    for (int suit = 0; suit < 3; ++suit) {
        count += std::min<int>(hand.suitList[suit][0], LIST_SIZE - 1);
    }
    return count;
}

}  // namespace

bool WinningTiles::allGone() const {
    // all_of is true for an empty range, so without the count test a hand that waits for nothing
    // would pass as all gone.
    return count > 0 &&
           std::all_of(tiles, tiles + count, [](const WinningTile& t) { return t.unseen == 0; });
}

bool WinningTiles::operator==(const WinningTiles& other) const {
    return count == other.count &&
           std::equal(tiles, tiles + count, other.tiles, [](const auto& a, const auto& b) {
               return a.tile == b.tile && a.fan == b.fan && a.unseen == b.unseen;
           });
}

HumanWaits readHumanWaits(CGameLogical& logic) {
    HumanWaits waits;
    const PLAYER_DATA& human = logic.m_PlayerData[0];
    // A waiting hand holds 13 tiles less 3 for each meld (13, 10, 7, 4 or 1), so the remainder by
    // 3 is 1; a drawn tile would make it 2.
    if (human.huCount != 0 || human.drawnCard < MAX_CARD_CODE || concealedCount(human) % 3 != 1) {
        return waits;
    }
    // Must exist before InitHuList overwrites the engine's lists, and lives until the copies below
    // are taken.
    const KeptHuLists kept(logic, 0);
    logic.InitHuList(0);
    std::copy_n(logic.GetHuList(0), HU_LIST_SIZE, waits.tiles);
    std::copy_n(logic.GetHuListFan(0), HU_LIST_SIZE, waits.fans);
    return waits;
}

WinningTiles humanWinningTiles(const CGameLogical& logic, const HumanWaits& waits,
                               const TingTable& table, int tingCount, uint8_t raisedTile) {
    WinningTiles out;
    const PLAYER_DATA& human = logic.m_PlayerData[0];
    if (human.huCount != 0) {
        return out;
    }
    if (raisedTile < MAX_CARD_CODE) {
        const int candidates = std::clamp(tingCount, 0, TingTable::kMaxCandidates);
        for (int i = 0; i < candidates; ++i) {
            if (table.candidates[i] == raisedTile) {
                // A candidate's list is the answer even when it is empty; a raised tile that is no
                // candidate falls through to the waits.
                fill(out, logic, table.winningTiles[i], table.fans[i]);
                return out;
            }
        }
    }
    if (human.drawnCard >= MAX_CARD_CODE && concealedCount(human) % 3 == 1) {
        fill(out, logic, waits.tiles, waits.fans);
    }
    return out;
}
