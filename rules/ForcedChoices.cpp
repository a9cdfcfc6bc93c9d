/*
 * Picks moves by simple counting and lowest-tile rules, reading the chair's record and changing
 * nothing. Small helpers walk one suit list at a time, and the exchange, void-suit and discard
 * choices are built on them. The discard choice first asks for a tile of the void suit and turns
 * the tile it settles on into a hand position.
 */
#include "rules/ForcedChoices.h"

#include <algorithm>

#include "rules/HandPosition.h"

namespace {

constexpr int kSuits = 3;

// The tiles of one suit list, lowest first; never past the list's end, entries 255 skipped.
template <class F>
void ForEachTile(const PLAYER_DATA& player, int suit, F&& f) {
    const uint8_t* list = player.suitList[suit];
    // The stored count is capped, so a bad record cannot lead the walk past the array.
    const int count = std::min<int>(list[0], LIST_MAX_TILES);
    for (int i = 1; i <= count; ++i) {
        if (list[i] != INVALID_BYTE) {
            f(list[i]);
        }
    }
}

int TilesInSuit(const PLAYER_DATA& player, int suit) {
    int n = 0;
    ForEachTile(player, suit, [&](uint8_t) { ++n; });
    return n;
}

uint8_t LowestTileOfSuit(const PLAYER_DATA& player, int suit) {
    // INVALID_BYTE is larger than any tile, so it serves as the start of the minimum and as the
    // answer for an empty suit.
    uint8_t lowest = INVALID_BYTE;
    ForEachTile(player, suit, [&](uint8_t tile) { lowest = std::min(lowest, tile); });
    return lowest;
}

bool IsTile(uint8_t tile) {
    return tile < MAX_CARD_CODE;
}

}  // namespace

// Example: suit 0 holds 3 and 7, suit 1 five tiles from 10 up, suit 2 six tiles. Suit 0 fills
// out[2] = 3 and out[1] = 7, then suit 1 gives out[0] = 10.
void ExchangeTilesOfSmallestSuit(const PLAYER_DATA& player, uint8_t out[3]) {
    int counts[kSuits];
    for (int suit = 0; suit < kSuits; ++suit) {
        counts[suit] = TilesInSuit(player, suit);
    }
    std::fill(out, out + 3, INVALID_BYTE);
    int chosen = 0;
    while (chosen < 3) {
        int suit = -1;
        for (int s = 0; s < kSuits; ++s) {
            // Strictly less keeps the lower suit on equal counts; empty and used-up suits are
            // passed over.
            if (counts[s] > 0 && (suit < 0 || counts[s] < counts[suit])) {
                suit = s;
            }
        }
        if (suit < 0) {
            return;  // fewer than three tiles in the whole hand
        }
        ForEachTile(player, suit, [&](uint8_t tile) {
            if (chosen < 3) {
                out[2 - chosen] = tile;
                ++chosen;
            }
        });
        // Marks the suit as used, so each pass takes a new suit and the loop ends after at most
        // three.
        counts[suit] = 0;
    }
}

// An empty suit counts as zero and wins, since declaring it void costs no tile.
uint8_t SuitWithFewestTiles(const PLAYER_DATA& player) {
    uint8_t best = PAI_WAN;
    for (uint8_t suit = PAI_TIAO; suit <= PAI_TONG; ++suit) {
        if (TilesInSuit(player, suit) < TilesInSuit(player, best)) {
            best = suit;
        }
    }
    return best;
}

uint8_t VoidSuitTileToThrow(const PLAYER_DATA& player, uint8_t voidSuit) {
    // Also keeps an unknown void suit from being used as an index into the suit lists.
    if (voidSuit > PAI_TONG) {
        return INVALID_BYTE;
    }
    if (IsTile(player.drawnCard) && player.drawnCard / 9 == voidSuit) {
        return player.drawnCard;
    }
    return LowestTileOfSuit(player, voidSuit);
}

uint8_t ForcedDiscardPosition(const PLAYER_DATA& player, uint8_t voidSuit) {
    const uint8_t voidTile = VoidSuitTileToThrow(player, voidSuit);
    if (voidTile != INVALID_BYTE) {
        return voidTile == player.drawnCard ? uint8_t{DRAWN_CARD_POS}
                                            : HandPositionOf(player, voidTile);
    }
    if (IsTile(player.drawnCard)) {
        return DRAWN_CARD_POS;
    }
    // Suits are tried in ascending order, so the first one with a tile supplies the lowest tile of
    // the whole hand.
    for (int suit = 0; suit < kSuits; ++suit) {
        const uint8_t leftmost = LowestTileOfSuit(player, suit);
        if (leftmost != INVALID_BYTE) {
            return HandPositionOf(player, leftmost);
        }
    }
    return DRAWN_CARD_POS;  // an empty hand: nothing else to name
}
