/*
 * Lists the tiles that would complete the human's hand, with fans and unseen copies.
 * readHumanWaits packs the waits into two byte lists, which the caller passes back to
 * humanWinningTiles. That picks the ting table's row for a raised tile, or else those waits, and
 * fill adds fresh unseen counts. The waits are not recomputed there, so they must belong to the
 * present hand.
 */
#include "table/WinningTiles.h"

#include <algorithm>

#include "rules/HandQueries.h"
#include "rules/SeatView.h"

namespace {

// A list in the engine's shape: byte 0 the count, then the entries. The unseen counts are
// those of the human's own view of the table.
void fill(WinningTiles& out, const CGameLogical& logic, const uint8_t* tiles, const uint8_t* fans) {
    const SeatView view = SeatViewOf(logic, 0);
    const int n = std::min<int>(tiles[0], WinningTiles::kMax);
    for (int k = 1; k <= n; ++k) {
        // Codes outside the tile range are skipped, so out.count can end below n.
        if (tiles[k] >= MAX_CARD_CODE) {
            continue;
        }
        out.tiles[out.count++] = {tiles[k], fans[k], static_cast<uint8_t>(view.Unseen(tiles[k]))};
    }
}

// The drawn tile is added to the suit lists' lengths. With m melds a waiting hand holds 13 - 3m
// tiles, so callers test for remainder 1: 13, 10, 7, 4 or 1.
int concealedCount(const PLAYER_DATA& hand) {
    int count = hand.drawnCard < MAX_CARD_CODE ? 1 : 0;
    for (int suit = 0; suit < 3; ++suit) {
        count += std::min<int>(hand.suitList[suit][0], LIST_SIZE - 1);
    }
    return count;
}

}  // namespace

bool WinningTiles::allGone() const {
    // Without this test an empty list would count as all gone.
    return count > 0 &&
           std::all_of(tiles, tiles + count, [](const WinningTile& t) { return t.unseen == 0; });
}

bool WinningTiles::operator==(const WinningTiles& other) const {
    // Counts are compared first, so std::equal reads only entries filled on both sides.
    return count == other.count &&
           std::equal(tiles, tiles + count, other.tiles, [](const auto& a, const auto& b) {
               return a.tile == b.tile && a.fan == b.fan && a.unseen == b.unseen;
           });
}

HumanWaits readHumanWaits(const CGameLogical& logic) {
    HumanWaits waits;
    const PLAYER_DATA& human = logic.m_PlayerData[0];
    if (human.huCount != 0 || human.drawnCard < MAX_CARD_CODE || concealedCount(human) % 3 != 1) {
        return waits;
    }
    const HandWaits found = WaitsOf(HandOfChair(logic, 0));
    waits.tiles[0] = waits.fans[0] = static_cast<uint8_t>(found.count);
    std::copy_n(found.tile, found.count, waits.tiles + 1);
    std::copy_n(found.fan, found.count, waits.fans + 1);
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
                fill(out, logic, table.winningTiles[i], table.fans[i]);
                return out;
            }
        }
    }
    // A raised tile that is no candidate falls through to here; a hand holding a drawn tile then
    // gets an empty list.
    if (human.drawnCard >= MAX_CARD_CODE && concealedCount(human) % 3 == 1) {
        fill(out, logic, waits.tiles, waits.fans);
    }
    return out;
}
