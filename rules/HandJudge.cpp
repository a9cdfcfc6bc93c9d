/*
 * Answers what-if questions about one chair's hand by loading tile counts into an engine of its
 * own and running the real ting and hu judging there. Seat must come first, as it sets the chair,
 * rules and melds that the later calls judge by; SetMelds can then change the melds alone.
 */
#include "rules/HandJudge.h"

#include <cstring>

#include "rules/CGameLogical.h"

HandJudge::HandJudge() : m_logic(std::make_unique<CGameLogical>()) {}

// Defined here because unique_ptr needs the complete CGameLogical to destroy it.
HandJudge::~HandJudge() = default;

void HandJudge::Seat(const SeatView& view) {
    CGameLogical& logic = *m_logic;
    m_chair = view.chair & 3;
    logic.m_Config.m_nGameMode = view.mode;
    logic.m_Config.m_nMaxFan = view.maxFan;
    logic.m_bDingQueRule = view.voidRule ? 1 : 0;
    logic.m_nMinFan = view.minFan;
    // No heavenly or earthly win is counted: they are rare and change no choice.
    logic.m_bFirstTurn = 0;
    logic.m_nDrawCount[m_chair] = INVALID_BYTE;
    logic.m_nCurrentChair = m_chair;
    logic.m_DingQue[m_chair] = {1, view.ownVoidSuit};
    logic.m_PlayerData[m_chair].huCount = 0;
    logic.m_PlayerData[m_chair].drawnCard = INVALID_BYTE;
    SetMelds(view.Own().melds);
}

void HandJudge::SetMelds(const STAND_CARD& melds) {
    m_logic->m_StandCard[m_chair] = melds;
}

void HandJudge::Load(const efficiency::Counts counts) {
    PLAYER_DATA& hand = m_logic->m_PlayerData[m_chair];
    int total = 0;
    for (int suit = 0; suit < SUIT_LIST_COUNT; ++suit) {
        uint8_t* list = hand.suitList[suit];
        std::memset(list, INVALID_BYTE, LIST_SIZE);
        list[0] = 0;
        // Lists 3 and 4 must stay empty, or FindTingWins judges all 27 tiles one by one.
        if (suit >= 3) {
            continue;
        }
        // Rising faces keep the list sorted, as ListFind and ListInsert require; tiles past 14 in
        // a suit are dropped.
        for (int face = 0; face < 9; ++face) {
            const uint8_t code = static_cast<uint8_t>(suit * 9 + face);
            for (int k = 0; k < counts[code] && list[0] < LIST_MAX_TILES; ++k) {
                list[++list[0]] = code;
            }
        }
        total += list[0];
    }
    hand.handCount = static_cast<uint8_t>(total);
}

// Takes the hand without its winning tile; waits below the minimum fan are already left out by
// InitHuList.
int HandJudge::Waits(const efficiency::Counts counts, uint8_t tiles[MAX_CARD_CODE],
                     uint8_t fans[MAX_CARD_CODE]) {
    Load(counts);
    m_logic->InitHuList(m_chair);
    const uint8_t* list = m_logic->GetHuList(m_chair);
    const uint8_t* fanList = m_logic->GetHuListFan(m_chair);
    const int count = list[0] < MAX_CARD_CODE ? list[0] : MAX_CARD_CODE;
    for (int i = 0; i < count; ++i) {
        tiles[i] = list[i + 1];
        fans[i] = fanList[i + 1];
    }
    return count;
}

// Here the counts include the winning tile; 0 means no win or too few fan.
int HandJudge::FanOfWin(const efficiency::Counts counts) {
    Load(counts);
    const bool wins = m_logic->JudgeHu(m_chair);
    const int fan = wins ? m_logic->JudgeFan(m_chair) : 0;
    m_logic->GetHuCurt()[m_chair].clear();
    return fan >= m_logic->m_nMinFan ? fan : 0;
}
