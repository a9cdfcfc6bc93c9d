// Hand judgement of one chair: shapes, hand type, fan, ting lists, peng and gang tests.
// A question about a tile the chair does not hold inserts it, judges and deletes it again.
#include "base/WriteLog.h"
#include "rules/CGameLogical.h"
#include "rules/HandShapes.h"
#include "rules/SuitShapes.h"

// The code gives both list and rank: tile 13 goes to list 13 / 9 = 1 with rank 13 % 9 = 4. Codes
// from MAX_CARD_CODE up have no ting part and are simply inserted.
void CGameLogical::InsertToHand(uint8_t chair, uint8_t tile) {
    if (tile / 9 >= SUIT_LIST_COUNT) {
        WriteLog("InsertToHand: no list for tile %d", tile);
        return;
    }
    uint8_t* list = m_PlayerData[chair].suitList[tile / 9];
    if (tile >= MAX_CARD_CODE) {
        ListInsert(list, tile);
        return;
    }
    // A draw or a claim adds to the holding the ting list was built from: its shape is known.
    SuitTingPart& part = m_tingParts[chair][tile / 9];
    // Must be asked before the insert, because afterwards the list no longer equals the holding
    // the part knows.
    const bool followed = part.Holds(list);
    ListInsert(list, tile);
    if (followed) {
        part.NoteAdded(list, tile % 9);
    }
}

// The ting part is not told of a removal. ShapesOf compares part and list anew each time, so a
// part that no longer fits is passed over and the shape is looked up.
bool CGameLogical::DeleteFromHand(uint8_t chair, uint8_t tile) {
    if (tile / 9 >= SUIT_LIST_COUNT) {
        WriteLog("DeleteFromHand: no list for tile %d", tile);
        return false;
    }
    return ListDelete(m_PlayerData[chair].suitList[tile / 9], tile);
}

// Counts the suit lists only. A drawn tile that has not been inserted is left out, and a code
// outside the set gives 0.
int CGameLogical::CountInHand(uint8_t chair, uint8_t tile) const {
    return tile < MAX_CARD_CODE ? ListFind(m_PlayerData[chair].suitList[tile / 9], tile) : 0;
}

// Not const like the tests below, since it also writes the chair's m_nJiang.
bool CGameLogical::Judge32(uint8_t chair) {
    return handshapes::Standard(m_PlayerData[chair].suitList, &m_nJiang[chair]);
}

bool CGameLogical::IsShunInStandCards(uint8_t chair) const {
    return handshapes::HasSequenceMeld(m_StandCard[chair]);
}

bool CGameLogical::JudgePengPengHu(uint8_t chair) const {
    return handshapes::AllTriplets(m_PlayerData[chair].suitList, m_StandCard[chair]);
}

bool CGameLogical::JudgeQiQiaoDui(uint8_t chair) const {
    return handshapes::SevenPairs(m_PlayerData[chair].suitList, m_StandCard[chair]);
}

bool CGameLogical::JudgeYaoJiuHu(uint8_t chair) const {
    return handshapes::YaoJiu(m_PlayerData[chair].suitList, m_StandCard[chair]);
}

bool CGameLogical::Judge258(uint8_t chair) const {
    return handshapes::All258(m_PlayerData[chair].suitList, m_StandCard[chair]);
}

bool CGameLogical::JudgeQingYiSe(uint8_t chair) const {
    return handshapes::OneSuit(m_PlayerData[chair].suitList, m_StandCard[chair]);
}

// Counts runs of four equal tiles in a sorted list whose slot 0 holds the length. For 3 3 3 3 4
// the count is 5: at i = 1 slots 1 and 4 match, giving one gen, and i jumps to 5, past the limit.
// The bound keeps i + 3 inside the list, so fewer than four tiles give 0.
int CGameLogical::ListGenCount(const uint8_t* list) {
    const int count = list[0];
    int gens = 0;
    int i = 1;
    while (i < count - 2) {
        if (list[i + 3] == list[i]) {
            ++gens;
            i += 4;
        } else {
            ++i;
        }
    }
    return gens;
}

int CGameLogical::JudgeGen(uint8_t chair) const {
    return handshapes::Gens(m_PlayerData[chair].suitList);
}

bool CGameLogical::JudgeQueYimen(uint8_t chair) const {
    return handshapes::LacksASuit(m_PlayerData[chair].suitList, m_StandCard[chair]);
}

bool CGameLogical::JudgeHuaZhu(uint8_t chair) const {
    return handshapes::FlowerPig(m_PlayerData[chair].suitList, m_StandCard[chair],
                                 m_bDingQueRule != 0, m_DingQue[chair].suit);
}

namespace {

// A suit whose list is the one its ting part followed last, or that with the tile added
// since, takes the part's shape; any other is looked up from its list.
[[gnu::always_inline]] inline bool ShapesOf(const PLAYER_DATA& hand, const SuitTingPart parts[3],
                                            suitshapes::SuitShape shapes[3], uint8_t* listSuits) {
    // The shapes describe the three suits only. A tile in either of the extra lists makes the
    // caller fall back to judging by lists.
    if ((hand.suitList[3][0] | hand.suitList[4][0]) != 0) {
        return false;
    }
    // Unrolled, each walk knows its suit's codes and the three walks overlap.
#pragma GCC unroll 3
    for (int s = 0; s < 3; ++s) {
        const uint8_t* list = hand.suitList[s];
        // Cheapest source first: the shape already held, then the one noted by InsertToHand, and
        // only then a lookup, which can itself fail and send the caller to the lists.
        if (parts[s].Holds(list)) {
            shapes[s] = parts[s].Held();
        } else if (parts[s].HoldsAdded(list)) {
            shapes[s] = parts[s].Added();
        } else if (!suitshapes::ShapeOfSuitList(list, s, &shapes[s])) {
            return false;
        }
    }
    *listSuits = handshapes::SuitsHeld(shapes);
    return true;
}

}  // namespace

// The fallback for hands that cannot be put into shapes. It fills the same gen count and m_nJiang
// as the shape path, so later steps need not know which path ran.
uint8_t CGameLogical::JudgeHuTypeByLists(uint8_t chair) {
    return handshapes::HuTypeByLists(m_PlayerData[chair].suitList, m_StandCard[chair],
                                     &m_nGenCount[chair], &m_nJiang[chair]);
}

bool CGameLogical::OutlineMelds(uint8_t chair, MeldOutline* melds) const {
    return handshapes::OutlineOf(m_StandCard[chair], melds);
}

// The outputs are complete only when this returns true; on false some may be unwritten.
bool CGameLogical::ShapesOfHand(uint8_t chair, MeldOutline* melds, uint8_t* listSuits,
                                suitshapes::SuitShape shapes[3]) const {
    return handshapes::OutlineOf(m_StandCard[chair], melds) &&
           ShapesOf(m_PlayerData[chair], m_tingParts[chair], shapes, listSuits);
}

bool CGameLogical::IsHuaZhuOf(uint8_t chair, const MeldOutline& melds, uint8_t listSuits) const {
    return handshapes::HuaZhuOf(melds, listSuits, m_bDingQueRule != 0, m_DingQue[chair].suit);
}

uint8_t CGameLogical::HuTypeOfShapes(uint8_t chair, const MeldOutline& melds, uint8_t listSuits,
                                     const suitshapes::SuitShape shapes[3]) {
    return handshapes::TypeOf(shapes, melds, listSuits, &m_nGenCount[chair], &m_nJiang[chair]);
}

// Names the hand type only. It does not ask about hua zhu and leaves m_HuCurt alone, which is what
// sets it apart from JudgeHu.
uint8_t CGameLogical::JudgeHuType(uint8_t chair) {
    MeldOutline melds;
    uint8_t listSuits = 0;
    suitshapes::SuitShape shapes[3];
    if (!ShapesOfHand(chair, &melds, &listSuits, shapes)) {
        return JudgeHuTypeByLists(chair);
    }
    return HuTypeOfShapes(chair, melds, listSuits, shapes);
}

bool CGameLogical::AddHuMethod(uint8_t chair, uint8_t code) {
    HU_CURT& curt = m_HuCurt[chair];
    // A full list drops the new code and keeps the earlier ones, so the write cannot run past the
    // slots.
    if (curt.methodCount >= HU_METHOD_SLOTS) {
        WriteLog("hu method list full, code %d dropped", code);
        return false;
    }
    curt.nMethod[curt.methodCount++] = code;
    return true;
}

// A win is also written to m_HuCurt, where JudgeFan reads it. A caller that only wants to try a
// hand has to clear that record afterwards.
bool CGameLogical::JudgeHu(uint8_t chair) {
    MeldOutline melds;
    uint8_t listSuits = 0;
    suitshapes::SuitShape shapes[3];
    if (!handshapes::OutlineOf(m_StandCard[chair], &melds) ||
        !ShapesOf(m_PlayerData[chair], m_tingParts[chair], shapes, &listSuits)) {
        return JudgeHuByLists(chair);
    }
    // A hua zhu may not win whatever its shape, so it is turned away before the type is worked out
    // and the gen count is overwritten.
    if (handshapes::HuaZhuOf(melds, listSuits, m_bDingQueRule != 0, m_DingQue[chair].suit)) {
        return false;
    }
    const uint8_t type =
        handshapes::TypeOf(shapes, melds, listSuits, &m_nGenCount[chair], &m_nJiang[chair]);
    return type != 0 && RecordWin(chair, type);
}

bool CGameLogical::JudgeHuByLists(uint8_t chair) {
    // No separate test for "no type" is needed here, as RecordWin refuses codes outside its range.
    return !JudgeHuaZhu(chair) && RecordWin(chair, JudgeHuTypeByLists(chair));
}

bool CGameLogical::RecordWin(uint8_t chair, uint8_t type) {
    if (type < HU_PING || type > HU_QINGLONGQIDUI) {
        return false;
    }
    // Until the chair's first win is counted, each judged win refreshes these two figures; after
    // that they stay fixed. A chair whose first win had 1 gen and 0 gangs is written with 1 and 0
    // on later wins too, even if it has made a gang since.
    if (m_PlayerData[chair].huCount == 0) {
        m_nFirstGen[chair] = m_nGenCount[chair];
        m_nFirstGang[chair] = static_cast<uint8_t>(handshapes::GangMelds(m_StandCard[chair]));
    }
    handshapes::WriteWin(m_HuCurt[chair], type, TurnAddition(chair), m_nFirstGen[chair],
                         m_nFirstGang[chair]);
    return true;
}

// Works on the record left by the last judgement, so JudgeHu must have succeeded for this chair
// first.
int CGameLogical::JudgeFan(uint8_t chair) const {
    return handshapes::FanOf(m_HuCurt[chair], m_Config.m_nMaxFan);
}

// The hand is restored whether or not the tile wins, but a win stays recorded in m_HuCurt for the
// caller to use or clear.
bool CGameLogical::JudgeHuWith(uint8_t chair, uint8_t tile) {
    InsertToHand(chair, tile);
    const bool wins = JudgeHu(chair);
    DeleteFromHand(chair, tile);
    return wins;
}

// Tells whether the chair would still be waiting for a win once all its copies of the tile had
// gone into a gang. With 13 tiles in the lists and 3 copies removed, 10 remain, and a trial tile
// makes 11: three sets and a pair. The search stops at the first code that wins.
bool CGameLogical::CardFunKeInHu(uint8_t chair, uint8_t suit, uint8_t tile) {
    if (tile >= MAX_CARD_CODE || suit != tile / 9) {
        WriteLog("CardFunKeInHu error!");
        return false;
    }
    uint8_t* list = m_PlayerData[chair].suitList[suit];
    const int copies = ListFind(list, tile);
    for (int i = 0; i < copies; ++i) {
        ListDelete(list, tile);
    }
    bool ready = false;
    for (uint8_t code = 0; code < MAX_CARD_CODE && !ready; ++code) {
        // A gang uses up all four copies, so the hand cannot wait for this tile.
        if (code == tile) {
            continue;
        }
        ready = JudgeHuWith(chair, code);
        // Trial wins must not pass for real ones. This also wipes whatever the record held before
        // the call.
        m_HuCurt[chair].clear();
    }
    // Puts back exactly the number taken out, so callers walking this list find it unchanged.
    for (int i = 0; i < copies; ++i) {
        ListInsert(list, tile);
    }
    return ready;
}

bool CGameLogical::FindPeng(uint8_t chair) {
    const uint8_t tile = m_OutCard.card;
    if (tile >= MAX_CARD_CODE) {
        WriteLog("错误的牌类型，发生在FindPeng");
        return false;
    }
    // In this mode a chair plays on after winning, but it may no longer peng.
    if (m_Config.m_nGameMode == MODE_BLOOD_FLOW && m_PlayerData[chair].huCount > 0) {
        return false;
    }
    if (m_bDingQueRule && tile / 9 == m_DingQue[chair].suit) {
        return false;
    }
    const int copies = CountInHand(chair, tile);
    // A chair holding three may still peng with two of them, so it is offered this alongside the
    // gang.
    return copies == 2 || copies == 3;
}

bool CGameLogical::FindMingGangCome(uint8_t chair) {
    const uint8_t tile = m_OutCard.card;
    if (tile >= MAX_CARD_CODE) {
        WriteLog("错误的牌类型，发生在FindMingGangCome");
        return false;
    }
    if (m_bDingQueRule && tile / 9 == m_DingQue[chair].suit) {
        return false;
    }
    if (CountInHand(chair, tile) != 3) {
        return false;
    }
    // A chair that has already won may gang only if the hand stays ready without the three tiles.
    return m_PlayerData[chair].huCount == 0 || CardFunKeInHu(chair, tile / 9, tile);
}

// Looks through the lists alone, so a drawn tile counts only if it was inserted beforehand. Finds
// are appended to m_GangMine, which is not emptied here and takes at most five entries across this
// method and FindWanGang.
bool CGameLogical::FindAnGang(uint8_t chair) {
    bool found = false;
    for (int s = 0; s < SUIT_LIST_COUNT; ++s) {
        const uint8_t* list = m_PlayerData[chair].suitList[s];
        // ListFind of every tile at once; the tests below only take tiles out and put them back.
        uint8_t copies[MAX_CARD_CODE + 1] = {};  // the last counts codes outside the set
        for (int i = 1; i <= list[0] && i < LIST_SIZE; ++i) {
            ++copies[list[i] < MAX_CARD_CODE ? list[i] : MAX_CARD_CODE];
        }
        int i = 1;
        while (i <= list[0]) {
            const uint8_t tile = list[i];
            if (tile >= MAX_CARD_CODE || copies[tile] != 4) {
                ++i;
                continue;
            }
            const bool voidSuit = m_bDingQueRule && s == m_DingQue[chair].suit;
            // The readiness test takes the four tiles out of this very list and puts them back, so
            // i still points at the same run afterwards.
            if (!voidSuit && (m_PlayerData[chair].huCount == 0 || CardFunKeInHu(chair, s, tile)) &&
                m_GangMine.count < 5) {
                m_GangMine.card[m_GangMine.count] = tile;
                m_GangMine.cmd[m_GangMine.count] = CMD_AN_GANG;
                ++m_GangMine.count;
                found = true;
            }
            // Equal tiles lie side by side, so this steps over the whole run. In 2 2 2 2 7 the
            // walk goes from slot 1 to slot 5, and the tile is offered once.
            i += 4;
        }
    }
    return found;
}

bool CGameLogical::FindWanGang(uint8_t chair) {
    bool found = false;
    const STAND_CARD& melds = m_StandCard[chair];
    for (int m = 0; m < melds.meldCount && m < MAX_MELDS; ++m) {
        // Only a triplet meld can grow into a gang by adding the fourth tile.
        if (melds.meldKind[m] != MELD_KE) {
            continue;
        }
        const uint8_t tile = melds.meldCard[m];
        if (tile >= MAX_CARD_CODE) {
            WriteLog("错误的牌类型，发生在FindMingGangCome");
            return false;
        }
        if (CountInHand(chair, tile) > 0 && m_GangMine.count < 5) {
            m_GangMine.card[m_GangMine.count] = tile;
            m_GangMine.cmd[m_GangMine.count] = CMD_WAN_GANG;
            ++m_GangMine.count;
            found = true;
        }
    }
    return found;
}

// Gives the highest fan the chair could win with on one more tile, or 0 when it waits for nothing.
// Without a drawn tile the hand is judged as it stands; with one, each different discard is tried
// first. The suit lists are back to their old content at the end.
int CGameLogical::JudgeDajiao(uint8_t chair) {
    PLAYER_DATA& hand = m_PlayerData[chair];
    int best = 0;
    // Best fan over the current ting list; clearAfterEach follows the two callers' rules.
    auto bestOfTingList = [&](bool clearAfterEach) {
        const uint8_t* list = m_nHuList[chair];
        for (int i = 1; i <= list[0]; ++i) {
            InsertToHand(chair, list[i]);
            if (JudgeHu(chair)) {
                const int fan = JudgeFan(chair);
                // Must follow JudgeHu directly, since the fan is read from the record that call
                // has just written.
                best = fan > best ? fan : best;
            }
            if (clearAfterEach) {
                m_HuCurt[chair].clear();
            }
            DeleteFromHand(chair, list[i]);
        }
    };
    if (hand.drawnCard == INVALID_BYTE) {
        SetHuList(chair);
        bestOfTingList(true);
        return best;
    }
    if (hand.drawnCard >= MAX_CARD_CODE) {
        WriteLog("错误的牌类型，发生在JudgeDajiao1");
        return 0;
    }
    // The drawn tile joins the lists so that it can be kept or thrown like the others. The
    // drawnCard field itself stays set, which lets the end of the method take the same tile out
    // again.
    InsertToHand(chair, hand.drawnCard);
    for (int s = 0; s < 3; ++s) {
        uint8_t* list = hand.suitList[s];
        for (int i = 1; i <= list[0]; ++i) {
            // Throwing either of two equal tiles leaves the same hand. For 4 4 5 only slots 1 and
            // 3 are tried.
            if (i > 1 && list[i] == list[i - 1]) {
                continue;
            }
            const uint8_t tile = list[i];
            ListDelete(list, tile);
            // The ting list belongs to the hand after this discard, so it is rebuilt after the
            // removal and before the trial wins.
            SetHuList(chair);
            bestOfTingList(false);
            // The tile returns to its sorted place, so the loop's index and the duplicate test
            // stay valid.
            ListInsert(list, tile);
        }
    }
    DeleteFromHand(chair, hand.drawnCard);
    return best;
}

// Counts copies in the undealt wall, from m_nCountAllot on, and in the other chairs' suit lists.
// The chair's own tiles, melds and discards are left out: with one copy in the wall, one in
// another hand and two thrown, the answer is 2. It looks into hidden hands, so the number is more
// than the chair itself could know.
uint8_t CGameLogical::FindNotOutCardCount(uint8_t chair, uint8_t tile) const {
    int copies = 0;
    for (int i = m_nCountAllot; i < ALL_CARD_COUNT; ++i) {
        copies += m_nCardBuf[i] == tile;
    }
    for (uint8_t other = 0; other < GAME_PLAYER; ++other) {
        if (other != chair) {
            copies += CountInHand(other, tile);
        }
    }
    return static_cast<uint8_t>(copies);
}
