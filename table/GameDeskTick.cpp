// The one-second tick, the desk's states with their timers, and what the desk does after each
// step of the rules engine.
#include <string>

#include "base/WriteLog.h"
#include "engine/render/Label.h"
#include "profile/Preferences.h"
#include "table/ActionBatch.h"
#include "table/DeskCardsBatch.h"
#include "table/DeskGuide.h"
#include "table/DiscardHint.h"
#include "table/GameDesk.h"
#include "table/GameMenu.h"
#include "table/MarkBatch.h"
#include "table/MyCardsBatch.h"
#include "table/TablePace.h"
#include "table/TimerSp.h"

namespace {

// Seconds a state waits before forceTimedOutMove acts for the player. States left out, such as
// DS_DRAW and DS_LOGIC_OVER, get 0: for them the forced move is the normal next step, taken as
// soon as a tick reaches the end of undateState.
uint16_t SecondsOfState(int32_t state) {
    switch (state) {
        case DS_EXCHANGE:
            return 15;
        case DS_DING_QUE:
        case DS_SELF_CHOICE:
        case DS_DISCARD:
        case DS_CLAIM:
        case DS_PICK_GANG:
            return 30;
        default:
            return 0;
    }
}

}  // namespace

// Tiles left in the wall are all tiles less those the engine has handed out so far. The label may
// be missing, in which case nothing is shown.
void GameDesk::showWallCount() {
    if (!m_remainLabel) {
        return;
    }
    m_remainLabel->setString(std::to_string(ALL_CARD_COUNT - m_logic.m_nCountAllot));
}

// True while at most one chair has won. The loop counts chairs, not wins: a chair with huCount 3
// adds 1, so one chair winning three times still gives true and two chairs with one win each give
// false.
bool GameDesk::flowerPigsPayAtWallEnd(const CGameLogical& logic) {
    int winners = 0;
    for (const PLAYER_DATA& hand : logic.m_PlayerData) {
        winners += hand.huCount > 0;
    }
    return winners <= 1;
}

// Recomputed on each tick that gets this far, so the warning also disappears by itself: when the
// human's hand is no longer judged a flower pig, when a second chair wins, or while the action
// menu is open and would share the player's attention.
void GameDesk::showFlowerPigWarning() {
    if (!m_flowerPigWarning) {
        return;
    }
    const bool late = ALL_CARD_COUNT - m_logic.m_nCountAllot <= kFlowerPigWarningTiles;
    m_flowerPigWarning->setVisible(gameMode() == MODE_BLOOD_FLOW && late &&
                                   m_deskState != DS_GAME_OVER && !m_actionMenu->isVisible() &&
                                   m_logic.JudgeHuaZhu(0) && flowerPigsPayAtWallEnd(m_logic));
}

void GameDesk::showExchangeDirection() {
    // Chair 1 sits at the left, 2 across, 3 at the right.
    static const char* const kFrom[4] = {"", "左", "对", "右"};
    const uint8_t partner = m_logic.m_ExChange[0].partner;
    // Partner indexes kFrom directly. Slot 0 is only a filler, as the human cannot be its own
    // partner, and any value outside 1 to 3 shows nothing rather than reading past the table.
    if (partner < 1 || partner > 3) {
        return;
    }
    m_myCards->markReceived(m_logic.GetExChangeCards(0), kFrom[partner]);
    m_menu->showMessage(std::string("换三张：与") + kFrom[partner] + "家" + aiName(partner) +
                        "互换\n换来的三张标有“" + kFrom[partner] + "”");
}

// A positive value from the guide overrides the player's speed setting; without a guide, or when
// it returns 0, table_pace decides. undateState compares this with m_tickSeconds to notice a
// change of speed.
float GameDesk::tickSeconds() const {
    const float guided = m_guide ? m_guide->tickSeconds() : 0;
    return guided > 0 ? guided : table_pace::factor();
}

// Remembers the interval it schedules with, since timerSecondPassed derives its count from it.
// Ticks already counted had the old length, so the count starts again.
void GameDesk::startTick() {
    m_tickSeconds = tickSeconds();
    m_ticksInSecond = 0;
    schedule(&GameDesk::undateState, m_tickSeconds);
}

// Keeps the visible countdown in real seconds whatever the pace. Ticks per second are rounded to
// the nearest whole number: 0.5 s gives 2, 0.3 s gives 3. A tick of a second or longer passes on
// every call, so the countdown then drops by one per tick.
bool GameDesk::timerSecondPassed() {
    const int ticksPerSecond = static_cast<int>(1.0f / m_tickSeconds + 0.5f);
    if (++m_ticksInSecond < ticksPerSecond) {
        return false;
    }
    m_ticksInSecond = 0;
    return true;
}

// One step of the table. The order matters: the guide may hold everything, then a pending delay is
// used up, then computer discards and finished exchange or suit phases move on, and only when none
// of these returns does the human's countdown run. At zero the move is forced.
void GameDesk::undateState(float) {
    if (m_tickSeconds != tickSeconds()) {
        startTick();  // the speed was changed on the settings panel, or by the guide
    }
    if (m_guide) {
        m_guide->update();
        if (m_guide->holdsTable()) {
            return;  // the open step waits for the player; no time runs out meanwhile
        }
    }
    showWallCount();
    showFlowerPigWarning();
    WriteLog("GameDesk状态==%d,倒计时==%d", m_deskState, m_tickDelay);
    // Each unit of delay swallows one whole tick, so neither the computer players nor the
    // countdown advance meanwhile.
    if (m_tickDelay > 0) {
        --m_tickDelay;
        return;
    }
    const uint8_t current = m_logic.m_nCurrentChair;
    // A computer player discards here without looking at m_secondsLeft, so the 30 seconds set for
    // DS_DISCARD only ever run down for the human. Robots are stored from index 0, hence chair 1
    // is m_robots[0].
    if (m_deskState == DS_DISCARD && current >= 1 && current <= 3) {
        const TurnChoice discard = m_robots[current - 1]->ChoosingOutCard();
        Action_ChooseOutCard(current, discard.tile, discard.position);
        return;
    }
    // The engine has already left the exchange while the desk still shows it. The first pass draws
    // the new hand and sets a delay of 1; the next tick only uses up that delay; the one after
    // finds m_exchangeShown set and moves on. The player thus has two ticks to see the received
    // tiles.
    if (m_deskState == DS_EXCHANGE &&
        (m_logic.m_sysPhase == PhaseDingQue || m_logic.m_sysPhase == PhaseThinkingOutCard)) {
        if (!m_exchangeShown) {
            WriteLog("没成功交换牌");
            m_myCards->SetMyCard(m_logic.m_PlayerData[0]);
            m_myCards->FocusChangeCard(m_logic.GetExChangeCards(0));
            showExchangeDirection();
            m_tickDelay = 1;
            m_exchangeShown = 1;
            m_timer->setVisible(false);
            return;
        }
        WriteLog("成功交换牌哈哈哈哈");
        // With no suit to choose, the engine goes straight from the exchange to play, and the desk
        // must skip DS_DING_QUE too.
        if (m_logic.m_sysPhase == PhaseThinkingOutCard) {
            SetDeskState(DS_DRAW);
            return;
        }
        SetDingQue();
    }
    // The engine reaches this phase once the suit choices are finished. DS_DRAW carries 0 seconds,
    // so a following tick falls through to Action_Mo.
    if (m_deskState == DS_DING_QUE && m_logic.m_sysPhase == PhaseThinkingOutCard) {
        SetDeskState(DS_DRAW);
        return;
    }
    // Counts down only when a full second's worth of ticks has gone by. The tick that brings the
    // count to 0 still returns, so the player sees 0 before the move is forced on a later tick.
    if (m_secondsLeft > 0) {
        if (!timerSecondPassed()) {
            return;
        }
        --m_secondsLeft;
        m_timer->SetTime(m_secondsLeft);
        return;
    }
    // Must be read before the move, which changes the state it depends on. States such as DS_DRAW
    // also pass through here, and they must not be noted as the player running out of time.
    const bool humansTurnLost = humanTurnOpen();
    moveForHuman([this] { forceTimedOutMove(); });
    if (humansTurnLost) {
        noteTimeOut();
    }
}

// The default move for a state whose seconds are used up. DS_DRAW and DS_LOGIC_OVER start at 0
// seconds, so for them this is the ordinary way forward.
void GameDesk::forceTimedOutMove() {
    switch (m_deskState) {
        case DS_DRAW:
            Action_Mo();
            break;
        case DS_EXCHANGE:
            ForceSelExChangeCard();
            m_timer->setVisible(false);
            break;
        case DS_DING_QUE:
            ForceQingQue();
            break;
        case DS_SELF_CHOICE:
            // Giving up the choice after a draw still leaves a tile to discard, so DS_DISCARD
            // follows with 30 seconds of its own.
            ActionX();
            SetDeskState(DS_DISCARD);
            break;
        case DS_DISCARD:
            OutCardActionForce();
            break;
        case DS_CLAIM:
        case DS_PICK_GANG:
            ActionX();
            break;
        case DS_LOGIC_OVER:
            Process_LogicOver();
            break;
        default:
            break;
    }
}

// m_deskState is stored first because SetTimer reads it. At DS_GAME_OVER the timer is left as it
// stands. With auto-play on, entering a state is also what schedules the automatic move.
void GameDesk::SetDeskState(int32_t state) {
    m_deskState = state;
    if (state != DS_GAME_OVER) {
        SetTimer(SecondsOfState(state));
    }
    if (m_autoPlay) {
        scheduleAutoMove();
    }
}

// Clearing m_ticksInSecond gives the new countdown a full first second. In DS_LOGIC_OVER the
// seconds are still stored, but the timer's drawing is left alone until Process_LogicOver sets the
// chair.
void GameDesk::SetTimer(uint16_t seconds) {
    m_timer->setVisible(true);
    m_secondsLeft = seconds;
    m_ticksInSecond = 0;
    if (m_deskState != DS_LOGIC_OVER) {
        m_timer->SetTime(seconds, m_logic.m_nCurrentChair);
        // A computer player discards on the next tick: its turn shows the pointer without a
        // countdown that would stand still at its full time.
        // In the guide the player's turn waits for as long as the player reads.
        m_timer->showSeconds(!m_guide &&
                             !(m_deskState == DS_DISCARD && m_logic.m_nCurrentChair != 0));
    }
}

// Brings the table up to date after a step of the engine, then lets the engine's phase decide what
// comes next. The redraw comes first because the calls in the switch can open menus or end the
// round on top of it. Only the current chair's hand is redrawn, but the table tiles of all four
// are.
void GameDesk::Process_LogicOver() {
    m_humanWaits = readHumanWaits(m_logic);  // the exchange changes the hand too
    DrawLastAction();
    m_activeChair = m_logic.m_nCurrentChair;
    m_deskCards->SetCardStand(m_logic.m_StandCard);
    DrawTableCards();
    if (m_activeChair >= 1 && m_activeChair <= 3) {
        m_deskCards->SetCardHand(m_logic.m_PlayerData);
    } else if (m_activeChair == 0) {
        m_myCards->setWon(humanHasWon());
        m_myCards->SetMyCard(m_logic.m_PlayerData[0]);
    }
    m_timer->SetChair(m_activeChair);

    switch (m_logic.m_sysPhase) {
        case PhaseThinkingOutCard:
            Action_Mo();
            break;
        case PhaseChoosing: {
            const PLAYER_DATA& human = m_logic.m_PlayerData[0];
            m_humanClaimFlag = human.claimFlag;
            // Another chair's discard is shown enlarged for the human only if it can be claimed. A
            // pending robbed gang suppresses this once, and the flag is then cleared.
            if (!m_robGangPending && m_logic.m_OutCard.chair != 0 && human.claimFlag) {
                m_deskCards->OutCardAction(m_logic.m_PlayerData, m_logic.m_OutCard);
            }
            m_robGangPending = 0;
            if (human.state == PS_CHOOSING) {
                const uint8_t* options = m_logic.m_nChooseBuf[0];
                if (takesHuForHuman(options)) {
                    scheduleOnce(&GameDesk::autoHu, 0.5f * table_pace::factor());
                } else {
                    openClaimMenu();
                }
                // DS_CLAIM is set before the robots answer. Their answers may close the window,
                // and setting it afterwards would put the desk back into a claim that is already
                // decided.
                SetDeskState(DS_CLAIM);
            }
            answerClaimsOfRobots();
            break;
        }
        case PhaseSetOver:
            GameOver();
            break;
        default:
            break;
    }
}

// Asks the computer players in chair order, skipping those the engine offers nothing. The phase is
// checked again before each chair, as m_nChooseBuf is only meaningful while the window is open.
void GameDesk::answerClaimsOfRobots() {
    for (uint8_t chair = 1; chair <= 3; ++chair) {
        // An earlier answer may have closed the window already.
        if (m_logic.m_sysPhase != PhaseChoosing) {
            return;
        }
        if (m_logic.m_PlayerData[chair].state != PS_CHOOSING) {
            continue;
        }
        const uint8_t* options = m_logic.m_nChooseBuf[chair];
        const uint8_t command = m_robots[chair - 1]->ChoosingCommon(
            options[OPT_PENG] != 0, options[OPT_GANG] != 0, options[OPT_HU] != 0);
        if (command == CMD_HU) {
            Action_H(chair);
        } else {
            sendCommand(chair, command);
        }
    }
}

// Shared by play and replay: draws whatever the engine's last command was, for the chair now
// current.
void GameDesk::DrawLastAction() {
    const uint8_t chair = m_logic.m_nCurrentChair;
    switch (m_logic.m_nLastCmd) {
        case CMD_PENG:
            m_marks->SetMarkAction(chair, CMD_PENG, 0);
            m_deskCards->SetAllOutCardHide();
            ShowCardNo13();
            break;
        case CMD_ZHI_GANG:
        case CMD_AN_GANG:
        case CMD_WAN_GANG:
            m_marks->SetMarkAction(chair, m_logic.m_nLastCmd, 0);
            m_deskCards->SetAllOutCardHide();
            break;
        case CMD_HU:
            if (gameMode() == MODE_BLOOD_FIGHT) {
                DrawHu();
            } else {
                ShowHu();
            }
            break;
        default:
            break;
    }
}

void GameDesk::DrawTableCards() {
    for (uint8_t chair = 0; chair < GAME_PLAYER; ++chair) {
        m_deskCards->SetCardTable(chair, m_logic.m_nTableCount[chair],
                                  m_logic.m_nTableCards[chair]);
    }
}

// Shows the drawn tile, then either offers the choice the draw allows or opens the discard. The
// check against 3 also guards the index into m_PlayerData.
void GameDesk::Action_Mo() {
    m_activeChair = m_logic.m_nCurrentChair;
    ShowCardNo13();
    if (m_activeChair > 3) {
        return;
    }
    if (m_logic.m_PlayerData[m_activeChair].state == PS_CHOOSING) {
        Process_AfterMoPlayerChoose(m_activeChair);
        return;
    }
    SetDeskState(DS_DISCARD);
    if (m_activeChair == 0 && !humanHasWon()) {
        m_myCards->refreshJiao(m_tingCount, m_tingTable.candidates);
        showDiscardHint();
    }
}

void GameDesk::showDiscardHint() {
    // In the guide its hand shows the move: a second mark could point elsewhere.
    if (Preferences::current().discardHint && !humanHasWon() && !m_guide) {
        m_myCards->showHint(DiscardHint::discardPosition(m_logic));
    }
}

// The menu has to be shown first, since a hidden one gets no hint. The three kinds of gang share
// one button.
void GameDesk::showAnswerHint(bool afterDraw) {
    if (!Preferences::current().discardHint || !m_actionMenu->isVisible() || m_guide) {
        return;
    }
    switch (DiscardHint::answer(m_logic, afterDraw)) {
        case CMD_HU:
            m_actionMenu->showHint(ActionBatch::BTN_HU);
            break;
        case CMD_PENG:
            m_actionMenu->showHint(ActionBatch::BTN_PENG);
            break;
        case CMD_ZHI_GANG:
        case CMD_AN_GANG:
        case CMD_WAN_GANG:
            m_actionMenu->showHint(ActionBatch::BTN_GANG);
            break;
        default:  // pass, or go on to discard after a draw
            m_actionMenu->showHint(ActionBatch::BTN_PASS);
            break;
    }
}

// For a winner who has a choice to make, no discard is scheduled here: Process_AfterMoPlayerChoose
// takes the win instead. Ting hints are worked out only for a human who has not won.
void GameDesk::ShowCardNo13() {
    m_activeChair = m_logic.m_nCurrentChair;
    if (m_activeChair >= 1 && m_activeChair <= 3) {
        const uint8_t drawn = m_logic.m_PlayerData[m_activeChair].drawnCard;
        m_deskCards->MoCardActive(m_activeChair, drawn);
        WriteLog("AI摸牌%d, %d \n", m_activeChair, drawn);
        return;
    }
    if (m_activeChair != 0) {
        return;
    }
    WriteLog("玩家摸牌");
    m_myCards->MoCardActive(m_logic.m_PlayerData[0]);
    if (humanHasWon()) {
        // A winner who plays on (mode 2) throws every draw by itself.
        if (m_logic.m_PlayerData[0].state != PS_CHOOSING) {
            scheduleOnce(&GameDesk::autoDiscard, table_pace::factor());
        }
        return;
    }
    ShowTingHu();
}

// A computer player answers at once, and declining comes back as CMD_OUT_CARD with the tile
// already chosen. The human takes two steps instead: DS_SELF_CHOICE, then DS_DISCARD.
void GameDesk::Process_AfterMoPlayerChoose(uint8_t chair) {
    const uint8_t* options = m_logic.m_nChooseBuf[chair];
    if (chair >= 1 && chair <= 3) {
        const TurnChoice choice = m_robots[chair - 1]->ChoosingCommonAfterMo(
            options[OPT_PENG] != 0, options[OPT_GANG] != 0, options[OPT_HU] != 0);
        switch (choice.command) {
            case CMD_OUT_CARD:
                Action_ChooseOutCard(m_activeChair, choice.tile, choice.position);
                break;
            case CMD_AN_GANG:
            case CMD_WAN_GANG:
                // The gang's voice and animation come with the command, from the gang itself.
                Action_ChooseMoGCard(m_activeChair, choice.tile);
                break;
            case CMD_HU:
                Action_H(chair);
                break;
            default:
                break;
        }
        return;
    }
    if (takesHuForHuman(options)) {
        scheduleOnce(&GameDesk::autoHu, 0.5f * table_pace::factor());
    } else {
        openSelfChoiceMenu();
    }
    SetDeskState(DS_SELF_CHOICE);
}

// The win must be on offer. A human who has already won takes each further one without asking;
// before the first win the setting decides.
bool GameDesk::takesHuForHuman(const uint8_t* options) const {
    return options[OPT_HU] && (humanHasWon() || Preferences::current().autoHu);
}

// Under auto-play no menu opens, because SetDeskState schedules the move itself.
void GameDesk::openClaimMenu() {
    if (m_autoPlay) {
        return;
    }
    const uint8_t* options = m_logic.m_nChooseBuf[0];
    m_actionMenu->show(options[OPT_PENG] != 0, false, options[OPT_GANG] != 0, options[OPT_HU] != 0,
                       false);
    showAnswerHint(false);
}

void GameDesk::openSelfChoiceMenu() {
    if (m_autoPlay) {
        return;
    }
    const uint8_t* options = m_logic.m_nChooseBuf[0];
    // Here the peng option goes into the second argument; openClaimMenu passes it as the first.
    m_actionMenu->show(false, options[OPT_PENG] != 0, options[OPT_GANG] != 0, options[OPT_HU] != 0,
                       true);
    showAnswerHint(true);
}
