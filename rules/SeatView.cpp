/*
 * Builds a snapshot of the table as one chair sees it, copied out of the engine so that it stays
 * the same while the round goes on. SeatViewOf fills in the chair's own hand first, then the
 * public part of all four seats, and adds up the visible copies of each tile in seen along the
 * way. Other chairs contribute only their tile count, melds, discards, wins and marks; their
 * concealed tiles are never copied.
 */
#include "rules/SeatView.h"

#include <cstring>

#include "rules/CGameLogical.h"

namespace {

// Adds to what seen already holds, so the caller clears it once and calls this for each seat.
void SeeMelds(const STAND_CARD& melds, uint8_t seen[MAX_CARD_CODE]) {
    for (int m = 0; m < melds.meldCount && m < MAX_MELDS; ++m) {
        const uint8_t card = melds.meldCard[m];
        if (card >= MAX_CARD_CODE) {
            continue;
        }
        switch (melds.meldKind[m]) {
            case MELD_SHUN:
                // The stored card is the lowest of the run: card 3 marks 3, 4 and 5. The bound on
                // card + k keeps the writes inside seen.
                for (int k = 0; k < 3 && card + k < MAX_CARD_CODE; ++k) {
                    ++seen[card + k];
                }
                break;
            case MELD_KE:
                seen[card] += 3;
                break;
            default:
                // Every kind other than a run or a triplet counts as four copies.
                seen[card] += 4;
                break;
        }
    }
}

}  // namespace

void SeatView::HandCounts(efficiency::Counts counts) const {
    // An array parameter is a pointer inside the function, so the size is taken from the type.
    std::memset(counts, 0, sizeof(efficiency::Counts));
    for (const auto& list : suitList) {
        // Element 0 holds the length and the tiles start at 1. The second bound keeps a wrong
        // length from reading past the list.
        for (int i = 1; i <= list[0] && i <= LIST_MAX_TILES; ++i) {
            if (list[i] < MAX_CARD_CODE) {
                ++counts[list[i]];
            }
        }
    }
    // The drawn tile is held apart from the suit lists, so it has to be added here to be counted.
    if (drawnCard < MAX_CARD_CODE) {
        ++counts[drawnCard];
    }
}

SeatView SeatViewOf(const CGameLogical& logic, uint8_t chair) {
    SeatView view;
    chair &= 3;
    view.chair = chair;
    view.mode = logic.m_Config.m_nGameMode;
    view.voidRule = logic.m_bDingQueRule != 0;
    view.minFan = logic.m_nMinFan;
    view.maxFan = logic.m_Config.m_nMaxFan;
    view.phase = logic.m_sysPhase;
    view.currentChair = logic.m_nCurrentChair;
    view.dealer = logic.m_nBanker < GAME_PLAYER ? logic.m_nBanker : INVALID_BYTE;
    // A count at or past the full set gives 0; the subtraction would otherwise wrap around in the
    // byte.
    view.tilesLeft = static_cast<uint8_t>(
        logic.m_nCountAllot < ALL_CARD_COUNT ? ALL_CARD_COUNT - logic.m_nCountAllot : 0);
    if (logic.m_OutCard.card < MAX_CARD_CODE) {
        view.discard = logic.m_OutCard.card;
        view.discarder = logic.m_OutCard.chair;
        ++view.seen[view.discard];
    }

    const PLAYER_DATA& own = logic.GetPlayerData()[chair];
    view.handCount = own.handCount;
    view.drawnCard = own.drawnCard;
    std::memcpy(view.suitList, own.suitList, sizeof view.suitList);
    std::memcpy(view.options, logic.m_nChooseBuf[chair], sizeof view.options);
    if (logic.m_DingQue[chair].chosen) {
        view.ownVoidSuit = logic.m_DingQue[chair].suit;
    }
    const EXCHANGE_CARD& exchange = logic.m_ExChange[chair];
    if (exchange.sent) {
        std::memcpy(view.exchangeGiven, exchange.cards, sizeof view.exchangeGiven);
        // The partner is withheld while the exchange phase lasts, even if the engine has already
        // recorded one.
        const bool swapped = logic.m_sysPhase != PhaseExChange && exchange.partner < GAME_PLAYER;
        view.exchangePartner = swapped ? exchange.partner : INVALID_BYTE;
    }
    efficiency::Counts hand;
    // Only the concealed hand is added here; the chair's own melds are counted with everyone
    // else's in the loop below.
    view.HandCounts(hand);
    for (int code = 0; code < MAX_CARD_CODE; ++code) {
        view.seen[code] += hand[code];
    }

    // The void-suit marks go up together once every chair has chosen.
    const bool marksShown = logic.m_sysPhase != PhaseExChange && logic.m_sysPhase != PhaseDingQue;
    for (uint8_t c = 0; c < GAME_PLAYER; ++c) {
        SeatView::Seat& seat = view.seats[c];
        const PLAYER_DATA& data = logic.GetPlayerData()[c];
        // Whether another chair holds an option is not shown: only that it has left.
        seat.state = c == chair || data.state == PS_LEFT ? data.state : uint8_t{PS_IDLE};
        seat.handCount = data.handCount;
        seat.huCount = data.huCount;
        // Other chairs' choices stay at 255 until the marks are shown, while ownVoidSuit above is
        // filled as soon as this chair has chosen.
        if (marksShown && logic.m_bDingQueRule && logic.m_DingQue[c].chosen) {
            seat.voidSuit = logic.m_DingQue[c].suit;
        }
        if (data.huCount > 0) {
            seat.winTile = logic.GetHuCurt()[c].huCard;
            seat.shownWinTile = logic.m_nShownHuCard[c];
        }
        seat.melds = logic.GetStandCard()[c];
        seat.pileCount = logic.GetNumTableCards(c);
        std::memcpy(seat.pile, logic.GetTableCards(c), seat.pileCount);
        SeeMelds(seat.melds, view.seen);
        for (int i = 0; i < seat.pileCount; ++i) {
            if (seat.pile[i] < MAX_CARD_CODE) {
                ++view.seen[seat.pile[i]];
            }
        }
    }
    // Holds each count to the four copies that exist, so Unseen cannot go negative: a tile counted
    // five times gives 0, not -1.
    for (uint8_t& copies : view.seen) {
        copies = copies > 4 ? 4 : copies;
    }
    return view;
}
