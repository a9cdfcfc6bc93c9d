/*
 * Builds a hand as a free-standing copy and edits it through the engine's sorted-list routines.
 * HandOfChair fills it from the round, tiles included, while HandOfSeat leaves the lists empty
 * until HoldCounts writes them. Changes to the copy never reach the round.
 */
#include "rules/Hand.h"

#include <cstring>

#include "rules/CGameLogical.h"
#include "rules/SeatView.h"

int Hand::TileCount() const {
    return suitList[0][0] + suitList[1][0] + suitList[2][0];
}

int Hand::Copies(uint8_t tile) const {
    // The range check comes before the index: 255 / 9 is 28, far past the five lists.
    return tile < MAX_CARD_CODE ? CGameLogical::ListFind(suitList[tile / 9], tile) : 0;
}

void Hand::Add(uint8_t tile) {
    if (tile < MAX_CARD_CODE && suitList[tile / 9][0] < LIST_MAX_TILES) {
        CGameLogical::ListInsert(suitList[tile / 9], tile);
    }
}

bool Hand::Remove(uint8_t tile) {
    // Copies screens out absent tiles and codes of 27 and above, so ListDelete only runs for a
    // tile it can find.
    return Copies(tile) > 0 && CGameLogical::ListDelete(suitList[tile / 9], tile);
}

Hand Hand::With(uint8_t tile) const {
    Hand with = *this;
    with.Add(tile);
    return with;
}

Hand Hand::Without(uint8_t tile) const {
    Hand without = *this;
    without.Remove(tile);
    return without;
}

Hand HandOfChair(const CGameLogical& logic, uint8_t chair) {
    // Wraps the chair into 0-3, so 5 reads chair 1.
    chair &= 3;
    Hand hand;
    std::memcpy(hand.suitList, logic.m_PlayerData[chair].suitList, sizeof hand.suitList);
    hand.melds = logic.m_StandCard[chair];
    hand.voidSuit = logic.m_DingQue[chair].suit;
    hand.huCount = logic.m_PlayerData[chair].huCount;
    hand.firstGen = logic.m_nFirstGen[chair];
    hand.firstGang = logic.m_nFirstGang[chair];
    hand.turnAddition = logic.TurnAddition(chair);
    hand.rules = {logic.m_Config.m_nGameMode, logic.m_Config.m_nMaxFan, logic.m_nMinFan,
                  logic.m_bDingQueRule != 0};
    return hand;
}

void Hand::HoldCounts(const efficiency::Counts counts) {
    for (int suit = 0; suit < 3; ++suit) {
        uint8_t* list = suitList[suit];
        list[0] = 0;
        for (int face = 0; face < 9; ++face) {
            const uint8_t code = static_cast<uint8_t>(suit * 9 + face);
            for (int k = 0; k < counts[code] && list[0] < LIST_MAX_TILES; ++k) {
                // Codes arrive in ascending order, so appending keeps the list sorted; old bytes
                // past the new count stay.
                list[++list[0]] = code;
            }
        }
    }
}

Hand HandOfSeat(const SeatView& view) {
    Hand hand;
    hand.melds = view.Own().melds;
    hand.voidSuit = view.ownVoidSuit;
    hand.rules = {view.mode, view.maxFan, view.minFan, view.voidRule};
    return hand;
}
