// The steps of play: draws, discards, claim windows, pengs, gangs and wins.
#include "base/WriteLog.h"
#include "rules/CGameLogical.h"

namespace {

// Four copies of one tile in one list: the engine keeps its lists sorted, so they stand side by
// side. Without them FindAnGang has nothing to find.
bool HoldsFourOfAKind(const PLAYER_DATA& hand) {
    for (const uint8_t* list : hand.suitList) {
        // Slot 0 is the count, so with five tiles i takes 1 and 2. The second bound keeps the read
        // inside the array.
        for (int i = 1; i + 3 <= list[0] && i + 3 < LIST_SIZE; ++i) {
            if (list[i] == list[i + 3]) {
                return true;
            }
        }
    }
    return false;
}

// Whether a meld of three copies of the tile stands: drawing the fourth offers a wan gang.
bool HasTripletOf(const STAND_CARD& melds, uint8_t tile) {
    for (int m = 0; m < melds.meldCount && m < MAX_MELDS; ++m) {
        // A triplet already raised to MELD_WANGANG no longer matches.
        if (melds.meldKind[m] == MELD_KE && melds.meldCard[m] == tile) {
            return true;
        }
    }
    return false;
}

}  // namespace

// The last step comes back to the starting chair, so that chair itself is the answer when it alone
// is still in play. Callers compare the result with their own chair for this reason. INVALID_BYTE
// means that everyone has left.
uint8_t CGameLogical::NextChairInPlay(uint8_t chair) const {
    uint8_t next = chair;
    for (int step = 0; step < GAME_PLAYER; ++step) {
        next = AntiClock(next);
        if (!IsLeft(next)) {
            return next;
        }
    }
    return INVALID_BYTE;
}

void CGameLogical::AddTableCard(uint8_t chair, uint8_t tile) {
    if (m_nTableCount[chair] >= TABLE_PILE_SIZE) {
        WriteLog("table pile of chair %d full", chair);
        return;
    }
    m_nTableCards[chair][m_nTableCount[chair]++] = tile;
    // The copy count is indexed by tile, so an invalid tile may lie in the pile but must not be
    // counted.
    if (tile < MAX_CARD_CODE) {
        ++m_nPileCopies[tile];
    }
}

// A discard waits in m_OutCard while it can still be claimed and reaches its owner's pile with a
// later action. A peng or gang empties m_OutCard first, so a claimed tile never gets there.
// Calling this twice is harmless, as the second call finds nothing pending.
void CGameLogical::FlushPendingDiscard() {
    if (m_OutCard.card != INVALID_BYTE && m_OutCard.chair < GAME_PLAYER) {
        AddTableCard(m_OutCard.chair, m_OutCard.card);
    }
    m_OutCard = {INVALID_BYTE, INVALID_BYTE};
}

// Returns the index of the meld, or -1, which callers must test before using it.
int CGameLogical::FindMeld(uint8_t chair, uint8_t kind, uint8_t tile) const {
    const STAND_CARD& melds = m_StandCard[chair];
    for (int m = 0; m < melds.meldCount && m < MAX_MELDS; ++m) {
        if (melds.meldKind[m] == kind && melds.meldTaken[m] == tile) {
            return m;
        }
    }
    return -1;
}

// `from` is the chair that gave the tile, or the owner for an an gang. A full list drops the meld
// and only logs it.
void CGameLogical::AddMeld(uint8_t chair, uint8_t kind, uint8_t from, uint8_t tile) {
    STAND_CARD& melds = m_StandCard[chair];
    if (melds.meldCount >= MAX_MELDS) {
        WriteLog("meld list of chair %d full", chair);
        return;
    }
    melds.meldKind[melds.meldCount] = kind;
    melds.meldFrom[melds.meldCount] = from;
    melds.meldTaken[melds.meldCount] = tile;
    melds.meldCard[melds.meldCount] = tile;
    ++melds.meldCount;
}

// Draws for one chair and raises its options. The drawn tile ends up in drawnCard, not in the suit
// lists. False means an invalid tile; an empty wall ends the round and still returns true, so
// callers look at m_nEndReason.
bool CGameLogical::DealCard(uint8_t chair) {
    WriteLog("DealCard chair %d", m_nCurrentChair);
    m_bFirstTurn = 0;
    if (m_nDrawCount[chair] < 2) {
        ++m_nDrawCount[chair];
    }
    // Hands that have left keep their state and the winning tile in drawnCard.
    for (PLAYER_DATA& hand : m_PlayerData) {
        if (hand.state != PS_LEFT) {
            hand.claimFlag = 1;
            hand.state = PS_IDLE;
            hand.drawnCard = INVALID_BYTE;
        }
    }
    // Has to come before the wall is read, since m_nCountAllot is the index of the next tile.
    if (m_nCountAllot >= ALL_CARD_COUNT) {
        WriteLog("Not Cards, m_nCountAllot: %d", m_nCountAllot);
        EndRound(END_NO_CARD);
        return true;
    }
    const uint8_t tile = m_nCardBuf[m_nCountAllot++];
    WriteLog("发了第%d张牌", m_nCountAllot);
    WriteLog("DealCard card = %s", GetCard(tile));
    if (tile >= MAX_CARD_CODE) {
        WriteLog("error card type，in DealCard");
        return false;
    }
    PLAYER_DATA& hand = m_PlayerData[chair];
    hand.drawnCard = tile;
    hand.state = PS_DISCARD;

    // The tests below see the drawn tile in the hand. Most draws make no four of a kind, meet
    // no triplet and win nothing: then every test answers the same without it, and the hand
    // is spared an insertion and a deletion. (A full list takes the tile as before.)
    const bool fourOfAKind = HoldsFourOfAKind(hand) || CountInHand(chair, tile) == 3;
    // Relies on the list of winning tiles matching the hand, which is why it is rebuilt after a
    // discard and after a gang.
    const bool mayWin = IsInHuList(chair, tile);
    const bool joins = fourOfAKind || mayWin || HasTripletOf(m_StandCard[chair], tile) ||
                       hand.suitList[tile / 9][0] >= LIST_MAX_TILES;
    // Until the matching deletion below, the hand holds one tile more than handCount says. Both
    // steps hang on the same flag, so the tile is removed exactly when it was added.
    if (joins) {
        InsertToHand(chair, tile);
    }
    m_GangMine.clear();
    if (fourOfAKind && FindAnGang(chair)) {
        WriteLog("DealCard FindAnGang");
        hand.state = PS_CHOOSING;
        // On a chair's own draw the OPT_PENG slot offers the an gang; in OpenClaims the same slot
        // offers a peng.
        m_nChooseBuf[chair][OPT_PENG] = 1;
    }
    if (FindWanGang(chair)) {
        WriteLog("DealCard FindWanGang");
        hand.state = PS_CHOOSING;
        m_nChooseBuf[chair][OPT_GANG] = 1;
    }
    if (mayWin) {
        if (JudgeHu(chair)) {
            WriteLog("DealCard hu");
            if (JudgeFan(chair) >= m_nMinFan) {
                m_nChooseBuf[chair][OPT_HU] = 1;
                hand.state = PS_CHOOSING;
            }
        }
        // The judgement only decided whether to offer the win. HandleHuZiMo judges again when the
        // chair accepts, so no trace may stay in the record.
        m_HuCurt[chair].clear();
    }
    if (joins) {
        DeleteFromHand(chair, tile);
    }
    return true;
}

// Tries a win on another chair's tile and leaves the hand as it was. The extra type goes in before
// JudgeFan, so it can lift a hand over the minimum fan.
void CGameLogical::TestHuOnTile(uint8_t chair, uint8_t tile, uint8_t extraCode) {
    InsertToHand(chair, tile);
    if (JudgeHu(chair)) {
        if (extraCode != INVALID_BYTE) {
            AddHuMethod(chair, extraCode);
        }
        if (JudgeFan(chair) >= m_nMinFan) {
            m_nChooseBuf[chair][OPT_HU] = 1;
            m_PlayerData[chair].state = PS_CHOOSING;
        }
    }
    m_HuCurt[chair].clear();
    DeleteFromHand(chair, tile);
}

void CGameLogical::HandleOutCard(uint8_t chair, uint8_t position) {
    m_nBestClaimChair = INVALID_BYTE;
    m_nLastCmd = 0;
    // The earlier discard must reach its pile before m_OutCard is overwritten.
    FlushPendingDiscard();
    ClearQiangGang();
    // A discard ends the chance to win on the tile drawn after a gang.
    m_bGangKai = 0;
    m_OutCard.chair = chair;

    PLAYER_DATA& hand = m_PlayerData[chair];
    if (position == DRAWN_CARD_POS) {
        m_OutCard.card = hand.drawnCard;
        hand.drawnCard = INVALID_BYTE;
    } else {
        // Positions are aligned to the right end of a full hand. With handCount three below
        // HAND_CARD_COUNT, position 3 gives index 0, the first tile of the first suit that is not
        // empty. Each suit passed takes its count off the index.
        int index = position - (HAND_CARD_COUNT - hand.handCount);
        for (auto& list : hand.suitList) {
            if (index < list[0]) {
                m_OutCard.card = list[index + 1];
                ListDelete(list, m_OutCard.card);
                break;
            }
            index -= list[0];
        }
        // The drawn tile fills the gap left by the discard, so handCount stays the same.
        InsertToHand(chair, hand.drawnCard);
        hand.drawnCard = INVALID_BYTE;
    }
    const uint8_t tile = m_OutCard.card;
    WriteLog("HandleOutCard player %d card %s", chair, GetCard(tile));
    PrintfPlayerCard(chair);
    // The hand is settled only now, after the swap, so the winning tiles are worked out here.
    SetHuList(chair);
    hand.claimFlag = 1;
    if (hand.state == PS_CHOOSING) {
        hand.state = PS_IDLE;
    }

    // With a claim open the turn stops here, and HandleChooseResult carries on once the chairs
    // have answered.
    if (OpenClaims(chair, tile)) {
        WriteLog("find Choosing！");
        m_sysPhase = PhaseChoosing;
        return;
    }
    const uint8_t next = NextChairInPlay(chair);
    if (next == INVALID_BYTE || next == chair) {
        WriteLog("find unHu player error, chair:%d", chair);
        return;
    }
    m_sysPhase = PhaseThinkingOutCard;
    m_nCurrentChair = next;
    // Comes after OpenClaims, which still needs the last gang to recognise a win on the discard
    // that follows it. When claims are open the gang is kept for scoring.
    ClearLastGang();
    if (!DealCard(next)) {
        WriteLog("DealCard return false in HandleOutCard()");
    }
    if (m_nEndReason == END_NO_CARD) {
        WriteLog("end reason no card");
    }
}

// Asks the other chairs in turn order. A chair that can do nothing is left with claimFlag 0, and
// one with an option gets 1. The result says whether play has to wait.
bool CGameLogical::OpenClaims(uint8_t chair, uint8_t tile) {
    bool anyOption = false;
    uint8_t other = chair;
    for (int step = 1; step < GAME_PLAYER; ++step) {
        other = AntiClock(other);
        PLAYER_DATA& claimer = m_PlayerData[other];
        if (claimer.state == PS_LEFT) {
            continue;
        }
        claimer.claimFlag = 0;
        // Both claims need two copies in hand; most discards find fewer.
        const bool holdsTwo = CountInHand(other, tile) >= 2;
        if (holdsTwo && FindPeng(other)) {
            WriteLog("player %d FindPeng", other);
            claimer.claimFlag = 1;
            m_nChooseBuf[other][OPT_PENG] = 1;
            claimer.state = PS_CHOOSING;
        }
        if (holdsTwo && FindMingGangCome(other)) {
            WriteLog("player %d FindMingGangCome", other);
            claimer.claimFlag = 1;
            m_nChooseBuf[other][OPT_GANG] = 1;
            claimer.state = PS_CHOOSING;
        }
        if (IsInHuList(other, tile)) {
            TestHuOnTile(other, tile, m_bLastGang ? uint8_t{HU_ADD_GANGPAO} : INVALID_BYTE);
            claimer.claimFlag = claimer.claimFlag || m_nChooseBuf[other][OPT_HU];
            WriteLog("player %d Find hu", other);
        }
        anyOption = anyOption || m_nChooseBuf[other][OPT_PENG] || m_nChooseBuf[other][OPT_GANG] ||
                    m_nChooseBuf[other][OPT_HU];
    }
    return anyOption;
}

// INVALID_BYTE arrives when NextChairInPlay found nobody; phase and current chair then stay as
// they are.
void CGameLogical::DrawAfterWin(uint8_t nextDrawer) {
    // In blood fight the chair to play never draws again after a win of another chair.
    if (nextDrawer == INVALID_BYTE ||
        (m_Config.m_nGameMode == MODE_BLOOD_FIGHT && nextDrawer == m_nCurrentChair)) {
        WriteLog("find unHu player error, chair:%d", nextDrawer);
        return;
    }
    m_sysPhase = PhaseThinkingOutCard;
    m_nCurrentChair = nextDrawer;
    // The win was the last action, not the gang before it: the next discard is no 杠炮.
    ClearLastGang();
    DealCard(nextDrawer);
}

// Settles the answers to a discard or to a gang that can be robbed. Wins come first; only if none
// is paid does the robbed gang go on or a peng or gang take place. The hu claimers must already
// stand in m_nHuClaimChair, and the best other claim in m_nBestClaimChair with its command in
// m_nLastCmd.
void CGameLogical::HandleChooseResult() {
    for (PLAYER_DATA& hand : m_PlayerData) {
        hand.claimFlag = 1;
    }
    const bool robbing = m_bQiangGang != 0;
    // A robbed tile never became a discard, so tile and payer come from the gang record.
    const uint8_t tile = robbing ? m_nQiangGangCard : m_OutCard.card;
    const uint8_t payer = robbing ? m_nQiangGangChair : m_OutCard.chair;
    if (tile >= MAX_CARD_CODE || payer >= GAME_PLAYER) {
        WriteLog(robbing ? "错误的牌类型，发生在HandleChooseResult 抢杠"
                         : "错误的牌类型，发生在HandleChooseResult 不是抢杠");
        return;
    }
    uint8_t highestWinner = 0;
    if (ScoreHuClaims(tile, payer, robbing, &highestWinner) > 0) {
        FinishHuClaims(tile, payer, robbing, highestWinner);
    } else if (robbing) {
        ResumeRobbedGang(payer);
    } else {
        CarryOutClaim();
    }
    if (m_nEndReason == END_NO_CARD) {
        WriteLog("end reason no card");
    }
}

// Every claimer is scored, so one tile can pay several winners. Returns how many were paid and
// reports the highest chair number among them.
int CGameLogical::ScoreHuClaims(uint8_t tile, uint8_t payer, bool robbing, uint8_t* highestWinner) {
    int scored = 0;
    for (int i = 0; i < m_nHuClaimCount; ++i) {
        const uint8_t chair = m_nHuClaimChair[i];
        if (!ScoreHuClaim(chair, tile, payer, robbing)) {
            continue;
        }
        ++scored;
        *highestWinner = chair > *highestWinner ? chair : *highestWinner;
        PLAYER_DATA& hand = m_PlayerData[chair];
        if (m_Config.m_nGameMode != MODE_SINGLE_WIN) {
            ++hand.huCount;
        }
        NoteShownWin(chair, tile);
        if (m_Config.m_nGameMode == MODE_BLOOD_FIGHT) {
            // Set after this chair's scoring. In a robbed gang a second winner is then charged for
            // one chair fewer, because ScoreZiMo skips chairs that have left.
            m_bLeft[chair] = 1;
            hand.state = PS_LEFT;
            ++m_nWinnerCount;
        }
        hand.drawnCard = tile;
    }
    return scored;
}

// Judges the hand afresh, because the earlier test cleared its record. A claim that fails the
// judgement or the minimum fan is handled as a false win.
bool CGameLogical::ScoreHuClaim(uint8_t chair, uint8_t tile, uint8_t payer, bool robbing) {
    HU_CURT& curt = m_HuCurt[chair];
    const bool wins = JudgeHuWith(chair, tile);
    curt.huCard = tile;
    bool paid = false;
    if (wins) {
        if (robbing) {
            m_bGangKai = 0;
            AddHuMethod(chair, HU_ADD_QIANGGANG);
            // Scored as self-drawn so that ScoreZiMo runs, where the robbed ganger pays for all.
            curt.method = HM_ZIMO;
            WriteLog("player %d QIANGGANG hu", chair);
        } else {
            curt.method = HM_DIANPAO;
            m_nPaoChair = payer;
        }
        WriteLog("%d winners，curent %d winner， loser %d ", m_nHuClaimCount, chair, payer);
        paid = ScoreOneHuCal(chair, payer) != 0;
    }
    if (!paid) {
        WriteLog(robbing ? "有人诈胡 at HandleChooseResult1" : "有人诈胡 at HandleChooseResult2");
        HandleZhaHu(chair);
        curt.clear();
    }
    return paid;
}

void CGameLogical::FinishHuClaims(uint8_t tile, uint8_t payer, bool robbing,
                                  uint8_t highestWinner) {
    m_nLastCmd = CMD_HU;
    if (robbing) {
        m_OutCard = {payer, tile};
        const int robbed = FindMeld(payer, MELD_WANGANG, tile);
        if (robbed >= 0) {
            // The fourth tile went to the winner, so the meld is a triplet again.
            m_StandCard[payer].meldKind[robbed] = MELD_KE;
        }
        // The robbed gang is settled; a later self-drawn win must not be charged to it.
        ClearQiangGang();
    }
    // Three winners leave a single chair of four, and blood fight ends there.
    if (m_Config.m_nGameMode == MODE_SINGLE_WIN ||
        (m_Config.m_nGameMode == MODE_BLOOD_FIGHT && m_nWinnerCount > 2)) {
        EndRound(END_WINS);
        return;
    }
    const bool bloodFlow = m_Config.m_nGameMode == MODE_BLOOD_FLOW;
    // If chairs 1 and 3 win in blood flow, the search starts from chair 3; in blood fight it
    // starts from the payer.
    const uint8_t next = NextChairInPlay(bloodFlow ? highestWinner : payer);
    // In blood flow the won tile stays pending and reaches the payer's pile with the next
    // discard; otherwise it is the winner's.
    if (!bloodFlow) {
        m_OutCard = {INVALID_BYTE, INVALID_BYTE};
    }
    DrawAfterWin(next);
}

// No robber was paid, so the ganger now gets the draw that HandleChooseMingGangM held back.
void CGameLogical::ResumeRobbedGang(uint8_t ganger) {
    ClearQiangGang();
    DrawAfterGang(ganger, CMD_WAN_GANG);
}

bool CGameLogical::DrawAfterGang(uint8_t ganger, uint8_t command) {
    // Phase and chair are set before the draw: DealCard may end the round, and its PhaseSetOver
    // must not be overwritten.
    m_sysPhase = PhaseThinkingOutCard;
    m_nCurrentChair = ganger;
    // The gang changed the hand.
    InitHuList(ganger);
    if (!DealCard(ganger)) {
        return false;
    }
    m_nBestClaimChair = ganger;
    m_nLastCmd = command;
    return true;
}

void CGameLogical::CarryOutClaim() {
    m_bFirstTurn = 0;
    // Done before the claim is carried out, since HandleChooseMingGangC records a new last gang
    // that has to stay.
    if (m_bLastGang) {
        ClearLastGang();
    }
    if (m_nLastCmd == CMD_PENG || m_nLastCmd == CMD_ZHI_GANG) {
        if (m_nLastCmd == CMD_PENG) {
            HandleChoosePeng(m_nBestClaimChair);
        } else {
            HandleChooseMingGangC(m_nBestClaimChair);
        }
        // Follows the call because a gang draws a tile and counts it.
        std::memset(m_nDrawCount, INVALID_BYTE, sizeof m_nDrawCount);
        return;
    }
    // Nobody took the discard; it stays in m_OutCard until a later action moves it to the pile.
    const uint8_t next = NextChairInPlay(m_nCurrentChair);
    if (next != INVALID_BYTE && next != m_nCurrentChair) {
        m_sysPhase = PhaseThinkingOutCard;
        m_nCurrentChair = next;
        DealCard(next);
    }
}

// Turns the pending discard and two tiles of the hand into a triplet, then makes the chair discard
// without a draw.
void CGameLogical::HandleChoosePeng(uint8_t chair) {
    const uint8_t tile = m_OutCard.card;
    WriteLog("HandleChoosePeng player %d, card %s", chair, GetCard(tile));
    PrintfPlayerCard(chair);
    if (tile >= MAX_CARD_CODE || chair >= GAME_PLAYER) {
        WriteLog("错误的牌类型，发生在HandleChoosePeng");
        return;
    }
    PLAYER_DATA& hand = m_PlayerData[chair];
    DeleteFromHand(chair, tile);
    DeleteFromHand(chair, tile);
    AddMeld(chair, MELD_KE, m_OutCard.chair, tile);
    bool moved = false;
    // The turn has no drawn tile, so the last tile of the last suit that is not empty plays that
    // part and the hand looks as it does after a draw.
    for (int s = SUIT_LIST_COUNT - 1; s >= 0 && !moved; --s) {
        uint8_t* list = hand.suitList[s];
        if (list[0] > 0) {
            hand.drawnCard = list[list[0]];
            ListDelete(list, hand.drawnCard);
            moved = true;
        }
    }
    if (!moved) {
        WriteLog("竟然没有牌, 发生在HandleChooseEat");
    }
    // From 13 tiles, two went into the meld and one into drawnCard, which leaves 10 in the lists.
    hand.handCount = static_cast<uint8_t>(hand.handCount - 3);
    m_OutCard = {INVALID_BYTE, INVALID_BYTE};
    for (PLAYER_DATA& each : m_PlayerData) {
        if (each.state != PS_LEFT) {
            each.state = PS_IDLE;
        }
    }
    m_sysPhase = PhaseThinkingOutCard;
    m_nCurrentChair = chair;
    // Must follow the loop, which has just set this hand to PS_IDLE as well.
    hand.state = PS_DISCARD;
}

// Pays the gang at once and remembers it for two later wins: m_bGangKai for one on the ganger's
// next draw, m_bLastGang for one on the discard after it.
void CGameLogical::PayAndNoteGang(uint8_t chair, uint8_t kind, uint8_t discarder, uint8_t lastCard,
                                  uint8_t lastChair) {
    m_bGangKai = 1;
    const int32_t money = PayGangMoney(chair, kind, discarder);
    m_bLastGang = 1;
    m_nLastGangCard = lastCard;
    m_nLastGangPrevChair = lastChair;
    m_nLastGangKind = kind;
    m_nLastGangMoney = static_cast<uint8_t>(money);
}

void CGameLogical::HandleChooseMingGangC(uint8_t chair) {
    const uint8_t tile = m_OutCard.card;
    WriteLog("HandleChooseMingGangC player %d, card %s", chair, GetCard(tile));
    if (tile >= MAX_CARD_CODE || chair >= GAME_PLAYER) {
        WriteLog("错误的牌类型，发生在HandleChooseMingGangC");
        return;
    }
    // Copied because m_OutCard is emptied before the payment, which needs to know who pays.
    const uint8_t discarder = m_OutCard.chair;
    for (int i = 0; i < 3; ++i) {
        DeleteFromHand(chair, tile);
    }
    AddMeld(chair, MELD_MINGGANG, discarder, tile);
    PLAYER_DATA& hand = m_PlayerData[chair];
    hand.handCount = static_cast<uint8_t>(hand.handCount - 3);
    m_OutCard = {INVALID_BYTE, INVALID_BYTE};
    // Paid before the draw: an empty wall makes DealCard end the round, and the settlement reads
    // the gang money.
    PayAndNoteGang(chair, MELD_MINGGANG, discarder, INVALID_BYTE, INVALID_BYTE);
    m_sysPhase = PhaseThinkingOutCard;
    m_nCurrentChair = chair;
    DealCard(chair);
}

void CGameLogical::HandleChooseAnGang(uint8_t chair, uint8_t tile) {
    WriteLog("HandleChooseAnGang player %d, card %s", chair, GetCard(tile));
    PLAYER_DATA& hand = m_PlayerData[chair];
    if (hand.drawnCard >= MAX_CARD_CODE) {
        WriteLog("错误的牌类型，发生在HandleChooseAnGang1");
        return;
    }
    // The drawn tile may be the fourth copy or an unrelated one that stays. Adding it first covers
    // both: 13 tiles become 14, and 10 remain after the four deletions.
    InsertToHand(chair, hand.drawnCard);
    hand.drawnCard = INVALID_BYTE;
    for (int i = 0; i < 4; ++i) {
        DeleteFromHand(chair, tile);
    }
    hand.handCount = static_cast<uint8_t>(hand.handCount - 3);
    AddMeld(chair, MELD_ANGANG, chair, tile);
    PayAndNoteGang(chair, MELD_ANGANG, INVALID_BYTE, m_OutCard.card, m_OutCard.chair);
    if (DrawAfterGang(chair, CMD_AN_GANG)) {
        // Comes after PayAndNoteGang, which was given the card and chair of the pending discard.
        FlushPendingDiscard();
    }
}

// Adds the fourth tile to a standing triplet. The gang is paid right away, before anyone can rob
// it; if it is robbed, HandOverRobbedGang moves the money on.
void CGameLogical::HandleChooseMingGangM(uint8_t chair, uint8_t tile) {
    WriteLog("HandleChooseMingGangM player %d, card %s", chair, GetCard(tile));
    m_bQiangGang = 1;
    m_nQiangGangCard = tile;
    m_nQiangGangChair = chair;
    PayAndNoteGang(chair, MELD_WANGANG, INVALID_BYTE, m_OutCard.card, m_OutCard.chair);

    PLAYER_DATA& hand = m_PlayerData[chair];
    // The fourth copy may have been in the hand for some turns. It then leaves the hand and the
    // drawn tile takes its place, so handCount is unchanged either way.
    if (tile != hand.drawnCard) {
        DeleteFromHand(chair, tile);
        if (hand.drawnCard >= MAX_CARD_CODE) {
            WriteLog("错误的牌类型，发生在HandleChooseMingGangM2");
        } else {
            InsertToHand(chair, hand.drawnCard);
        }
    }
    hand.drawnCard = INVALID_BYTE;
    const int peng = FindMeld(chair, MELD_KE, tile);
    if (peng >= 0) {
        m_StandCard[chair].meldKind[peng] = MELD_WANGANG;
    }
    FlushPendingDiscard();

    bool anyRobber = false;
    uint8_t other = chair;
    for (int step = 1; step < GAME_PLAYER; ++step) {
        other = AntiClock(other);
        // This tile can only be taken for a win, so no peng or gang is looked for.
        if (IsLeft(other) || !IsInHuList(other, tile)) {
            continue;
        }
        TestHuOnTile(other, tile, HU_ADD_QIANGGANG);
        WriteLog("player %d qianggang hu", other);
        anyRobber = anyRobber || m_nChooseBuf[other][OPT_HU];
    }
    // The ganger's next draw waits for HandleChooseResult.
    if (anyRobber) {
        m_sysPhase = PhaseChoosing;
        return;
    }
    DrawAfterGang(chair, CMD_WAN_GANG);
}

void CGameLogical::HandleHuZiMo(uint8_t chair) {
    PLAYER_DATA& hand = m_PlayerData[chair];
    const uint8_t tile = hand.drawnCard;
    if (tile >= MAX_CARD_CODE) {
        WriteLog("error card type，in HandleHuZiMo");
        return;
    }
    WriteLog("play = %d  card = %s, Zimo", chair, GetCard(tile));
    PrintfPlayerCard(chair);
    HU_CURT& curt = m_HuCurt[chair];
    if (!JudgeHuWith(chair, tile)) {
        // Nothing must be scored from an earlier win still standing in the record.
        curt.clear();
    }
    curt.huCard = tile;
    curt.method = HM_ZIMO;
    // Must come before ScoreOneHuCal, which counts the fan from the recorded types.
    if (m_bGangKai) {
        m_bGangKai = 0;
        AddHuMethod(chair, HU_ADD_GANGKAI);
        WriteLog("GANGKAI");
    }
    // INVALID_BYTE because a self-drawn win has no single discarder. When the win is refused the
    // chair keeps its turn and has to discard.
    if (ScoreOneHuCal(chair, INVALID_BYTE) == 0) {
        HandleZhaHu(chair);
        curt.clear();
        m_sysPhase = PhaseThinkingOutCard;
        m_nCurrentChair = chair;
        hand.state = PS_DISCARD;
        return;
    }
    m_nBestClaimChair = m_nCurrentChair;
    m_nLastCmd = CMD_HU;
    const int mode = m_Config.m_nGameMode;
    if (mode == MODE_BLOOD_FIGHT) {
        m_bLeft[chair] = 1;
        hand.state = PS_LEFT;
        ++m_nWinnerCount;
    } else if (mode == MODE_BLOOD_FLOW) {
        // The chair plays on in this mode, so the winning tile goes to its own pile.
        AddTableCard(chair, tile);
    }
    if (mode != MODE_SINGLE_WIN) {
        m_nLastZiMoChair = chair;
        ++hand.huCount;
        NoteShownWin(chair, tile);
        // m_nWinnerCount rises only in blood fight. In blood flow it stays 0, so a self-drawn win
        // there always passes the turn on.
        if (m_nWinnerCount <= 2) {
            DrawAfterWin(NextChairInPlay(chair));
            return;
        }
    }
    EndRound(END_WINS);
}

// Keeps the first winning tile; later wins of the same chair do not replace it.
void CGameLogical::NoteShownWin(uint8_t chair, uint8_t tile) {
    if (m_nShownHuCard[chair] == INVALID_BYTE) {
        m_nShownHuCard[chair] = tile;
    }
}

// Takes the penalty from the win tally, not from the coins, and withdraws the option.
void CGameLogical::HandleZhaHu(uint8_t chair) {
    m_nHuWin[chair] = SaturatingAdd(m_nHuWin[chair], -96);
    m_nChooseBuf[chair][OPT_HU] = 0;
}

// The reason must be stored first, as HandleSetOver picks the settlement by it.
void CGameLogical::EndRound(END_REASON reason) {
    m_nEndReason = reason;
    HandleSetOver();
}

void CGameLogical::HandleSetOver() {
    // A second pass would settle again and add the gang lines twice.
    if (m_sysPhase == PhaseSetOver) {
        WriteLog("HandleSetOver: the round is already over");
        return;
    }
    m_sysPhase = PhaseSetOver;
    int winners = 0;
    for (const PLAYER_DATA& hand : m_PlayerData) {
        winners += hand.huCount > 0;
    }
    // An empty wall with two or more winning chairs is settled like a round ended by wins; with
    // one or none it goes to CalcNoCardScore.
    if (m_nEndReason == END_WINS || winners > 1) {
        CalcHuScore();
    } else if (m_nEndReason == END_NO_CARD) {
        CalcNoCardScore();
    } else {
        CalcFleeScore();
    }
    // Each chair gets a line with its net gang money, even if it is zero. No coins move here,
    // since they changed hands during play.
    for (uint8_t chair = 0; chair < GAME_PLAYER; ++chair) {
        AddHuFunList(chair, chair, m_nGangMoney[chair][chair], 0, HU_SETTLE_GANG);
    }
    m_nBanker = m_nPaoChair;
}
