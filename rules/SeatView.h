// What one chair at the table can see: its own hand, melds and options, everybody's discards
// and melds, the void-suit marks once they are shown, who has won and with which tile, how many
// tiles each hand holds and how many are left in the wall. Never the wall's order or another
// chair's concealed tiles: the computer players that decide from a SeatView cannot reach them.
#pragma once

#include <cstdint>
#include <cstring>

#include "rules/GameRecords.h"
#include "rules/TileEfficiency.h"

class CGameLogical;

// Melds are bytes only: equal records hold equal bytes.
inline bool operator==(const STAND_CARD& a, const STAND_CARD& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

struct SeatView {
    struct Seat {
        uint8_t state = PS_IDLE;
        uint8_t handCount = 0;
        uint8_t huCount = 0;
        // The declared void suit once the marks are shown (255 before, and in blood flow).
        uint8_t voidSuit = INVALID_BYTE;
        // The tile of its last win while the rules' record of it stands (255 before any win).
        uint8_t winTile = INVALID_BYTE;
        // The tile of its first win, which the table goes on showing (255 before any win).
        uint8_t shownWinTile = INVALID_BYTE;
        STAND_CARD melds{};
        uint8_t pileCount = 0;
        uint8_t pile[ALL_CARD_COUNT] = {};

        bool operator==(const Seat&) const = default;
    };

    uint8_t chair = 0;
    int32_t mode = MODE_BLOOD_FIGHT;
    bool voidRule = true;
    uint8_t minFan = 1;
    int32_t maxFan = 4;
    int32_t phase = PhaseNone;
    uint8_t currentChair = INVALID_BYTE;
    uint8_t dealer = INVALID_BYTE;  // marked at the table from the deal on
    uint8_t tilesLeft = 0;          // in the wall
    // The discard on the table (a claim window), 255 when none.
    uint8_t discard = INVALID_BYTE;
    uint8_t discarder = INVALID_BYTE;

    // ---- the chair's own ---------------------------------------------------------------------
    uint8_t handCount = 0;
    uint8_t drawnCard = INVALID_BYTE;
    uint8_t suitList[3][LIST_SIZE] = {};
    uint8_t options[4] = {};  // the option bytes opened to this chair (chooseBuf)
    // Its void suit as soon as it has declared one (its own choice), else 255.
    uint8_t ownVoidSuit = INVALID_BYTE;
    // The three tiles it gave in the exchange once sent (255s before), and the chair they went
    // to once the tiles have changed hands (the table names it; 255 before).
    uint8_t exchangeGiven[3] = {INVALID_BYTE, INVALID_BYTE, INVALID_BYTE};
    uint8_t exchangePartner = INVALID_BYTE;

    Seat seats[GAME_PLAYER];
    // Copies of each tile this chair can see: its own hand (drawn tile too), every discard pile,
    // every meld, the discard on the table.
    uint8_t seen[MAX_CARD_CODE] = {};

    bool operator==(const SeatView&) const = default;

    const Seat& Own() const { return seats[chair & 3]; }
    // Copies of a tile this chair cannot see (in the wall or in other concealed hands).
    int Unseen(uint8_t tile) const { return tile < MAX_CARD_CODE ? 4 - seen[tile] : 0; }
    // The concealed hand as face counts, the drawn tile included.
    void HandCounts(efficiency::Counts counts) const;
};

// The view of `chair` at this moment of the round.
SeatView SeatViewOf(const CGameLogical& logic, uint8_t chair);
