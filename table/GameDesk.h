// The layer in which one round is played. It owns the round's rules engine and the three
// computer players, drives them from a one-second tick, turns the human's input from the views
// into commands, and at the end of the round books the result in the player record and opens
// the result screen.
//
// The rules engine calls back (OnLogicOver, ShowGoldAction) from inside OnGameMessage, so the
// desk only changes its state there and draws on its next tick.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Scene.h"
#include "rules/CGameLogical.h"
#include "rules/ComputerPlayer.h"
#include "rules/GameLogicListener.h"
#include "table/DeskActions.h"
#include "table/DeskReplay.h"
#include "table/GameDeskCoinAccount.h"
#include "table/GameDeskRoundRecord.h"
#include "table/GameDeskTingTable.h"
#include "table/HumanAdviser.h"
#include "table/WinningTiles.h"

namespace engine {
class Label;
class Sprite;
class Touch;
class Event;
class EventListenerTouchOneByOne;
}  // namespace engine

class ActionBatch;
class DeskCardsBatch;
class DeskGuide;
namespace guide_round {
enum class Lesson : uint8_t;
}
class GameMenu;
class MarkBatch;
class MyCardsBatch;
class Node_AutoPlay;
class Node_TingPanel;
class SaveData;
class TimerSp;

enum DeskState : int32_t {
    DS_DRAW = 0,
    DS_EXCHANGE = 1,
    DS_DING_QUE = 2,
    DS_SELF_CHOICE = 3,
    DS_DISCARD = 4,
    DS_CLAIM = 5,
    DS_PICK_GANG = 6,
    DS_LOGIC_OVER = 7,
    DS_GAME_OVER = 8,
};

class GameDesk : public engine::Layer, public GameLogicListener, public DeskActions {
  public:
    static constexpr int kAiNameSize = 120;
    static constexpr const char* kName = "GameDesk";

    // A desk for one round at a field: mode 1 or 2, the base stake and the field's coin
    // limits. Null when the desk cannot be built.
    static GameDesk* createGameDesk(int32_t mode, uint16_t baseStake, int32_t minCoins,
                                    int32_t maxCoins);

    bool init() override;
    const char* typeName() const override { return "GameDesk"; }
    void onEnter() override;
    void onExit() override;

    // ---- Human input (the views call these) --------------------------------------------------
    bool touchBegan(engine::Touch* touch, engine::Event* event);
    void touchMoved(engine::Touch* touch, engine::Event* event);
    void touchEnded(engine::Touch* touch, engine::Event* event);
    void touchCancelled(engine::Touch* touch, engine::Event* event);

    void Action_ChooseCard(uint8_t chair, uint8_t tile, uint8_t index) override;
    void ActionX() override;
    void ActionP() override;
    void ActionZG() override;
    void ActionMoG() override;
    void Action_H(uint8_t chair) override;
    void ActionDingQue(uint8_t chair, uint8_t suit) override;
    // None for a desk that books nothing: its gang button and self-drawn wins count no mission.
    SaveData* GetPlayerRecord() override { return booksNothing() ? nullptr : &record(); }
    int ActionSelExCard(int confirm) override;
    void ActionExChangCard(uint8_t chair, const uint8_t tiles[3]);

    // ---- Leaving early (GameDeskFlight.cpp) --------------------------------------------------
    // Bases a player who leaves without having won pays on top of what the flight settles.
    static constexpr int kFlightBases = 6;
    // The human leaves a running round: the engine settles it as a flight and the human's
    // coins (never below 0) pay what that settlement moved in the human's accounts plus
    // kFlightBases x base; the record is saved. The round is over afterwards and is booked in
    // no statistic. Returns the charge (negative), 0 when the round was over or the human had
    // won, and then nothing happens.
    int64_t SettleFlight() override;
    // A winner's coins were credited with every win, a finished round is settled, and a replay
    // or the guide plays for nothing.
    bool leavesForFree() const override {
        return humanHasWon() || m_logic.m_sysPhase == PhaseSetOver || booksNothing();
    }
    // A chair's round accounts: wins and losses, net gang money, flower-pig and ready-hand money.
    static int64_t RoundAccounts(const CGameLogical& logic, uint8_t chair);
    // The note of the round in play beside the record (UnfinishedRound): opened at the deal
    // with the charge for leaving (kFlightBases x base), the charge dropped once the human has
    // won, and closed when the round is settled, so that a round the game never saw end is
    // charged and told at the next start.
    void openRoundNote();
    void followRoundNote();
    void closeRoundNote();

    // ---- Auto-play, 托管 (GameDeskAutoPlay.cpp) ---------------------------------------------
    // While it is on, the computer-player logic (HumanAdviser) makes each of the human's moves
    // this long (half on a fast table) after the human's turn opens, and the banner says so. It
    // ends with the round.
    static constexpr float kAutoPlayDelay = 0.8f;
    // With the preference on, this many of the human's turns in a row running out of time
    // switch it on.
    static constexpr int kTimeOutsBeforeAutoPlay = 2;
    // On: the choice open to the human is put away and made for them shortly. Off: the human
    // moves again and the choice still open comes back. Refused once the round is over.
    void setAutoPlay(bool on);
    bool autoPlay() const { return m_autoPlay; }
    Node_AutoPlay* autoPlayView() const { return m_autoPlayView; }
    // The human's turns in a row of this round that ran out of time.
    int timeOutsInARow() const { return m_timeOutsInARow; }
    // A decision of the human is open (not one the desk makes by itself for a winner).
    bool humanTurnOpen() const;

    // ---- Replaying a kept round (GameDeskReplay.cpp) -----------------------------------------
    // A desk that plays a kept round again with every hand open: it sends the round's commands
    // itself, step by step under the replay bar, and touches no coins, missions, counters or
    // history. It is built at once at `step` (0: just dealt), playing or not, at the normal or
    // the fast speed. Null when it cannot be built.
    static GameDesk* createReplay(const KeptRound& round, size_t step = 0, bool playing = false,
                                  bool fast = false);
    bool isReplay() const { return m_replay != nullptr; }
    const DeskReplay* replay() const { return m_replay.get(); }
    // The replay's steps: one command of the round each.
    size_t replaySteps() const { return m_replay ? m_replay->round.round.commands.size() : 0; }
    // Sends the next command and draws it; at the last one the round ends as it ended in play.
    void replayForward();
    // Goes back one step exactly: on the next frame a desk replayed from the deal to the step
    // before takes this one's place.
    void replayBack();
    void setReplayPlaying(bool playing);
    void setReplayFast(bool fast);
    // The result screen's next round, in a replay: the replay from its deal. False elsewhere.
    bool replayFromStart();

    // ---- The result screen's ways on (GameDeskEnd.cpp) ---------------------------------------
    const CGameLogical& round() const override { return m_logic; }
    bool canPlayAgain() const override { return seatCoins(0) >= m_minCoins; }
    bool playAgain() override;

    // ---- The guided first round (GameDeskGuide.cpp) ------------------------------------------
    // A desk that plays the fixed round of the guide (GuideRound) step by step under the
    // guide's captions (DeskGuide). Like a replay it touches no coins, missions, counters or
    // history. Null when it cannot be built.
    static GameDesk* createGuide(guide_round::Lesson lesson);
    DeskGuide* guide() const { return m_guide.get(); }
    // The result screen's next round, in the guide: the lesson from its start. False elsewhere.
    bool guideFromStart();
    // Replaces this desk's scene by a guided round of the lesson.
    void openGuideLesson(guide_round::Lesson lesson);
    // A replay or the guide: nothing of this round reaches the player's record or history.
    bool booksNothing() const { return m_replay || m_guide; }

    // ---- The rules engine's listener ---------------------------------------------------------
    void OnLogicOver(int reserved) override;
    void ShowGoldAction(uint8_t chair, int32_t amount, bool animate) override;

    // ---- Read access for the result screens, the menu and tests ------------------------------
    CGameLogical& logic() { return m_logic; }
    const CGameLogical& logic() const { return m_logic; }
    int32_t deskState() const { return m_deskState; }
    uint16_t secondsLeft() const { return m_secondsLeft; }
    int32_t minCoins() const { return m_minCoins; }
    int32_t maxCoins() const { return m_maxCoins; }
    int32_t gameMode() const { return m_logic.m_Config.m_nGameMode; }
    const char* aiName(uint8_t chair) const;
    // A chair's coins as its panel shows them: the record's for chair 0, the desk's own count
    // for the computer players (the engine's balance becomes the round's result at set over).
    int64_t seatCoins(uint8_t chair) const;
    bool humanHasWon() const { return m_logic.m_PlayerData[0].huCount != 0; }
    int tingCount() const { return m_tingCount; }
    const TingTable& tingTable() const { return m_tingTable; }
    GameMenu* menu() const { return m_menu; }
    MyCardsBatch* myCards() const { return m_myCards; }
    MarkBatch* marks() const { return m_marks; }
    ActionBatch* actionMenu() const { return m_actionMenu; }
    DeskCardsBatch* deskCards() const { return m_deskCards; }
    TimerSp* timer() const { return m_timer; }
    Node_TingPanel* tingPanel() const { return m_tingPanel; }
    engine::Node* flowerPigWarning() const { return m_flowerPigWarning; }
    // The flower-pig warning shows from this many tiles left in the wall and fewer, where
    // table_layout::flowerPigWarningBox places it.
    static constexpr int kFlowerPigWarningTiles = 19;
    static constexpr const char* kFlowerPigText = "花猪警告：手牌仍有三门，流局时每家赔16倍底";
    // The end of the wall fines flower pigs only while at most one chair has won; with more
    // winners the round is settled on its wins alone, and the warning would promise a fine
    // that never comes.
    static bool flowerPigsPayAtWallEnd(const CGameLogical& logic);

    // The player record every desk books into (the application's one record).
    static SaveData& record();

  protected:
    GameDesk();
    ~GameDesk() override;

  private:
    friend class DeskGuide;

    // ---- set-up (GameDesk.cpp) ----
    // A name that does not fit is cut before the character that would not fit whole.
    static void copyName(const std::string& name, char (&out)[kAiNameSize]);
    void registerTouchDispatcher();
    // While the human holds a tile raised, its face is lit wherever it shows on the table.
    void showRaisedFace();
    void buildTableCaptions();
    void initGame(float dt);
    // Builds the six views; false (with the unbuilt ones logged) when one cannot be built.
    bool buildViews();
    // The winning-tile panel; the table plays on without it when it cannot be built.
    void addTingPanel();
    void addFlowerPigWarning();
    void addAutoPlay();
    void DealAllCardAction();

    // ---- the tick and the steps after the engine (GameDeskTick.cpp) ----
    // Starts the tick at the pace the preferences ask for (every second, or every half second
    // on a fast table); on a fast table a second of the human's timer takes two ticks.
    void startTick();
    // The tick's interval: the table's pace, or the guide's while the others play the wall out.
    float tickSeconds() const;
    void undateState(float dt);
    // After the exchange: who the human exchanged with, said for a while and marked on the three
    // tiles received.
    void showExchangeDirection();
    // One tick's share of the turn timer: true when a whole second of it has passed.
    bool timerSecondPassed();
    // The move a time-out makes in the current state.
    void forceTimedOutMove();
    void SetDeskState(int32_t state);
    void SetTimer(uint16_t seconds);
    void Process_LogicOver();
    void DrawLastAction();
    void DrawTableCards();
    void Action_Mo();
    void ShowCardNo13();
    void Process_AfterMoPlayerChoose(uint8_t chair);
    void answerClaimsOfRobots();
    // The action menu for the offer open to the human: a claim on a discard, or the choice after
    // the human's own draw; with the discard hint's mark. Not while auto-play answers.
    void openClaimMenu();
    void openSelfChoiceMenu();
    // The offer on the action menu holds a win the desk takes for the human: a winner's further
    // wins in blood flow, or any win with auto_hu on. Scheduled, so the offer is settled first.
    bool takesHuForHuman(const uint8_t* options) const;
    void showWallCount();
    // Blood flow has no void suit, yet the end of the wall fines a hand of three suits: late in
    // the round the human is warned while the hand still holds all three.
    void showFlowerPigWarning();
    // The discard hint, when the preferences ask for it: the tile the computer player would
    // throw, and its answer to the offer on the action menu.
    void showDiscardHint();
    void showAnswerHint(bool afterDraw);

    // ---- moves (GameDeskMoves.cpp) ----
    void Action_ChooseOutCard(uint8_t chair, uint8_t tile, uint8_t index);
    void OutCardActionForce();
    void Action_ChooseMoGCard(uint8_t chair, uint8_t tile);
    void SetDingQue();
    void ForceQingQue();
    void ForceSelExChangeCard();
    void sendCommand(uint8_t chair, uint8_t command, uint8_t byte0 = 0);
    // Every command of the round goes to the engine here, and is kept for the round history.
    void sendToEngine(uint8_t chair, uint8_t command, const uint8_t bytes[3]);
    void playEffect(const std::string& file);
    // Delayed moves of a human who has already won (mode 2 plays on by itself), and the win
    // taken by itself with auto_hu on.
    void autoDiscard(float dt);
    void autoHu(float dt);
    // The tiles chair 0 may gang after its draw (255 ends the list).
    std::array<uint8_t, 4> gangableTiles() const;
    void sendExchangeForHuman(const uint8_t tiles[3]);
    void chooseVoidSuitForHuman(uint8_t suit);

    // ---- auto-play (GameDeskAutoPlay.cpp) ----
    void scheduleAutoMove();
    void autoMove(float dt);
    void answerForHuman(const HumanAdviser::Move& move);
    void reopenHumanChoice();
    // Runs a move made for the human (a time-out, auto-play, a winner's automatic play): it
    // does not count as the human's own.
    void moveForHuman(const std::function<void()>& move);
    // The human moved (not a time-out): the run of time-outs is broken.
    void noteHumanMove();
    // The human's turn ran out of time.
    void noteTimeOut();

    // ---- the guide (GameDeskGuide.cpp) ----
    // The guide's seats and deal in place of the field's random ones.
    void seatGuideRound();

    // ---- replay (GameDeskReplay.cpp) ----
    bool startReplay();
    void drawReplayStep();
    void replayTick(float dt);
    // Replaces this desk in its scene by a replay of the same round at `step`.
    void replaceByReplayAt(size_t step, bool playing);

    // ---- wins and hints (GameDeskHu.cpp) ----
    void ShowHu();
    void DrawHu();
    int TingHu(TingTable& table);
    void ShowTingHu();

    // ---- end of the round (GameDeskEnd.cpp) ----
    // Books the round and opens the result screen; a replay opens the result screen only.
    void GameOver();
    // The round as the history keeps it: its set-up, commands and lines, names and results.
    KeptRound keptRound(const RoundOutcome& outcome) const;

    int32_t m_deskState = DS_EXCHANGE;
    // What the open round note says leaving costs; -1 while no note is open.
    int64_t m_notedLeaveCharge = -1;
    char m_aiNames[3][kAiNameSize] = {};
    UserGender m_seatGenders[4] = {GENDER_MAN, GENDER_MAN, GENDER_MAN, GENDER_MAN};
    GameMenu* m_menu = nullptr;
    MyCardsBatch* m_myCards = nullptr;
    DeskCardsBatch* m_deskCards = nullptr;
    TimerSp* m_timer = nullptr;
    Node_TingPanel* m_tingPanel = nullptr;
    ActionBatch* m_actionMenu = nullptr;
    MarkBatch* m_marks = nullptr;
    engine::Label* m_remainLabel = nullptr;
    engine::Node* m_flowerPigWarning = nullptr;
    // The computer players of chairs 1-3, at the strength the preferences name.
    std::unique_ptr<ComputerPlayer> m_robots[3];
    uint16_t m_secondsLeft = 0;
    uint8_t m_activeChair = 0;
    uint8_t m_huShown[4] = {};
    HumanWinFan m_humanWinFan;
    // The round's set-up at the deal (seed, dealer, mode, base, coins) and every command since.
    LoggedRound m_roundLog;
    uint8_t m_humanClaimFlag = 1;
    uint8_t m_robGangPending = 0;
    int32_t m_tickDelay = 0;
    // The interval the tick runs at, and the ticks of it counted toward the timer's next second.
    float m_tickSeconds = 1.0f;
    int m_ticksInSecond = 0;
    uint8_t m_exchangeShown = 0;
    int32_t m_tingCount = 0;
    TingTable m_tingTable = {};
    // What the human's hand of 13 waits for, read again whenever the hand may have changed.
    HumanWaits m_humanWaits;
    CGameLogical m_logic;
    int32_t m_minCoins = 0;
    int32_t m_maxCoins = 0;
    // Balances of chairs 1-3 (entry 0 unused), moved with every coin change the engine reports.
    int32_t m_aiCoins[4] = {};

    Node_AutoPlay* m_autoPlayView = nullptr;
    bool m_autoPlay = false;
    bool m_movingForHuman = false;
    int m_timeOutsInARow = 0;
    // The touch that handed control back; its moves and end reach nothing.
    bool m_handBackTouch = false;

    GameDeskCoinAccount m_coinAccount;
    engine::EventListenerTouchOneByOne* m_touchListener = nullptr;
    std::unique_ptr<DeskReplay> m_replay;
    std::unique_ptr<DeskGuide> m_guide;
};
