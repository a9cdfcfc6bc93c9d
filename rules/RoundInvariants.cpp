/*
 * Decides whether the records of a round agree with each other, in two ways that must give the
 * same verdict. CheckRound holds the questions about phase, chair to play and balances, and calls
 * the tile check it is handed. CheckRoundInvariants hands it a full count of every tile.
 * RoundInvariantWatch hands it Follow, which keeps running totals and recounts only records that
 * changed; when Follow says no, the full count runs after all, decides and words the fault. A rule
 * changed in CheckTiles or CheckPileCopies therefore has to change in Follow and its Count helpers
 * too.
 */
#include "rules/RoundInvariants.h"

#include <cstdio>
#include <cstring>

#include "rules/CGameLogical.h"

namespace {

// Returns false in every case, so a check can end with `return Fail(...)`. The format may use up
// to three %d; arguments it does not use are ignored, and text beyond 159 characters is cut.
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
    // A win on a discard is told by its method alone; a win on a gang has method HM_ZIMO with
    // HU_ADD_QIANGGANG among the further entries.
    const HU_CURT& curt = logic.m_HuCurt[chair];
    if (logic.m_PlayerData[chair].drawnCard != tile || curt.huCard != tile) {
        return false;
    }
    if (curt.method == HM_DIANPAO) {
        return true;
    }
    // Entry 0 is not looked at, and the count from the record is bounded by the array's size as
    // well.
    for (int i = 1; i < curt.methodCount && i < HU_METHOD_SLOTS; ++i) {
        if (curt.nMethod[i] == HU_ADD_QIANGGANG) {
            return curt.method == HM_ZIMO;
        }
    }
    return false;
}

// Counts each tile wherever it lies and then asks for four of each face. The counts that bound a
// loop over lists or melds are tested before that loop reads anything.
bool CheckTiles(const CGameLogical& logic, std::string* why) {
    int copies[MAX_CARD_CODE] = {};
    // The range is tested before the tile is used as an index, so a bad entry is reported and
    // never counted.
    auto count = [&copies](uint8_t tile) {
        if (tile >= MAX_CARD_CODE) {
            return false;
        }
        ++copies[tile];
        return true;
    };
    // Entries before m_nCountAllot have left the wall and are counted where they lie now.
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
            // Entry 0 of a list is its count and the tiles start at 1. Only lists 0 to 2 may hold
            // tiles.
            if (list[0] > LIST_MAX_TILES || (s >= 3 && list[0] != 0)) {
                return Fail(why, "chair %d list %d count %d", chair, s, list[0]);
            }
            for (int i = 1; i <= list[0]; ++i) {
                // A tile's list is its code divided by 9, so 13 belongs in list 1. Tiles must
                // ascend, with equal ones allowed.
                if (list[i] / 9 != s || !count(list[i]) || (i > 1 && list[i] < list[i - 1])) {
                    return Fail(why, "chair %d list %d bad tile %d", chair, s, list[i]);
                }
            }
            inLists += list[0];
        }
        const STAND_CARD& melds = logic.m_StandCard[chair];
        // Each meld stands for three hand tiles, even one of four: with two melds the lists must
        // hold HAND_CARD_COUNT - 6 tiles. The drawn tile is outside this sum.
        if (melds.meldCount > 4 || inLists != hand.handCount ||
            hand.handCount + 3 * melds.meldCount != HAND_CARD_COUNT) {
            return Fail(why, "chair %d holds %d tiles, count %d", chair, inLists, hand.handCount);
        }
        for (int m = 0; m < melds.meldCount; ++m) {
            const uint8_t tile = melds.meldCard[m];
            // Any kind but MELD_KE gets size 4 here; the loop refuses a sequence or an unknown
            // kind before it counts a tile.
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
    // The pending discard is counted on top of the piles, so a discard lying in both places would
    // count twice.
    if (logic.m_OutCard.card != INVALID_BYTE && !count(logic.m_OutCard.card)) {
        return Fail(why, "pending discard %d", logic.m_OutCard.card);
    }
    for (int tile = 0; tile < MAX_CARD_CODE; ++tile) {
        int shown = 0;
        for (int chair = 0; chair < GAME_PLAYER; ++chair) {
            shown += ShowsWonTile(logic, chair, static_cast<uint8_t>(tile));
        }
        // Fewer than four copies is a fault in any case. Each chair showing a won tile allows one
        // more: if two chairs won the same discard, 4 to 6 copies pass.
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
    // Faces that lie in no pile are compared too, so a count left above 0 is found.
    for (int tile = 0; tile < MAX_CARD_CODE; ++tile) {
        if (logic.GetPileCopies(static_cast<uint8_t>(tile)) != copies[tile]) {
            return Fail(why, "tile %d: %d copies in the piles, %d counted", tile, copies[tile],
                        logic.GetPileCopies(static_cast<uint8_t>(tile)));
        }
    }
    return true;
}

// Everything CheckRoundInvariants asks, with `tiles` asked where the tiles are counted.
template <class Tiles>
bool CheckRound(const CGameLogical& logic, std::string* why, Tiles&& tiles) {
    const int phase = logic.m_sysPhase;
    // Without a round nothing is asked, and the tile check is not called.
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
    // The tile check has already written its reason into `why`.
    if (!tiles()) {
        return false;
    }
    const uint8_t current = logic.m_nCurrentChair;
    if (phase == PhaseThinkingOutCard || phase == PhaseChoosing) {
        // The range test comes first because `current` is an index here and again in the phase
        // check below.
        if (current >= GAME_PLAYER || logic.m_PlayerData[current].state == PS_LEFT) {
            return Fail(why, "chair to play %d", current);
        }
    }
    if (phase == PhaseThinkingOutCard) {
        const PLAYER_DATA& hand = logic.m_PlayerData[current];
        // The chair must hold a real tile apart from its lists, which is what lets it discard and
        // keep its hand size.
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
                // Only entries 1 to 3 count as options. Those of the chair to play and of chairs
                // that left are passed over, so a window open for them alone is a fault.
                open += logic.m_nChooseBuf[chair][1] + logic.m_nChooseBuf[chair][2] +
                        logic.m_nChooseBuf[chair][3];
            }
        }
        if (open == 0) {
            return Fail(why, "claim window without options");
        }
    }
    // Chairs 1 to 3 may stand below 0 once the round is over. Chair 0 is the human, whose coins
    // are in the coin account and are asked in every phase but PhaseNone.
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

// The tiles of suit list `s`, added to `copies`; false where CheckTiles finds a fault in them.
bool CountList(const uint8_t* list, int s, uint8_t copies[MAX_CARD_CODE]) {
    // The count is tested first because it bounds the loop. After a false, `copies` may be partly
    // filled.
    if (list[0] > LIST_MAX_TILES || (s >= 3 && list[0] != 0)) {
        return false;
    }
    for (int i = 1; i <= list[0]; ++i) {
        if (list[i] / 9 != s || list[i] >= MAX_CARD_CODE || (i > 1 && list[i] < list[i - 1])) {
            return false;
        }
        ++copies[list[i]];
    }
    return true;
}

// The same for a chair's melds (at most four, none a sequence: each counts 3 or 4 tiles).
bool CountMelds(const STAND_CARD& melds, uint8_t copies[MAX_CARD_CODE]) {
    if (melds.meldCount > 4) {
        return false;
    }
    for (int m = 0; m < melds.meldCount; ++m) {
        const uint8_t tile = melds.meldCard[m];
        if (melds.meldKind[m] == MELD_SHUN || melds.meldKind[m] > MELD_WANGANG ||
            tile >= MAX_CARD_CODE) {
            return false;
        }
        // The kind was tested above, so whatever is not MELD_KE is a meld of four.
        copies[tile] += melds.meldKind[m] == MELD_KE ? 3 : 4;
    }
    return true;
}

// For the wall and the piles, where order does not matter. A count of 0 reads nothing and is true.
bool CountTiles(const uint8_t* tiles, int count, uint8_t copies[MAX_CARD_CODE]) {
    for (int i = 0; i < count; ++i) {
        if (tiles[i] >= MAX_CARD_CODE) {
            return false;
        }
        ++copies[tiles[i]];
    }
    return true;
}

}  // namespace

bool CheckRoundInvariants(const CGameLogical& logic, std::string* why) {
    // The order matters: CheckPileCopies skips entries that are no tile, relying on CheckTiles to
    // have refused them.
    return CheckRound(logic, why,
                      [&] { return CheckTiles(logic, why) && CheckPileCopies(logic, why); });
}

bool RoundInvariantWatch::Check(const CGameLogical& logic, std::string* why) {
    return CheckRound(logic, why, [&] {
        if (Follow(logic)) {
            return true;
        }
        // Follow may have stopped with a record taken out of the totals and not put back, so they
        // cannot be built on. A fault found outside the tile check leaves the kept records usable,
        // since Follow had then either finished or not begun.
        m_known = false;
        return CheckTiles(logic, why) && CheckPileCopies(logic, why);
    });
}

namespace {

void AddCopies(uint8_t* totals, const uint8_t* copies, int sign) {
    for (int tile = 0; tile < MAX_CARD_CODE; ++tile) {
        totals[tile] = static_cast<uint8_t>(totals[tile] + sign * copies[tile]);
    }
}

// Takes a record's copies out of the totals (when they were in), counts the record again with
// `count` and puts the new copies in; false when `count` finds a fault.
template <class Count>
bool Recount(uint8_t* totals, bool counted, uint8_t* copies, Count&& count) {
    // `counted` says whether the old copies are in the totals. If a list goes from three copies of
    // a face to two, a total of 4 drops to 1 and rises to 3; the tile's new place brings the
    // fourth. After a false the totals lack this record, and the caller has to start afresh.
    if (counted) {
        AddCopies(totals, copies, -1);
    }
    std::memset(copies, 0, MAX_CARD_CODE);
    if (!count(copies)) {
        return false;
    }
    AddCopies(totals, copies, 1);
    return true;
}

}  // namespace

// m_copies is the sum of all kept records: wall rest, lists, melds, drawn tiles and piles. Each
// step takes a changed record's old copies out, puts the new ones in and only then stores the
// record, so the sum and the records stay in step.
bool RoundInvariantWatch::Follow(const CGameLogical& logic) {
    // Only the totals need clearing. With m_known false each record below counts as changed,
    // nothing old is subtracted, and its own table is filled anew.
    if (!m_known) {
        std::memset(m_copies, 0, sizeof m_copies);
        std::memset(m_pileCopies, 0, sizeof m_pileCopies);
    }
    const int allot = logic.m_nCountAllot;
    const bool sameWall = m_known && std::memcmp(m_wall, logic.m_nCardBuf, sizeof m_wall) == 0;
    if (sameWall && allot > m_countAllot) {
        // Tiles drawn since: the rest of the wall was counted and found sound before.
        for (int i = m_countAllot; i < allot && i < ALL_CARD_COUNT; ++i) {
            // Going from 53 to 54 takes out entry 53 alone. m_wallTiles is lowered as well,
            // because a later recount subtracts exactly what it holds.
            --m_wallTiles[m_wall[i]];
            --m_copies[m_wall[i]];
        }
        m_countAllot = logic.m_nCountAllot;
    } else if (!sameWall || allot != m_countAllot) {
        // Another wall, a count that went back, or a fresh start: the rest is counted whole. At or
        // past the end of the wall nothing is left to count.
        if (!Recount(m_copies, m_known, m_wallTiles, [&](uint8_t* copies) {
                return allot >= ALL_CARD_COUNT ||
                       CountTiles(logic.m_nCardBuf + allot, ALL_CARD_COUNT - allot, copies);
            })) {
            return false;
        }
        std::memcpy(m_wall, logic.m_nCardBuf, sizeof m_wall);
        m_countAllot = logic.m_nCountAllot;
    }
    bool shownTwice = false;
    uint8_t shown[MAX_CARD_CODE] = {};
    for (int c = 0; c < GAME_PLAYER; ++c) {
        Chair& kept = m_chairs[c];
        const PLAYER_DATA& hand = logic.m_PlayerData[c];
        const STAND_CARD& melds = logic.m_StandCard[c];
        // Each list, the melds and the drawn tile are counted again only when changed; the
        // sizes that tie them together are asked again whenever one of them changed.
        bool changed = !m_known || kept.handCount != hand.handCount;
        const bool sameLists =
            m_known && std::memcmp(kept.suitList, hand.suitList, sizeof kept.suitList) == 0;
        for (int s = 0; s < SUIT_LIST_COUNT && !sameLists; ++s) {
            // Bytes behind the list's count are compared too; a difference there costs a recount
            // and changes no total.
            if (!m_known || std::memcmp(kept.suitList[s], hand.suitList[s], LIST_SIZE) != 0) {
                if (!Recount(m_copies, m_known, kept.listTiles[s], [&](uint8_t* copies) {
                        return CountList(hand.suitList[s], s, copies);
                    })) {
                    return false;
                }
                std::memcpy(kept.suitList[s], hand.suitList[s], LIST_SIZE);
                changed = true;
            }
        }
        if (!m_known || std::memcmp(&kept.melds, &melds, sizeof melds) != 0) {
            if (!Recount(m_copies, m_known, kept.meldTiles,
                         [&](uint8_t* copies) { return CountMelds(melds, copies); })) {
                return false;
            }
            kept.melds = melds;
            changed = true;
        }
        if (!m_known || kept.drawnCard != hand.drawnCard) {
            // The range is tested before the tile is used as an index; INVALID_BYTE stands for no
            // drawn tile.
            if (hand.drawnCard != INVALID_BYTE && hand.drawnCard >= MAX_CARD_CODE) {
                return false;
            }
            if (m_known && kept.drawnCard != INVALID_BYTE) {
                --m_copies[kept.drawnCard];
            }
            if (hand.drawnCard != INVALID_BYTE) {
                ++m_copies[hand.drawnCard];
            }
            kept.drawnCard = hand.drawnCard;
        }
        // A change of the drawn tile alone does not lead here, as handCount leaves that tile out.
        if (changed) {
            int inLists = 0;
            for (const uint8_t* list : kept.suitList) {
                inLists += list[0];
            }
            if (inLists != hand.handCount ||
                hand.handCount + 3 * melds.meldCount != HAND_CARD_COUNT) {
                return false;
            }
            kept.handCount = hand.handCount;
        }
        const int pileCount = logic.m_nTableCount[c];
        // The kept pile has room for ALL_CARD_COUNT tiles, so this bounds the compares and copies
        // below.
        if (pileCount > ALL_CARD_COUNT) {
            return false;
        }
        const uint8_t* pile = logic.m_nTableCards[c];
        const bool samePile =
            m_known && kept.pileCount == pileCount && std::memcmp(kept.pile, pile, pileCount) == 0;
        if (samePile) {
            // Nothing to count.
        } else if (m_known && kept.pileCount < pileCount &&
                   std::memcmp(kept.pile, pile, kept.pileCount) == 0) {
            // Discards added since: the ones before were counted and found sound.
            uint8_t added[MAX_CARD_CODE] = {};
            // Counted into a table of its own first, because the new tiles go into three totals:
            // the chair's pile, all records and all piles.
            if (!CountTiles(pile + kept.pileCount, pileCount - kept.pileCount, added)) {
                return false;
            }
            AddCopies(kept.pileTiles, added, 1);
            AddCopies(m_copies, added, 1);
            AddCopies(m_pileCopies, added, 1);
            std::memcpy(kept.pile + kept.pileCount, pile + kept.pileCount,
                        pileCount - kept.pileCount);
            kept.pileCount = static_cast<uint8_t>(pileCount);
        } else {
            if (m_known) {
                // This has to come before Recount, which clears kept.pileTiles; Recount itself
                // looks after m_copies only.
                AddCopies(m_pileCopies, kept.pileTiles, -1);
            }
            if (!Recount(m_copies, m_known, kept.pileTiles,
                         [&](uint8_t* copies) { return CountTiles(pile, pileCount, copies); })) {
                return false;
            }
            AddCopies(m_pileCopies, kept.pileTiles, 1);
            kept.pileCount = static_cast<uint8_t>(pileCount);
            std::memcpy(kept.pile, pile, pileCount);
        }
        // Only the drawn tile can be a tile shown twice.
        if (hand.drawnCard < MAX_CARD_CODE && ShowsWonTile(logic, c, hand.drawnCard)) {
            ++shown[hand.drawnCard];
            shownTwice = true;
        }
    }
    // Every record is now up to date. Should a comparison below fail, Check clears the flag again.
    m_known = true;
    // The engine's own pile counts against those built here.
    if (std::memcmp(m_pileCopies, logic.m_nPileCopies, sizeof m_pileCopies) != 0) {
        return false;
    }
    const uint8_t pending = logic.m_OutCard.card;
    if (pending != INVALID_BYTE && pending >= MAX_CARD_CODE) {
        return false;
    }
    // Four of every tile, or more where a won tile shows twice.
    static constexpr uint8_t kFour[MAX_CARD_CODE] = {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4,
                                                     4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4};
    if (!shownTwice) {
        // The pending discard is added to a copy, because m_copies is carried over to the next
        // check and holds kept records only.
        uint8_t copies[MAX_CARD_CODE];
        std::memcpy(copies, m_copies, sizeof copies);
        if (pending != INVALID_BYTE) {
            ++copies[pending];
        }
        return std::memcmp(copies, kFour, sizeof kFour) == 0;
    }
    for (int tile = 0; tile < MAX_CARD_CODE; ++tile) {
        // With a discard won by one chair and still pending, three copies elsewhere, the drawn
        // tile and the pending one make 5, which is within 4 + 1.
        const int copies = m_copies[tile] + (tile == pending);
        if (copies < 4 || copies > 4 + shown[tile]) {
            return false;
        }
    }
    return true;
}
