// Moves: the human's input from the views, the computer players' decisions and the forced moves
// of time-outs, each turned into a command for the rules engine.
#include <cstring>

#include "base/WriteLog.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"
#include "rules/CommonFunction.h"
#include "table/ActionBatch.h"
#include "table/DeskCardsBatch.h"
#include "table/GameDesk.h"
#include "table/GameMenu.h"
#include "table/MarkBatch.h"
#include "table/MyCardsBatch.h"
#include "table/TablePace.h"
#include "table/TimerSp.h"

// Both sendCommand and ActionExChangCard end here, so the round log that keptRound copies holds
// the commands in the order the engine received them.
void GameDesk::sendToEngine(uint8_t chair, uint8_t command, const uint8_t bytes[3]) {
    RoundCommand sent{chair, command, {bytes[0], bytes[1], bytes[2]}};
    // Past the limit a command still reaches the engine but is no longer logged.
    if (m_roundLog.commands.size() < LoggedRound::kMaxCommands) {
        m_roundLog.commands.push_back(sent);
    }
    uint8_t payload[8] = {};
    std::memcpy(payload, sent.payload, sizeof sent.payload);
    m_logic.OnGameMessage(chair, command, payload, sizeof payload);
}

// For the human, the waits are read after the engine has taken the command, so they reflect the
// new hand. noteHumanMove then clears the time-out count, unless the move runs inside
// moveForHuman.
void GameDesk::sendCommand(uint8_t chair, uint8_t command, uint8_t byte0) {
    const uint8_t bytes[3] = {byte0, 0, 0};
    sendToEngine(chair, command, bytes);
    if (chair == 0) {
        m_humanWaits = readHumanWaits(m_logic);
        noteHumanMove();
    }
}

void GameDesk::playEffect(const std::string& file) {
    if (!file.empty()) {
        engine::AudioEngine::getInstance().playEffect(file);
    }
}

// An exchange carries three tiles where sendCommand carries one byte, so it goes to sendToEngine
// directly and has to call noteHumanMove itself.
void GameDesk::ActionExChangCard(uint8_t chair, const uint8_t tiles[3]) {
    sendToEngine(chair, CMD_EXCHANGE, tiles);
    if (chair == 0) {
        noteHumanMove();
    }
}

// ---- the views' calls ------------------------------------------------------------------------

void GameDesk::Action_ChooseCard(uint8_t chair, uint8_t tile, uint8_t index) {
    // A tap on the hand means a gang or a discard depending on the desk state; in other states it
    // does nothing.
    if (m_deskState == DS_PICK_GANG) {
        Action_ChooseMoGCard(chair, tile);
    } else if (m_deskState == DS_DISCARD) {
        Action_ChooseOutCard(chair, tile, index);
    }
}

void GameDesk::ActionX() {
    m_actionMenu->hide();
    // Passing after an own draw sends nothing to the engine: the desk just moves on to the
    // discard. That is why noteHumanMove is called here by hand. A passed claim goes out as
    // CMD_CANCEL below.
    if (m_deskState == DS_SELF_CHOICE) {
        noteHumanMove();
        SetDeskState(DS_DISCARD);
        showDiscardHint();
        if (humanHasWon()) {
            // Touches on the hand are refused now; the winner's draw goes by itself.
            scheduleOnce(&GameDesk::autoDiscard, table_pace::factor());
        }
        return;
    }
    sendCommand(0, CMD_CANCEL);
}

void GameDesk::ActionP() {
    m_myCards->clearJiao();
    sendCommand(0, CMD_PENG);
}

void GameDesk::ActionZG() {
    m_myCards->clearJiao();
    sendCommand(0, CMD_ZHI_GANG);
}

void GameDesk::ActionMoG() {
    m_myCards->clearJiao();
    const std::array<uint8_t, 4> tiles = gangableTiles();
    int count = 0;
    // The list ends at the first INVALID_BYTE or after four tiles; {a, b, INVALID_BYTE,
    // INVALID_BYTE} gives 2.
    while (count < 4 && tiles[count] != INVALID_BYTE) {
        ++count;
    }
    // A single tile needs no picking. With several, DS_PICK_GANG makes Action_ChooseCard hand the
    // next tap to Action_ChooseMoGCard.
    if (count == 1) {
        Action_ChooseMoGCard(0, tiles[0]);
        return;
    }
    m_myCards->ChooseCardAfterAction(tiles.data());
    SetDeskState(DS_PICK_GANG);
}

std::array<uint8_t, 4> GameDesk::gangableTiles() const {
    // An m_activeChair above 3 names no seat, and chair 0 stands in for it as an index into
    // m_nChooseBuf.
    const uint8_t active = m_activeChair <= 3 ? m_activeChair : 0;
    return CommonFunction::GetAGEnableCards(m_logic.m_PlayerData[0], m_logic.m_StandCard[0],
                                            m_logic.m_nChooseBuf[active][OPT_GANG] != 0);
}

void GameDesk::Action_H(uint8_t chair) {
    sendCommand(chair, CMD_HU);
    // The method is read from m_HuCurt after the engine has handled the hu, so this must follow
    // sendCommand.
    m_marks->SetMarkAction(chair, CMD_HU, m_logic.m_HuCurt[chair & 3].method);
    m_myCards->clearJiao();
}

void GameDesk::ActionDingQue(uint8_t chair, uint8_t suit) {
    sendCommand(chair, CMD_DING_QUE, suit);
    if (chair == 0) {
        m_myCards->setVoidSuit(suit);
        m_marks->showDingQueSigns(false);
    }
    m_marks->SetMarkDingQue(chair, suit);
}

// Returns 1 only when three tiles were sent. Cancelling with confirm 0 resets the selection, and a
// selection that getSelExchangeCard rejects is left as it is.
int GameDesk::ActionSelExCard(int confirm) {
    if (confirm == 0) {
        m_myCards->reSelExchangeCard();
        return 0;
    }
    uint8_t tiles[3];
    if (!m_myCards->getSelExchangeCard(tiles)) {
        return 0;
    }
    ActionExChangCard(0, tiles);
    return 1;
}

// ---- discards ----------------------------------------------------------------------------------

void GameDesk::Action_ChooseOutCard(uint8_t chair, uint8_t tile, uint8_t index) {
    WriteLog("player %d choose card : %d,%d", chair, tile, index);
    // The engine gets the position in the hand, not the tile. For the human, tile serves the sound
    // and the picture; for a computer player both come from m_OutCard afterwards, so callers may
    // pass any tile.
    sendCommand(chair, CMD_OUT_CARD, index);
    if (chair == 0) {
        // The tiles received in the exchange stay marked until the human's first discard.
        m_myCards->clearReceived();
        playEffect(CommonFunction::GetSoundByByte(m_seatGenders[0], tile));
        m_myCards->setWon(humanHasWon());
        m_myCards->SetMyCard(m_logic.m_PlayerData[0]);
        m_myCards->hideMoCard();
        m_deskCards->HighlightFace(INVALID_BYTE);  // the raised tile is gone
        OUTED_CARD shown = {0, tile};
        m_deskCards->OutCardAction(m_logic.m_PlayerData, shown);
        DrawTableCards();
        return;
    }
    WriteLog("电脑应该在此播放出牌动画");
    const OUTED_CARD& out = m_logic.m_OutCard;
    // Draws only a valid discard by a computer player, and skips it when the last command was a
    // cancel while m_humanClaimFlag is set.
    if (out.chair != 0 && out.chair <= 3 && out.card != INVALID_BYTE &&
        !(m_logic.m_nLastCmd == CMD_CANCEL && m_humanClaimFlag)) {
        playEffect(CommonFunction::GetSoundByByte(m_seatGenders[out.chair], out.card));
        m_deskCards->OutCardAction(m_logic.m_PlayerData, out);
        DrawTableCards();
    }
}

// A computer player throws the tile at the drawn position, with 0 as a filler for the tile. For
// the human, m_myCards picks the card, and its own index goes to the engine.
void GameDesk::OutCardActionForce() {
    if (m_activeChair >= 1 && m_activeChair <= 3) {
        Action_ChooseOutCard(m_activeChair, 0, DRAWN_CARD_POS);
        return;
    }
    MyCard* card = m_myCards->GetForceOutCard();
    Action_ChooseOutCard(0, card->m_tile, card->m_handIndex);
}

// Runs after a delay, so state and turn are checked again: the discard may have been made
// meanwhile. moveForHuman keeps it from counting as the human's own move.
void GameDesk::autoDiscard(float) {
    if (m_deskState == DS_DISCARD && m_logic.m_nCurrentChair == 0) {
        moveForHuman([this] { OutCardActionForce(); });
    }
}

// The hu must still be on offer when this fires; otherwise nothing is sent.
void GameDesk::autoHu(float) {
    if (m_logic.m_nChooseBuf[0][OPT_HU] && m_logic.m_PlayerData[0].state == PS_CHOOSING) {
        moveForHuman([this] { Action_H(0); });
    }
}

// ---- gangs after an own draw -------------------------------------------------------------------

void GameDesk::Action_ChooseMoGCard(uint8_t chair, uint8_t tile) {
    // Here an m_activeChair above 3 falls back to the chair that gangs, not to chair 0 as in
    // gangableTiles.
    const uint8_t active = m_activeChair <= 3 ? m_activeChair : chair;
    uint8_t command = CMD_AN_GANG;
    // A gang is sent as concealed unless the option is set and the tile fits the chair's
    // m_StandCard, which makes it an added gang.
    if (m_logic.m_nChooseBuf[active][OPT_GANG] &&
        CommonFunction::IsWangGangCard(tile, m_logic.m_StandCard[chair & 3])) {
        command = CMD_WAN_GANG;
    }
    sendCommand(chair, command, tile);
    m_marks->SetMarkAction(chair, command, 0);
    // The engine's phase after the command decides what follows. A finished round or an open
    // choice goes to OnLogicOver, and the redrawing below is skipped.
    if (m_logic.m_sysPhase == PhaseSetOver) {
        OnLogicOver(0);
        return;
    }
    if (m_logic.m_sysPhase == PhaseChoosing) {
        // Someone may rob the added gang with a hu.
        m_robGangPending = 1;
        OnLogicOver(0);
        return;
    }
    if (chair == 0) {
        m_myCards->setWon(humanHasWon());
        m_myCards->SetMyCard(m_logic.m_PlayerData[0]);
    } else {
        m_deskCards->SetCardHand(m_logic.m_PlayerData);
    }
    m_deskCards->SetCardStand(m_logic.m_StandCard);
    ShowCardNo13();
    // After the gang the chair may have a new choice, such as another gang or a hu; only without
    // one does it go straight to the discard.
    if (m_logic.m_PlayerData[chair & 3].state == PS_CHOOSING) {
        Process_AfterMoPlayerChoose(chair);
    } else {
        SetDeskState(DS_DISCARD);
    }
}

// ---- void suit and exchange --------------------------------------------------------------------

void GameDesk::SetDingQue() {
    // Under auto-play autoMove picks the suit, so the menu stays closed; reopenHumanChoice shows
    // it if the human takes over first.
    if (!m_autoPlay) {
        m_actionMenu->showDingQue();
    }
    for (uint8_t chair = 1; chair <= 3; ++chair) {
        ActionDingQue(chair, m_robots[chair - 1]->DingQue());
    }
    SetDeskState(DS_DING_QUE);
    m_marks->showDingQueSigns(true);
}

void GameDesk::ForceQingQue() {
    chooseVoidSuitForHuman(MyCardsBatch::ForceQingQue(m_logic.m_PlayerData[0]));
}

// Used for both the forced choice and auto-play. The menu may still be open in either case, so it
// is hidden here.
void GameDesk::chooseVoidSuitForHuman(uint8_t suit) {
    ActionDingQue(0, suit);
    m_actionMenu->hide();
}

void GameDesk::ForceSelExChangeCard() {
    if (m_myCards->getHaveSelExCard()) {
        return;  // sent by the confirm button; the others have not all sent yet
    }
    uint8_t tiles[3];
    MyCardsBatch::ForceSelExChangeCard(m_logic.m_PlayerData[0], tiles);
    sendExchangeForHuman(tiles);
}

void GameDesk::sendExchangeForHuman(const uint8_t tiles[3]) {
    // Drops a half-made selection first, then sets the flag that humanTurnOpen and
    // ForceSelExChangeCard test, so that no second exchange is sent for the human.
    m_myCards->reSelExchangeCard();
    m_myCards->setHaveSelExCard(true);
    ActionExChangCard(0, tiles);
    m_menu->hideSelExchangeCardMsg();
}
