// Ting lists of one chair: the tiles that would complete its hand. The full way judges the
// hand with each of the 27 tiles added in turn; the usual way combines the per-suit parts of
// rules/TingParts.h and judges by list only the tiles the tables cannot answer, leaving the
// same records behind in the same order.
#include <bit>
#include <cstring>

#include "rules/CGameLogical.h"
#include "rules/HandShapes.h"

void CGameLogical::JudgeTingTile(uint8_t chair, uint8_t tile, TingWins& wins) {
    InsertToHand(chair, tile);
    if (JudgeHu(chair)) {
        wins.Add(tile, JudgeFan(chair));
    }
    m_HuCurt[chair].clear();
    DeleteFromHand(chair, tile);
}

void CGameLogical::FindTingWinsByJudging(uint8_t chair, TingWins& wins) {
    wins.count = 0;
    for (uint8_t tile = 0; tile < MAX_CARD_CODE; ++tile) {
        JudgeTingTile(chair, tile, wins);
    }
}

void CGameLogical::FindTingWins(uint8_t chair, TingWins& wins) {
    const PLAYER_DATA& hand = m_PlayerData[chair];
    SuitTingPart* parts = m_tingParts[chair];
    MeldOutline melds;
    bool withinTables =
        hand.suitList[3][0] == 0 && hand.suitList[4][0] == 0 && OutlineMelds(chair, &melds);
    uint8_t listSuits = 0;
    for (int s = 0; s < 3 && withinTables; ++s) {
        withinTables = parts[s].Follow(hand.suitList[s]);
        listSuits = static_cast<uint8_t>(listSuits | (hand.suitList[s][0] != 0) << s);
    }
    if (!withinTables) {
        FindTingWinsByJudging(chair, wins);
        return;
    }
    wins.count = 0;
    bool lastTileJudged = false;
    const int lastJudgedSuit = handshapes::WalkCompletingTiles(
        parts, melds, listSuits, m_bDingQueRule != 0, m_DingQue[chair].suit,
        [&](uint8_t tile) { JudgeTingTile(chair, tile, wins); },
        [&](uint8_t tile, const suitshapes::SuitShape shapes[3], uint8_t suitsWith) {
            if (RecordWin(chair, HuTypeOfShapes(chair, melds, suitsWith, shapes))) {
                wins.Add(tile, JudgeFan(chair));
                m_HuCurt[chair].clear();
            }
        },
        &lastTileJudged);
    // Every tile JudgeHu judges leaves its gen count and pair behind, so the records are those
    // of the last such tile: judged above, or else a 9 that completes neither four sets and a
    // pair nor seven pairs (those faces are all judged above), which leaves no pair and the
    // gens of the hand with it.
    if (lastJudgedSuit >= 0 && !lastTileJudged) {
        const bool fourthNine = parts[lastJudgedSuit].Copies(8) == 3;
        m_nGenCount[chair] = static_cast<uint8_t>(parts[0].Held().Gens() + parts[1].Held().Gens() +
                                                  parts[2].Held().Gens() + fourthNine);
        m_nJiang[chair] = INVALID_BYTE;
    }
    m_HuCurt[chair].clear();
}

void CGameLogical::WriteSetHuList(uint8_t chair, const TingWins& wins) {
    uint8_t* list = m_nHuList[chair];
    std::memset(list, 0, HU_LIST_SIZE);
    list[0] = static_cast<uint8_t>(wins.count);
    std::memcpy(list + 1, wins.tile, static_cast<size_t>(wins.count));
}

void CGameLogical::WriteInitHuList(uint8_t chair, const TingWins& wins) {
    uint8_t* list = m_nHuList[chair];
    uint8_t* fans = m_nHuListFan[chair];
    std::memset(list, 0, HU_LIST_SIZE);
    std::memset(fans, 0, HU_LIST_SIZE);
    int count = 0;
    for (int i = 0; i < wins.count; ++i) {
        if (wins.fan[i] >= m_nMinFan) {
            ++count;
            list[count] = wins.tile[i];
            fans[count] = wins.fan[i];
        }
    }
    list[0] = static_cast<uint8_t>(count);
    fans[0] = static_cast<uint8_t>(count);
}

CGameLogical::TingWins CGameLogical::TingWinsOf(uint8_t chair, bool byJudging) {
    TingWins wins;
    if (byJudging) {
        FindTingWinsByJudging(chair, wins);
    } else {
        FindTingWins(chair, wins);
    }
    return wins;
}

void CGameLogical::SetHuList(uint8_t chair) {
    WriteSetHuList(chair, TingWinsOf(chair, false));
}

void CGameLogical::InitHuList(uint8_t chair) {
    WriteInitHuList(chair, TingWinsOf(chair, false));
}

void CGameLogical::SetHuListByJudging(uint8_t chair) {
    WriteSetHuList(chair, TingWinsOf(chair, true));
}

void CGameLogical::InitHuListByJudging(uint8_t chair) {
    WriteInitHuList(chair, TingWinsOf(chair, true));
}

bool CGameLogical::IsInHuList(uint8_t chair, uint8_t tile) const {
    const uint8_t* list = m_nHuList[chair];
    for (int i = 1; i <= list[0] && i < HU_LIST_SIZE; ++i) {
        if (list[i] == tile) {
            return true;
        }
    }
    return false;
}
