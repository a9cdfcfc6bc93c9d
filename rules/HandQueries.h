// Questions about a hand (rules/Hand.h), answered from the hand alone: nothing of the round
// is read or changed. The answers are the engine's own (JudgeHu, JudgeFan, InitHuList asked
// about the chair's hand), from the same per-suit tables, and the list walk for the hands
// the tables do not hold.
#pragma once

#include <cstdint>

#include "rules/GameRecords.h"
#include "rules/Hand.h"

// A hand judged as a win.
struct HandWin {
    uint8_t type = 0;  // hu code 21-31, 0 when the hand does not win
    // Three suits, or the void suit still held: such a hand never wins.
    bool flowerPig = false;
    // Gen held (the four tiles of a dragon of seven pairs not among them) and the pair tile of
    // four sets and a pair (255 for none), as the hand stands, flower pig or not.
    uint8_t gens = 0;
    uint8_t jiang = INVALID_BYTE;
    // The type and its additions as JudgeHu lists them (only methodCount and nMethod set).
    HU_CURT methods{};
    int fan = 0;  // as JudgeFan counts the list, at most the rules' cap

    bool Wins() const { return type != 0; }
};

// The winning tiles of a hand one tile short, in code order, each with its fan.
struct HandWaits {
    int count = 0;
    uint8_t tile[MAX_CARD_CODE] = {};
    uint8_t fan[MAX_CARD_CODE] = {};
};

// One discard of a hand of 14 that leaves it waiting, with what it waits for.
struct TingChoice {
    uint8_t discard = INVALID_BYTE;
    HandWaits waits;
};

struct TingChoices {
    static constexpr int kMax = LIST_MAX_TILES;
    int count = 0;
    TingChoice choice[kMax];
};

// The hand as it stands, as a win: JudgeHu and JudgeFan of the chair holding it.
HandWin WinOf(const Hand& hand);
// Every tile whose addition wins with at least the rules' least fan: the chair's ting list
// as InitHuList builds it. A tile the hand holds four times is named when a fifth copy would
// complete it, as the engine's list names it.
HandWaits WaitsOf(const Hand& hand);
// Every distinct concealed tile, in hand order, whose discard leaves the hand waiting, with
// those waits.
TingChoices TingChoicesOf(const Hand& hand);
