// The rules of one round of Sichuan mahjong for four chairs, run as a server-style table:
// one entry point (OnGameMessage) takes a chair's command, the engine updates its public
// records and tells its listener. Records are public because the table and the computer
// player read them directly; only the engine's commands change them. Questions about a hand
// that change nothing go to rules/HandQueries.h, on a copy of the hand (HandOfChair).
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "rules/CoinAccount.h"
#include "rules/GameLogicListener.h"
#include "rules/GameRecords.h"
#include "rules/Random48.h"
#include "rules/TingParts.h"

// Tiles a discard pile can hold: every tile of the set, so no round can overrun it.
inline constexpr int TABLE_PILE_SIZE = ALL_CARD_COUNT;
inline constexpr int HU_LIST_SIZE = 30;  // count, then at most 27 tiles

class CGameLogical {
  public:
    CGameLogical();
    ~CGameLogical();
    CGameLogical(const CGameLogical&) = delete;
    CGameLogical& operator=(const CGameLogical&) = delete;

    // ---- Outside connections -----------------------------------------------------------------
    void SetListener(GameLogicListener* desk) { m_pDesk = desk; }
    // The human's coins (chair 0). Without one, the engine keeps its own in-memory account.
    void SetCoinAccount(CoinAccount* account);
    CoinAccount& GetCoinAccount() { return *m_pCoinAccount; }
    const CoinAccount& GetCoinAccount() const { return *m_pCoinAccount; }

    // ---- Randomness and rigged rounds --------------------------------------------------------
    // Every place that seeds the generator with the time uses this seed instead.
    void SetRandomSeed(uint64_t seed) { m_fixedSeed = seed; }
    // The seed set for the round, 0 when it washes by the clock.
    uint64_t RandomSeed() const { return m_fixedSeed.value_or(0); }
    void UseTimeSeed() { m_fixedSeed.reset(); }
    // The next deal takes the wall in this order instead of washing. Refused (false) unless the
    // tiles are exactly four copies of each code.
    bool RigWall(const uint8_t wall[ALL_CARD_COUNT]);

    // ---- Start of a round (the desk calls these in order) ------------------------------------
    int OnInit();
    int OnSceneStatusToPlaying();

    // ---- The entry point ---------------------------------------------------------------------
    // Returns 1 when the command was carried out, 0 when it was refused (logged, nothing
    // changed).
    int OnGameMessage(uint8_t chair, uint8_t nCmdID, const void* payload, int length);

    // Ends the round (the desk calls it when the human flees). Ignored once the round is over.
    void HandleSetOver();

    // ---- Accessors ---------------------------------------------------------------------------
    PLAYER_DATA* GetPlayerData() { return m_PlayerData; }
    const PLAYER_DATA* GetPlayerData() const { return m_PlayerData; }
    STAND_CARD* GetStandCard() { return m_StandCard; }
    const STAND_CARD* GetStandCard() const { return m_StandCard; }
    const uint8_t* GetCardBuf() const { return m_nCardBuf; }
    uint8_t* GetChooseBuf(uint8_t chair) { return m_nChooseBuf[chair & 3]; }
    const DING_QUE* GetDingQue() const { return m_DingQue; }
    const uint8_t* GetTableCards(uint8_t chair) const { return m_nTableCards[chair & 3]; }
    uint8_t GetNumTableCards(uint8_t chair) const { return m_nTableCount[chair & 3]; }
    // Copies of a tile in all four discard piles together.
    uint8_t GetPileCopies(uint8_t tile) const {
        return tile < MAX_CARD_CODE ? m_nPileCopies[tile] : uint8_t{0};
    }
    // Appends to a chair's discard pile (ignored once it is full) and counts the copy.
    void AddTableCard(uint8_t chair, uint8_t tile);
    // The three tiles the chair received in the exchange (255s before any pairing).
    const uint8_t* GetExChangeCards(uint8_t chair) const;
    uint8_t* GetHuList(uint8_t chair) { return m_nHuList[chair & 3]; }
    uint8_t* GetHuListFan(uint8_t chair) { return m_nHuListFan[chair & 3]; }
    HU_CURT* GetHuCurt() { return m_HuCurt; }
    const HU_CURT* GetHuCurt() const { return m_HuCurt; }
    const uint8_t* GetNumFan() const { return m_nNumFan; }
    int32_t GetAIScore(uint8_t chair) const { return m_nScore[chair & 3]; }
    // Appends the engine's settlement lines (the engine keeps them until the next round).
    void GethuFunList(std::vector<HU_INFO*>& list) const;
    // The win behind the settlement line of that place in GethuFunList's order.
    HU_LINE_WIN GetHuLineWin(size_t index) const;

    // ---- Tile codes ------------------------------------------------------------------------
    static uint8_t GetCardType(uint8_t nCard);
    static int GetCardValue(uint8_t nCard);
    // Log text of a tile, "(2条)"; valid until the next call on the same thread.
    static const char* GetCard(uint8_t nCard);
    // How many tile texts GetCard has made on this thread: a trace that is off makes none.
    static uint64_t TileTextsMade();
    static bool IsYaoJiu(uint8_t nCard);
    static bool IsYaoQi(uint8_t nCard);
    static bool Is456(uint8_t nCard);
    static bool Is258(uint8_t nCard);
    static uint8_t AntiClock(uint8_t chair) { return static_cast<uint8_t>((chair + 3) % 4); }

    // ---- Tile lists (byte 0 count, then sorted tiles) ----------------------------------------
    static int ListInsert(uint8_t* list, uint8_t tile);
    static bool ListDelete(uint8_t* list, uint8_t tile);
    static int ListFind(const uint8_t* list, uint8_t tile);
    static void ListSort(uint8_t* bytes, int n);
    static bool ListJudgeDui(const uint8_t* list);
    static int ListJudgePengPeng(const uint8_t* list, uint8_t& pair);
    static int ListJudgeNormal32(const uint8_t* list, uint8_t& pair);
    static bool ListJudgeYaoJiu(const uint8_t* list);
    // Gen in a sorted list: runs of four copies of one tile, walked as JudgeGen walks them.
    static int ListGenCount(const uint8_t* list);

    // ---- Hand judgement of one chair ---------------------------------------------------------
    bool Judge32(uint8_t chair);
    bool IsShunInStandCards(uint8_t chair) const;
    bool JudgePengPengHu(uint8_t chair) const;
    bool JudgeQiQiaoDui(uint8_t chair) const;
    bool JudgeYaoJiuHu(uint8_t chair) const;
    bool Judge258(uint8_t chair) const;
    bool JudgeQingYiSe(uint8_t chair) const;
    int JudgeGen(uint8_t chair) const;
    bool JudgeQueYimen(uint8_t chair) const;
    bool JudgeHuaZhu(uint8_t chair) const;
    // Hand type by the per-suit tables (rules/SuitShapes.h); hands outside them go through
    // JudgeHuTypeByLists, which walks the lists and gives the same answers and side effects.
    uint8_t JudgeHuType(uint8_t chair);
    uint8_t JudgeHuTypeByLists(uint8_t chair);
    bool JudgeHu(uint8_t chair);
    int JudgeFan(uint8_t chair) const;
    // The addition a win of the chair would bring from the turn it falls on: 天胡 or 地胡 in
    // blood battle, 0 otherwise.
    uint8_t TurnAddition(uint8_t chair) const {
        if (m_Config.m_nGameMode != MODE_BLOOD_FIGHT) {
            return 0;
        }
        if (m_bFirstTurn) {
            return chair == m_nBanker ? HU_ADD_TIANHU : HU_ADD_DIHU;
        }
        return m_nDrawCount[chair] < 2 && chair == m_nCurrentChair ? HU_ADD_DIHU : 0;
    }
    bool CardFunKeInHu(uint8_t chair, uint8_t suit, uint8_t tile);
    bool FindPeng(uint8_t chair);
    bool FindMingGangCome(uint8_t chair);
    bool FindAnGang(uint8_t chair);
    bool FindWanGang(uint8_t chair);
    // Ting lists: every tile that would complete the chair's hand (SetHuList), with its fan
    // and only at the least fan (InitHuList). They are built from the per-suit parts of
    // rules/TingParts.h, which only a suit that changed works out again, and leave the same
    // records behind (gen count, pair, first gen and gang, cleared HU_CURT) as judging the
    // hand with each tile in turn, which the ByJudging forms do: the reference of the tests
    // and benchmarks.
    void SetHuList(uint8_t chair);
    void InitHuList(uint8_t chair);
    void SetHuListByJudging(uint8_t chair);
    void InitHuListByJudging(uint8_t chair);
    bool IsInHuList(uint8_t chair, uint8_t tile) const;
    int JudgeDajiao(uint8_t chair);
    uint8_t FindNotOutCardCount(uint8_t chair, uint8_t tile) const;

    // Inserts a tile into / takes it out of the chair's list of its suit.
    void InsertToHand(uint8_t chair, uint8_t tile);
    bool DeleteFromHand(uint8_t chair, uint8_t tile);
    // Copies of the tile in the chair's lists.
    int CountInHand(uint8_t chair, uint8_t tile) const;

    // ---- Round flow (normally reached through OnGameMessage) ---------------------------------
    void InitData();
    void WashCard(uint8_t first, uint8_t chair);
    void DealAllCardEx();
    void HandleExChangeCard(uint8_t chair, const uint8_t tiles[3]);
    void ExChangePlayerCard();
    void HandleDingQue(uint8_t chair, uint8_t suit);
    void SceneStatusToPhasePlaying();
    bool DealCard(uint8_t chair);
    void HandleOutCard(uint8_t chair, uint8_t position);
    // Offers every other chair in play what it may do with the tile `chair` let go (peng, gang,
    // hu: the option bytes and states); true when any chair has an option.
    bool OpenClaims(uint8_t chair, uint8_t tile);
    void HandleChooseResult();
    void HandleChoosePeng(uint8_t chair);
    void HandleChooseMingGangC(uint8_t chair);
    void HandleChooseAnGang(uint8_t chair, uint8_t tile);
    void HandleChooseMingGangM(uint8_t chair, uint8_t tile);
    void HandleHuZiMo(uint8_t chair);
    void HandleZhaHu(uint8_t chair);
    // Keeps the tile of the chair's first win (m_nShownHuCard).
    void NoteShownWin(uint8_t chair, uint8_t tile);
    void PrintfPlayerCard(uint8_t chair) const;

    // ---- Scoring -----------------------------------------------------------------------------
    int ScoreOneHuCal(uint8_t nWinChair, uint8_t nLostChair);
    void CalcHuScore();
    void CalcNoCardScore();
    void CalcFleeScore();
    void OperatePlayerGoldCount(uint8_t chair, int32_t amount, bool animate);
    void AddHuFunList(uint8_t chair, uint8_t otherChair, int32_t money, uint8_t fan,
                      uint8_t firstType);
    void ClearHuFunList();

    // ---- Records (declaration order of the design) -------------------------------------------
    uint8_t m_nPaoChair;
    uint8_t m_nWinnerCount;
    uint8_t m_nHuaZhuCount;
    uint8_t m_nNotTingCount;
    uint8_t m_bLeft[GAME_PLAYER];
    uint8_t m_nGenCount[GAME_PLAYER];
    uint8_t m_nFirstGen[GAME_PLAYER];
    uint8_t m_nFirstGang[GAME_PLAYER];
    DING_QUE m_DingQue[GAME_PLAYER];
    EXCHANGE_CARD m_ExChange[GAME_PLAYER];
    uint8_t m_bFirstTurn;
    uint8_t m_nDrawCount[GAME_PLAYER];
    uint8_t m_nEndReason;  // END_REASON
    uint8_t m_bQiangGang;
    uint8_t m_nQiangGangCard;
    uint8_t m_nQiangGangChair;
    uint8_t m_bLastGang;
    uint8_t m_nLastGangCard;
    uint8_t m_nLastGangPrevChair;
    uint8_t m_nLastGangKind;
    uint8_t m_nLastGangMoney;
    uint8_t m_bGangKai;
    int32_t m_nHuaZhuMoney[GAME_PLAYER];
    int32_t m_nDaJiaoMoney[GAME_PLAYER];
    int32_t m_nGangMoney[GAME_PLAYER][GAME_PLAYER];
    int32_t m_nCurHuMoney[GAME_PLAYER];
    uint8_t m_nTableCards[GAME_PLAYER][TABLE_PILE_SIZE];
    STAND_CARD m_StandCard[GAME_PLAYER];
    PLAYER_DATA m_PlayerData[GAME_PLAYER];
    uint8_t m_nNumFan[GAME_PLAYER];
    int32_t m_nHuWin[GAME_PLAYER];
    int32_t m_nHuLose[GAME_PLAYER];
    uint8_t m_nDaJiaoFan[GAME_PLAYER];
    GangMine_SUIT m_GangMine;
    chooseBuf m_nChooseBuf[GAME_PLAYER];
    uint8_t m_nHuClaimCount;
    uint8_t m_nHuClaimChair[3];
    uint8_t m_nBestClaimChair;
    uint8_t m_nJiang[GAME_PLAYER];
    uint8_t m_nHuList[GAME_PLAYER][HU_LIST_SIZE];
    uint8_t m_nHuListFan[GAME_PLAYER][HU_LIST_SIZE];
    uint8_t m_nCardBuf[ALL_CARD_COUNT];
    HU_CURT m_HuCurt[GAME_PLAYER];
    // A deque: the lines stay where they are as more are added (GethuFunList hands out their
    // addresses), and they sit in a few blocks rather than one allocation each.
    std::deque<HU_INFO> m_HuFunList;
    std::vector<HU_LINE_WIN> m_HuFunWins;  // one per line of m_HuFunList
    ConfigData_CreateRoom m_Config;
    uint16_t m_nBaseScore;
    uint8_t m_bFlee[GAME_PLAYER];
    int32_t m_nScore[GAME_PLAYER];
    GameLogicListener* m_pDesk;
    uint8_t m_nTableCount[GAME_PLAYER];
    // Per tile code, its copies in m_nTableCards (kept by AddTableCard, so the computer player
    // does not scan the piles for every tile it weighs).
    uint8_t m_nPileCopies[MAX_CARD_CODE];
    int32_t m_bDingQueRule;
    uint8_t m_nLastZiMoChair;
    uint8_t m_nBanker;
    uint8_t m_nCountAllot;
    OUTED_CARD m_OutCard;
    int32_t m_sysPhase;
    uint8_t m_nCurrentChair;
    uint8_t m_nLastCmd;
    uint8_t m_nMinFan;
    // The tile of each chair's first win, which the table goes on showing (255 before).
    uint8_t m_nShownHuCard[GAME_PLAYER];

  private:
    // Command handlers of OnGameMessage, one per phase.
    int OnExchangeCommand(uint8_t chair, uint8_t nCmdID, const uint8_t* payload, int length);
    int OnDingQueCommand(uint8_t chair, uint8_t nCmdID, const uint8_t* payload, int length);
    int OnThinkingCommand(uint8_t chair, uint8_t nCmdID, const uint8_t* payload, int length);
    int OnChoosingCommand(uint8_t chair, uint8_t nCmdID);
    // Checks of payloads the rules take on trust; each logs its refusal.
    bool HoldsExchangeTiles(uint8_t chair, const uint8_t tiles[3]) const;
    bool IsDiscardPosition(uint8_t chair, uint8_t position) const;
    bool CanDeclareAnGang(uint8_t chair, uint8_t tile) const;
    bool CanDeclareWanGang(uint8_t chair, uint8_t tile) const;

    void SeedRandom();
    // The next chair in play order after `chair` that has not left, or 255.
    uint8_t NextChairInPlay(uint8_t chair) const;
    bool IsLeft(uint8_t chair) const { return m_PlayerData[chair].state == PS_LEFT; }
    void ClearLastGang();
    void ClearQiangGang();
    void ClearChooseBuf(uint8_t chair);
    // A discard nobody claimed goes to its discarder's pile.
    void FlushPendingDiscard();
    void AddMeld(uint8_t chair, uint8_t kind, uint8_t from, uint8_t tile);
    // The place of the chair's first meld of the kind made on the tile, -1 when there is none.
    int FindMeld(uint8_t chair, uint8_t kind, uint8_t tile) const;
    // The steps of HandleChooseResult: the hu claims on the tile scored in claim order
    // (returns how many paid; `highestWinner` the highest chair among them), each claim
    // judged and scored or fined as a false win (true when it paid), then what follows the
    // wins, a robbed gang nobody won on, or the peng, gang or next draw when nobody claimed hu.
    int ScoreHuClaims(uint8_t tile, uint8_t payer, bool robbing, uint8_t* highestWinner);
    bool ScoreHuClaim(uint8_t chair, uint8_t tile, uint8_t payer, bool robbing);
    void FinishHuClaims(uint8_t tile, uint8_t payer, bool robbing, uint8_t highestWinner);
    void ResumeRobbedGang(uint8_t ganger);
    // The ganger's replacement draw after a concealed or added gang (the command it is noted
    // as); false when the wall had none.
    bool DrawAfterGang(uint8_t ganger, uint8_t command);
    void CarryOutClaim();
    bool AddHuMethod(uint8_t chair, uint8_t code);
    void AddLineTypes(HU_INFO& line, uint8_t winner);
    // Marks the last line as one of the winner's win (method and fan of its HU_CURT).
    void NoteWinLine(uint8_t winner, int fan);
    // The move to the next drawer after a win that did not end the round.
    void DrawAfterWin(uint8_t nextDrawer);
    // JudgeHu with the tile added to the hand for the test; HU_CURT keeps the result.
    bool JudgeHuWith(uint8_t chair, uint8_t tile);

    // The winning tiles of a ting list, each with its fan.
    struct TingWins {
        int count = 0;
        uint8_t tile[MAX_CARD_CODE];
        uint8_t fan[MAX_CARD_CODE];
        void Add(uint8_t winning, int fanOf) {
            tile[count] = winning;
            fan[count] = static_cast<uint8_t>(fanOf);
            ++count;
        }
    };
    TingWins TingWinsOf(uint8_t chair, bool byJudging);
    void FindTingWins(uint8_t chair, TingWins& wins);
    void FindTingWinsByJudging(uint8_t chair, TingWins& wins);
    // Judges the hand with the tile added, as JudgeHu does, and notes a win.
    void JudgeTingTile(uint8_t chair, uint8_t tile, TingWins& wins);
    void WriteSetHuList(uint8_t chair, const TingWins& wins);
    void WriteInitHuList(uint8_t chair, const TingWins& wins);
    // The melds as hand judgement asks about them; false when a meld holds no tile code.
    bool OutlineMelds(uint8_t chair, MeldOutline* melds) const;
    // JudgeHuaZhu and JudgeHuType of a hand whose lists 0-2 hold suits of these shapes
    // (`listSuits` has a bit per non-empty list) and whose lists 3 and 4 are empty.
    bool IsHuaZhuOf(uint8_t chair, const MeldOutline& melds, uint8_t listSuits) const;
    uint8_t HuTypeOfShapes(uint8_t chair, const MeldOutline& melds, uint8_t listSuits,
                           const suitshapes::SuitShape shapes[3]);
    // The outline and shapes of the hand as it stands; false when it lies outside the tables.
    bool ShapesOfHand(uint8_t chair, MeldOutline* melds, uint8_t* listSuits,
                      suitshapes::SuitShape shapes[3]) const;
    // JudgeHu of a hand outside the tables, out of line: the way it is seldom asked.
    [[gnu::noinline]] bool JudgeHuByLists(uint8_t chair);
    // The rest of JudgeHu once the type is known: HU_CURT, first gen and gang.
    bool RecordWin(uint8_t chair, uint8_t type);
    // Opens the chair's hu option on a tile another chair let go (discard or robbed gang).
    void TestHuOnTile(uint8_t chair, uint8_t tile, uint8_t extraCode);
    void EndRound(END_REASON reason);

    // Scoring helpers.
    int32_t WinValue(int fan) const;
    // The steps of ScoreOneHuCal once the fan is known: a win on a discard (0 when the
    // discarder is no chair) and a self-drawn one, a robbed gang's included; a win's value
    // moved from payer to winner in the round's records; the gang money of a robbed gang handed
    // from its ganger to the winner (returns the sum).
    int ScoreDianPao(uint8_t winner, uint8_t discarder, int fan);
    void ScoreZiMo(uint8_t winner, int fan);
    // One payer's line of a self-drawn win: the value (and the base with 自摸加底) and the gang
    // money it hands over; returns what it pays for the win.
    int32_t ChargeSelfDrawn(uint8_t payer, uint8_t winner, int32_t value, int fan,
                            int32_t handedOver);
    void MoveWinMoney(uint8_t payer, uint8_t winner, int32_t value);
    int32_t HandOverRobbedGang(uint8_t ganger, uint8_t winner);
    int32_t PayGangMoney(uint8_t ganger, uint8_t kind, uint8_t discarder);
    // A gang's money and the records of the last gang (the next draw may be 杠上开花, the
    // next discard 杠炮): the discard on the table when it was made, if any.
    void PayAndNoteGang(uint8_t chair, uint8_t kind, uint8_t discarder, uint8_t lastCard,
                        uint8_t lastChair);
    void RefundGangMoney(uint8_t from, uint8_t to, bool moveCoins);
    void ScoreNoCardBloodCal();
    void ScoreNoCardNormalCal();
    void ClassifyAtWallEnd(bool skipWinners);
    // Blood modes write lines and move coins; mode 0 changes the accounts only.
    void SettleWallEndAccounts(bool bloodMode);
    void ScoreFleeCal(bool bloodMode);
    int32_t RoundTotal(uint8_t chair) const;

    CoinAccount* m_pCoinAccount;
    InMemoryCoinAccount m_ownCoins;
    Random48 m_random;
    std::optional<uint64_t> m_fixedSeed;
    bool m_bWallRigged = false;
    uint8_t m_rigWall[ALL_CARD_COUNT];
    SuitTingPart m_tingParts[GAME_PLAYER][3];
};
