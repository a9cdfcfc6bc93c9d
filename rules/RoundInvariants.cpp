/*
 * Recounts a round from its own records and compares the result with what the engine keeps beside
 * them. CheckRoundInvariants screens the phase first, then has CheckTiles tally each tile face and
 * CheckPileCopies redo the pile totals, and only then looks at the chair to play, the open claims
 * and the balances. The first check that does not hold ends the run: Fail writes its sentence and
 * the false travels straight up. The round is only read, so a call between two commands leaves it
 * as it was.
 */
#include "rules/RoundInvariants.h"

#include <cstdio>

#include "rules/CGameLogical.h"

namespace {

// Returns false in every case, so a check can leave with one return statement. A format may use
// fewer than the three numbers, since printf ignores surplus arguments, and a text beyond the
// buffer is cut, not overrun.
bool Fail(std::string* why, const char* format, int a = 0, int b = 0, int c = 0) {
    if (why != nullptr) {
        char text[160];
        std::snprintf(text, sizeof text, format, a, b, c);
        *why = text;
    }
    return false;
}

// A chair whose drawn tile is a tile it won from another chair's discard or gang.
bool ShowsWonTile(const CGameLogical& logic, int chair, uint8_t tile) {
    const HU_CURT& curt = logic.m_HuCurt[chair];
    if (logic.m_PlayerData[chair].drawnCard != tile || curt.huCard != tile) {
        return false;
    }
    if (curt.method == HM_DIANPAO) {
        return true;
    }
    // The search starts at entry 1, so entry 0 is not looked at. A robbed gang excuses the extra
    // copy only when the win is recorded as HM_ZIMO.
    for (int i = 1; i < curt.methodCount && i < HU_METHOD_SLOTS; ++i) {
        if (curt.nMethod[i] == HU_ADD_QIANGGANG) {
            return curt.method == HM_ZIMO;
        }
    }
    return false;
}

bool CheckTiles(const CGameLogical& logic, std::string* why) {
    int copies[MAX_CARD_CODE] = {};
    // Refuses a code outside the table before it is used as an index. Callers put it last or
    // behind their own tests, because a successful call has already added the copy.
    auto count = [&copies](uint8_t tile) {
        if (tile >= MAX_CARD_CODE) {
            return false;
        }
        ++copies[tile];
        return true;
    };
    // Entries below m_nCountAllot have been dealt or drawn and are counted where they lie now;
    // counting them here too would double them.
    for (int i = logic.m_nCountAllot; i < ALL_CARD_COUNT; ++i) {
        if (!count(logic.m_nCardBuf[i])) {
            return Fail(why, "wall entry %d holds %d", i, logic.m_nCardBuf[i]);
        }
    }
    for (int chair = 0; chair < GAME_PLAYER; ++chair) {
        const PLAYER_DATA& hand = logic.m_PlayerData[chair];
        int inLists = 0;
        for (int s = 0; s < SUIT_LIST_COUNT; ++s) {
            const uint8_t* list = hand.suitList[s];
            // Entry 0 of a list is its length and must be checked before it bounds the loop below.
            // Lists from 3 upwards have to be empty.
            if (list[0] > LIST_MAX_TILES || (s >= 3 && list[0] != 0)) {
                return Fail(why, "chair %d list %d count %d", chair, s, list[0]);
            }
            for (int i = 1; i <= list[0]; ++i) {
                // Tile codes run nine to a suit, so 9 to 17 belong in list 1 and a 20 there fails.
                // Equal neighbours are fine, a descending pair is not.
                if (list[i] / 9 != s || !count(list[i]) || (i > 1 && list[i] < list[i - 1])) {
                    return Fail(why, "chair %d list %d bad tile %d", chair, s, list[i]);
                }
            }
            inLists += list[0];
        }
        const STAND_CARD& melds = logic.m_StandCard[chair];
        // Each meld stands for three hand tiles, a gang included although it shows four. The drawn
        // tile is not part of handCount; it is counted separately below.
        if (melds.meldCount > 4 || inLists != hand.handCount ||
            hand.handCount + 3 * melds.meldCount != HAND_CARD_COUNT) {
            return Fail(why, "chair %d holds %d tiles, count %d", chair, inLists, hand.handCount);
        }
        for (int m = 0; m < melds.meldCount; ++m) {
            const uint8_t tile = melds.meldCard[m];
            // Any kind but MELD_KE is taken as four copies here; the loop then refuses MELD_SHUN
            // and kinds above MELD_WANGANG on its first pass.
            const int size = melds.meldKind[m] == MELD_KE ? 3 : 4;
            for (int k = 0; k < size; ++k) {
                if (melds.meldKind[m] == MELD_SHUN || melds.meldKind[m] > MELD_WANGANG ||
                    !count(tile)) {
                    return Fail(why, "chair %d meld %d kind %d", chair, m, melds.meldKind[m]);
                }
            }
        }
        if (hand.drawnCard != INVALID_BYTE && !count(hand.drawnCard)) {
            return Fail(why, "chair %d drawn tile %d", chair, hand.drawnCard);
        }
        for (int i = 0; i < logic.m_nTableCount[chair]; ++i) {
            if (!count(logic.m_nTableCards[chair][i])) {
                return Fail(why, "chair %d pile entry %d", chair, i);
            }
        }
    }
    if (logic.m_OutCard.card != INVALID_BYTE && !count(logic.m_OutCard.card)) {
        return Fail(why, "pending discard %d", logic.m_OutCard.card);
    }
    for (int tile = 0; tile < MAX_CARD_CODE; ++tile) {
        int shown = 0;
        for (int chair = 0; chair < GAME_PLAYER; ++chair) {
            shown += ShowsWonTile(logic, chair, static_cast<uint8_t>(tile));
        }
        // Four copies is the floor for each face, and every chair showing it as a won tile allows
        // one more. One discard won by two chairs may therefore count 4 + 2 = 6, while 5 copies
        // with no such winner fail.
        if (copies[tile] < 4 || copies[tile] > 4 + shown) {
            return Fail(why, "tile %d counted %d times (%d won shown)", tile, copies[tile], shown);
        }
    }
    return true;
}

// The per-tile pile counts the computer player reads agree with the piles themselves.
bool CheckPileCopies(const CGameLogical& logic, std::string* why) {
    int copies[MAX_CARD_CODE] = {};
    for (int chair = 0; chair < GAME_PLAYER; ++chair) {
        for (int i = 0; i < logic.m_nTableCount[chair]; ++i) {
            const uint8_t tile = logic.m_nTableCards[chair][i];
            if (tile < MAX_CARD_CODE) {  // CheckTiles refuses any other entry
                ++copies[tile];
            }
        }
    }
    for (int tile = 0; tile < MAX_CARD_CODE; ++tile) {
        if (logic.GetPileCopies(static_cast<uint8_t>(tile)) != copies[tile]) {
            return Fail(why, "tile %d: %d copies in the piles, %d counted", tile, copies[tile],
                        logic.GetPileCopies(static_cast<uint8_t>(tile)));
        }
    }
    return true;
}

}  // namespace

bool CheckRoundInvariants(const CGameLogical& logic, std::string* why) {
    const int phase = logic.m_sysPhase;
    if (phase == PhaseNone) {
        return true;
    }
    if (phase != PhaseThinkingOutCard && phase != PhaseChoosing && phase != PhaseSetOver &&
        phase != PhaseDingQue && phase != PhaseExChange) {
        return Fail(why, "unknown phase %d", phase);
    }
    if (phase == PhaseExChange || phase == PhaseDingQue) {
        // The dealer holds its fourteenth tile apart until play starts.
        if (logic.m_PlayerData[logic.m_nBanker & 3].drawnCard >= MAX_CARD_CODE) {
            return Fail(why, "dealer %d holds no drawn tile", logic.m_nBanker);
        }
    }
    // The tile check goes first, so the pile comparison works on entries already known to be valid
    // faces.
    if (!CheckTiles(logic, why) || !CheckPileCopies(logic, why)) {
        return false;
    }
    const uint8_t current = logic.m_nCurrentChair;
    if (phase == PhaseThinkingOutCard || phase == PhaseChoosing) {
        // The range test must come before the lookup. The discard check below also relies on it
        // when it indexes the hands with current.
        if (current >= GAME_PLAYER || logic.m_PlayerData[current].state == PS_LEFT) {
            return Fail(why, "chair to play %d", current);
        }
    }
    if (phase == PhaseThinkingOutCard) {
        const PLAYER_DATA& hand = logic.m_PlayerData[current];
        if (hand.drawnCard >= MAX_CARD_CODE ||
            (hand.state != PS_DISCARD && hand.state != PS_CHOOSING)) {
            return Fail(why, "chair %d to discard: state %d drawn %d", current, hand.state,
                        hand.drawnCard);
        }
    }
    if (phase == PhaseChoosing) {
        int open = 0;
        for (int chair = 0; chair < GAME_PLAYER; ++chair) {
            if (chair != current && logic.m_PlayerData[chair].state != PS_LEFT) {
                // Adds up options 1 to 3 of the other chairs still in play; entry 0 does not count
                // as an option. A window in which nobody can answer would leave the round waiting.
                open += logic.m_nChooseBuf[chair][1] + logic.m_nChooseBuf[chair][2] +
                        logic.m_nChooseBuf[chair][3];
            }
        }
        if (open == 0) {
            return Fail(why, "claim window without options");
        }
    }
    // Chair 0 is skipped because its money is in the coin account, tested below in this phase as
    // well. Once the set is over, m_nScore holds round results, which may be negative.
    if (phase != PhaseSetOver) {
        for (int chair = 1; chair < GAME_PLAYER; ++chair) {
            if (logic.m_nScore[chair] < 0) {
                return Fail(why, "chair %d balance %d", chair, logic.m_nScore[chair]);
            }
        }
    }
    if (logic.GetCoinAccount().GetCoins() < 0) {
        return Fail(why, "human balance below 0");
    }
    return true;
}
