// Construction, the reset at the start of a round, and the settlement-line list.
#include "base/WriteLog.h"
#include "rules/CGameLogical.h"

namespace {
// Settlement lines most rounds stay within (gangs, wins and the end's fines of four chairs).
constexpr size_t kSettlementLinesReserved = 32;
}  // namespace

// Money state that outlives a round (scores, base score, banker) and the exchange partners get
// their start values here, because InitData leaves them alone. m_pCoinAccount points at the
// object's own account from the start, so it is never null when coins move.
CGameLogical::CGameLogical()
    : m_nBaseScore(100),
      m_nScore{0, 0, 0, 0},
      m_pDesk(nullptr),
      m_bDingQueRule(1),
      m_nLastZiMoChair(INVALID_BYTE),
      m_nBanker(0),
      m_nMinFan(1),
      m_pCoinAccount(&m_ownCoins) {
    // The partner is set here and not in InitData, which clears the exchanged tiles alone. Until
    // one is assigned, GetExChangeCards answers with three INVALID_BYTE entries.
    for (EXCHANGE_CARD& exchange : m_ExChange) {
        exchange.partner = INVALID_BYTE;
    }
    // Room for the wins behind a busy round's lines: cleared, never shrunk, per round.
    m_HuFunWins.reserve(kSettlementLinesReserved);
    InitData();
}

CGameLogical::~CGameLogical() {
    ClearHuFunList();
}

// The pointer is kept, not owned, so the account must outlive its use here. Null switches back to
// the built-in account, which lets OperatePlayerGoldCount use the pointer without a test.
void CGameLogical::SetCoinAccount(CoinAccount* account) {
    m_pCoinAccount = account != nullptr ? account : &m_ownCoins;
}

// Must run before each round: the tallies below are only ever added to during play.
void CGameLogical::InitData() {
    m_nPaoChair = INVALID_BYTE;
    m_nWinnerCount = 0;
    m_nHuaZhuCount = 0;
    m_nNotTingCount = 0;
    std::memset(m_nPileCopies, 0, sizeof m_nPileCopies);
    for (int c = 0; c < GAME_PLAYER; ++c) {
        m_bLeft[c] = 0;
        m_nGenCount[c] = 0;
        m_nFirstGen[c] = 0;
        m_nFirstGang[c] = 0;
        m_DingQue[c] = {0, INVALID_BYTE};
        m_ExChange[c].sent = 0;
        std::memset(m_ExChange[c].cards, INVALID_BYTE, 3);
        m_nDrawCount[c] = 0;
        m_nHuaZhuMoney[c] = 0;
        m_nDaJiaoMoney[c] = 0;
        m_nCurHuMoney[c] = 0;
        // The diagonal entry holds a chair's net gang money, the others what chair c collected
        // from chair j.
        for (int j = 0; j < GAME_PLAYER; ++j) {
            m_nGangMoney[c][j] = 0;
        }
        std::memset(m_nTableCards[c], INVALID_BYTE, TABLE_PILE_SIZE);
        m_nTableCount[c] = 0;

        STAND_CARD& melds = m_StandCard[c];
        melds.meldCount = 0;
        std::memset(melds.meldKind, 0, MAX_MELDS);
        std::memset(melds.meldFrom, 0, MAX_MELDS);
        std::memset(melds.meldTaken, INVALID_BYTE, MAX_MELDS);
        std::memset(melds.meldCard, INVALID_BYTE, MAX_MELDS);

        PLAYER_DATA& hand = m_PlayerData[c];
        // DealCard passes over hands in PS_LEFT, so a chair that won in blood fight comes back
        // into play through this reset.
        hand.state = PS_IDLE;
        hand.handCount = 0;
        hand.drawnCard = INVALID_BYTE;
        for (auto& list : hand.suitList) {
            std::memset(list, INVALID_BYTE, LIST_SIZE);
            // Slot 0 is the tile count and the tiles start at slot 1, so the zero has to follow
            // the fill.
            list[0] = 0;
        }
        hand.claimFlag = 1;
        hand.huCount = 0;

        m_nNumFan[c] = 0;
        m_nHuWin[c] = 0;
        m_nHuLose[c] = 0;
        m_nDaJiaoFan[c] = 0;
        std::memset(m_nChooseBuf[c], 0, sizeof(chooseBuf));
        m_nJiang[c] = INVALID_BYTE;
        std::memset(m_nHuList[c], 0, HU_LIST_SIZE);
        std::memset(m_nHuListFan[c], 0, HU_LIST_SIZE);
        m_HuCurt[c].clear();
        m_nShownHuCard[c] = INVALID_BYTE;
        m_bFlee[c] = 0;
    }
    m_bFirstTurn = 1;
    m_nEndReason = END_NONE;
    ClearQiangGang();
    ClearLastGang();
    m_bGangKai = 0;
    m_GangMine.clear();
    m_nHuClaimCount = 0;
    std::memset(m_nHuClaimChair, INVALID_BYTE, sizeof m_nHuClaimChair);
    m_nBestClaimChair = INVALID_BYTE;
    // An ordered wall: the codes run up to MAX_CARD_CODE - 1 and start again at 0. Nothing is
    // shuffled here.
    for (int i = 0; i < ALL_CARD_COUNT; ++i) {
        m_nCardBuf[i] = static_cast<uint8_t>(i % MAX_CARD_CODE);
    }
    ClearHuFunList();
    m_nCountAllot = 0;
    m_OutCard = {INVALID_BYTE, INVALID_BYTE};
    // Leaving PhaseSetOver also lets HandleSetOver settle again.
    m_sysPhase = PhaseNone;
    m_nCurrentChair = INVALID_BYTE;
    m_nLastCmd = 0;
}

void CGameLogical::ClearQiangGang() {
    m_bQiangGang = 0;
    m_nQiangGangCard = INVALID_BYTE;
    m_nQiangGangChair = INVALID_BYTE;
}

void CGameLogical::ClearLastGang() {
    m_bLastGang = 0;
    m_nLastGangCard = INVALID_BYTE;
    m_nLastGangPrevChair = INVALID_BYTE;
    m_nLastGangKind = 0;
    m_nLastGangMoney = 0;
}

// The mask folds any chair number into 0 to 3, so 5 reads chair 1. The result points at three
// tiles in member or static storage; the caller must not free it.
const uint8_t* CGameLogical::GetExChangeCards(uint8_t chair) const {
    static const uint8_t kNone[3] = {INVALID_BYTE, INVALID_BYTE, INVALID_BYTE};
    const uint8_t partner = m_ExChange[chair & 3].partner;
    return partner < GAME_PLAYER ? m_ExChange[partner].cards : kNone;
}

// Appends without clearing the caller's list. The pointers refer to the stored lines and are dead
// once ClearHuFunList runs.
void CGameLogical::GethuFunList(std::vector<HU_INFO*>& list) const {
    list.reserve(list.size() + m_HuFunList.size());
    // The list has always handed out writable lines from this const accessor.
    for (const HU_INFO& line : m_HuFunList) {
        list.push_back(const_cast<HU_INFO*>(&line));
    }
}

void CGameLogical::AddHuFunList(uint8_t chair, uint8_t otherChair, int32_t money, uint8_t fan,
                                uint8_t firstType) {
    m_HuFunList.push_back(HU_INFO{});  // all zero
    HU_INFO& line = m_HuFunList.back();
    line.chair = chair;
    line.otherChair = otherChair;
    line.SetMoney(money);
    line.fan = fan;
    if (firstType != INVALID_BYTE) {
        line.AddType(firstType);
    }
    // Keeps both lists the same length, so one index fits both. NoteWinLine overwrites this entry
    // for wins; gang lines keep it.
    m_HuFunWins.push_back(HU_LINE_WIN{HM_NONE, 0});
}

HU_LINE_WIN CGameLogical::GetHuLineWin(size_t index) const {
    return index < m_HuFunWins.size() ? m_HuFunWins[index] : HU_LINE_WIN{HM_NONE, 0};
}

void CGameLogical::ClearHuFunList() {
    m_HuFunList.clear();
    m_HuFunWins.clear();
}

int CGameLogical::OnInit() {
    m_bDingQueRule = m_Config.m_nGameMode == MODE_BLOOD_FIGHT;
    m_nMinFan = 1;
    return 0;
}
