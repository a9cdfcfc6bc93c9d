// Checks that hold between any two commands of a round, whatever was sent: shared by the
// engine's tests and the command-line simulator.
#pragma once

#include <cstdint>
#include <string>

#include "rules/GameRecords.h"

class CGameLogical;

// True when the round's records are consistent; otherwise false with the first fault in why
// (when given). Checks: a known phase; every tile accounted for once (wall rest, hands, drawn
// tiles, melds, piles, pending discard), except that a tile won from another chair may show
// both as the winner's drawn tile and as the pending discard; hand sizes; the chair to play;
// no coin balance below 0 while the round runs.
bool CheckRoundInvariants(const CGameLogical& logic, std::string* why);

// The verdict of CheckRoundInvariants, given after every command of one round while reading
// only what the command changed: each chair's hand, melds, pile and win and the wall are kept
// as they stood at the last check, with the tiles each held, and one that is byte for byte
// the same is not counted again. A fault is put into words by CheckRoundInvariants itself,
// and the check after one starts afresh.
class RoundInvariantWatch {
  public:
    bool Check(const CGameLogical& logic, std::string* why);

  private:
    // Brings the kept records up to the round's; false when the tiles no longer add up.
    bool Follow(const CGameLogical& logic);

    // A chair's records as last checked, with the copies of each tile each one holds.
    struct Chair {
        uint8_t handCount = 0;
        uint8_t suitList[SUIT_LIST_COUNT][LIST_SIZE] = {};
        uint8_t listTiles[SUIT_LIST_COUNT][MAX_CARD_CODE] = {};
        STAND_CARD melds{};
        uint8_t meldTiles[MAX_CARD_CODE] = {};
        uint8_t drawnCard = INVALID_BYTE;
        uint8_t pileCount = 0;
        uint8_t pile[ALL_CARD_COUNT] = {};
        uint8_t pileTiles[MAX_CARD_CODE] = {};
    };
    bool m_known = false;
    Chair m_chairs[GAME_PLAYER];
    uint8_t m_wall[ALL_CARD_COUNT] = {};
    uint8_t m_countAllot = 0;
    uint8_t m_wallTiles[MAX_CARD_CODE] = {};
    // Copies of each tile in the kept records, and in the piles alone.
    uint8_t m_copies[MAX_CARD_CODE] = {};
    uint8_t m_pileCopies[MAX_CARD_CODE] = {};
};
