// The one entry point: which chair may send what in which phase, and the checks of payloads
// that would otherwise duplicate or destroy tiles.
#include "base/WriteLog.h"
#include "rules/CGameLogical.h"

// Returns 1 when the command was accepted and 0 when it was refused. The phase alone decides which
// handler sees the command, so a command that belongs to another phase is turned down there
// without touching the round.
int CGameLogical::OnGameMessage(uint8_t chair, uint8_t nCmdID, const void* payload, int length) {
    if (chair >= GAME_PLAYER) {
        WriteLog("OnGameMessage chair %d out of range", chair);
        return 0;
    }
    const uint8_t* bytes = static_cast<const uint8_t*>(payload);
    // With no payload the length counts as 0 whatever the caller passed, so HasPayload refuses the
    // commands that read bytes, while those that need none, such as CMD_HU, still work.
    if (bytes == nullptr) {
        length = 0;
    }
    switch (m_sysPhase) {
        case PhaseExChange:
            return OnExchangeCommand(chair, nCmdID, bytes, length);
        case PhaseDingQue:
            return OnDingQueCommand(chair, nCmdID, bytes, length);
        case PhaseThinkingOutCard:
            WriteLog("OnGameMessage player = %d, nCmdID = %s, m_sysPhase = %d", chair,
                     CmdIdName(nCmdID), m_sysPhase);
            return OnThinkingCommand(chair, nCmdID, bytes, length);
        case PhaseChoosing:
            WriteLog("OnGameMessage player = %d, nCmdID = %s, m_sysPhase = %d", chair,
                     CmdIdName(nCmdID), m_sysPhase);
            // An answer to a discard carries no tile of its own, so the payload is not passed on.
            return OnChoosingCommand(chair, nCmdID);
        default:
            return 0;  // before the deal and after the round nothing is accepted
    }
}

namespace {
// Payload bytes a command reads; a shorter payload is refused rather than read past its end.
bool HasPayload(int length, int needed, uint8_t chair, uint8_t nCmdID) {
    if (length >= needed) {
        return true;
    }
    WriteLog("chair[%d] cmd %d payload too short: %d \n", chair, nCmdID, length);
    return false;
}
}  // namespace

int CGameLogical::OnExchangeCommand(uint8_t chair, uint8_t nCmdID, const uint8_t* payload,
                                    int length) {
    if (nCmdID != CMD_EXCHANGE) {
        return 0;
    }
    // A second exchange from the same chair is refused, as its tiles have already been handed over
    // for this round.
    if (m_ExChange[chair].sent) {
        WriteLog("chair[%d] ExChange Card recved \n", chair);
        return 0;
    }
    // The length test must stand first: HoldsExchangeTiles is given no length and could not tell
    // that fewer than three bytes arrived.
    if (!HasPayload(length, 3, chair, nCmdID) || !HoldsExchangeTiles(chair, payload)) {
        return 0;
    }
    HandleExChangeCard(chair, payload);
    return 1;
}

int CGameLogical::OnDingQueCommand(uint8_t chair, uint8_t nCmdID, const uint8_t* payload,
                                   int length) {
    if (nCmdID != CMD_DING_QUE) {
        return 0;
    }
    if (m_DingQue[chair].chosen) {
        WriteLog("chair[%d] Ding Que recved \n", chair);
        return 0;
    }
    if (!HasPayload(length, 1, chair, nCmdID)) {
        return 0;
    }
    // Suit numbers start at 0 and the byte is unsigned, so this one comparison covers the whole
    // range.
    if (payload[0] > PAI_TONG) {
        WriteLog("chair[%d] Ding Que card type error \n", chair);
        return 0;
    }
    HandleDingQue(chair, payload[0]);
    return 1;
}

// Hand tiles are right-aligned in their slots. With handCount 10 the first HAND_CARD_COUNT - 10
// positions are empty and refused, and the filled ones run up to the slot before the drawn tile.
bool CGameLogical::IsDiscardPosition(uint8_t chair, uint8_t position) const {
    const PLAYER_DATA& hand = m_PlayerData[chair];
    // A discard from the hand lists needs the drawn tile to take its place.
    const bool valid =
        hand.drawnCard < MAX_CARD_CODE &&
        (position == DRAWN_CARD_POS ||
         (position < DRAWN_CARD_POS && position >= HAND_CARD_COUNT - hand.handCount));
    if (!valid) {
        WriteLog("chair[%d] discard position %d holds no tile \n", chair, position);
    }
    return valid;
}

bool CGameLogical::CanDeclareAnGang(uint8_t chair, uint8_t tile) const {
    const PLAYER_DATA& hand = m_PlayerData[chair];
    // The drawn tile is kept outside the suit lists, so it is added by hand: three copies in the
    // list and the fourth just drawn make 4.
    const int copies = CountInHand(chair, tile) + (hand.drawnCard == tile ? 1 : 0);
    if (tile >= MAX_CARD_CODE || copies != 4) {
        WriteLog("chair[%d] an gang of %d refused: %d copies \n", chair, tile, copies);
        return false;
    }
    return true;
}

bool CGameLogical::CanDeclareWanGang(uint8_t chair, uint8_t tile) const {
    const bool hasPeng = FindMeld(chair, MELD_KE, tile) >= 0;
    // The range test keeps a payload of 255 from matching an empty drawnCard, which holds the same
    // value.
    const bool inHand = tile < MAX_CARD_CODE &&
                        (m_PlayerData[chair].drawnCard == tile || CountInHand(chair, tile) > 0);
    if (!hasPeng || !inHand) {
        WriteLog("chair[%d] wan gang of %d refused \n", chair, tile);
        return false;
    }
    return true;
}

int CGameLogical::OnThinkingCommand(uint8_t chair, uint8_t nCmdID, const uint8_t* payload,
                                    int length) {
    m_nLastZiMoChair = INVALID_BYTE;
    if (chair != m_nCurrentChair) {
        WriteLog("error cmd in PhaseThinkingOutCard");
        return 0;
    }
    // In the branches that read a payload, the checks come before the clearing, so a refused
    // command leaves the chair's offers as they were and it can still answer properly.
    switch (nCmdID) {
        case CMD_OUT_CARD:
            if (!HasPayload(length, 1, chair, nCmdID) || !IsDiscardPosition(chair, payload[0])) {
                return 0;
            }
            ClearChooseBuf(chair);
            ClearQiangGang();
            HandleOutCard(chair, payload[0]);
            break;
        case CMD_CANCEL:
            // Passing on a gang or a win does not end the turn. The chair only drops its offers
            // and still owes a discard, which arrives as a later CMD_OUT_CARD.
            m_PlayerData[chair].state = PS_DISCARD;
            ClearChooseBuf(chair);
            ClearQiangGang();
            break;
        case CMD_AN_GANG:
            if (!HasPayload(length, 1, chair, nCmdID) || !CanDeclareAnGang(chair, payload[0])) {
                return 0;
            }
            ClearChooseBuf(chair);
            ClearQiangGang();
            HandleChooseAnGang(chair, payload[0]);
            break;
        case CMD_WAN_GANG:
            if (!HasPayload(length, 1, chair, nCmdID) || !CanDeclareWanGang(chair, payload[0])) {
                return 0;
            }
            // Unlike the other moves, this one does not call ClearQiangGang, so
            // HandleChooseMingGangM runs with that state untouched.
            ClearChooseBuf(chair);
            HandleChooseMingGangM(chair, payload[0]);
            break;
        case CMD_HU:
            // The win is handled before the clearing, the reverse of the discard and gang
            // branches, so HandleHuZiMo still finds the options and the qiang-gang state in place.
            HandleHuZiMo(chair);
            ClearChooseBuf(chair);
            ClearQiangGang();
            break;
        default:
            WriteLog("Invaild cmd int the state PhaseThinkingOutCard \n");
            WriteLog("the nCmdID == %d \n", nCmdID);
            return 0;
    }
    if (m_pDesk != nullptr) {
        m_pDesk->OnLogicOver(0);
    }
    return 1;
}

// Gathers the answers to a discard. Each accepted answer closes that chair's options and may
// become the best claim; the result is worked out only once no other chair still has an option
// open.
int CGameLogical::OnChoosingCommand(uint8_t chair, uint8_t nCmdID) {
    if (chair == m_nCurrentChair) {
        WriteLog("CurrentPlayer cant send cmd in the state PhaseChoosing");
        WriteLog("the nCmdID == %d", nCmdID);
        return 0;
    }
    const uint8_t* options = m_nChooseBuf[chair];
    switch (nCmdID) {
        case CMD_CANCEL:
            // A cancel counts only from a chair that was offered something; a chair with nothing
            // open has nothing to decline.
            if (!options[OPT_PENG] && !options[OPT_GANG] && !options[OPT_HU]) {
                WriteLog("Error take place in cancel");
                return 0;
            }
            ClearChooseBuf(chair);
            m_PlayerData[chair].state = PS_IDLE;
            break;
        case CMD_PENG:
            if (!options[OPT_PENG]) {
                WriteLog("Error take place in peng");
                return 0;
            }
            ClearChooseBuf(chair);
            break;
        case CMD_ZHI_GANG:
            if (!options[OPT_GANG]) {
                WriteLog("Error take place in ming gang");
                return 0;
            }
            ClearChooseBuf(chair);
            break;
        case CMD_HU: {
            // A chair that has left takes no part, and one answer per chair: a repeated hu
            // would be judged and paid twice.
            bool claimed = IsLeft(chair);
            for (int i = 0; i < m_nHuClaimCount; ++i) {
                claimed = claimed || m_nHuClaimChair[i] == chair;
            }
            // Three is the most there can be: four chairs less the current one, which was turned
            // away above.
            if (claimed || m_nHuClaimCount >= 3) {
                WriteLog("chair[%d] hu claim refused \n", chair);
                return 0;
            }
            ClearChooseBuf(chair);
            m_nHuClaimChair[m_nHuClaimCount++] = chair;
            break;
        }
        default:
            WriteLog("Invaild cmd int the state PhaseThinkingOutCard \n");
            WriteLog("the nCmdID == %d \n", nCmdID);
            return 0;
    }
    // The command's number serves as its priority. The comparison is strict, so of two equal
    // claims the first to arrive stays the best, and commands up to CMD_OUT_CARD never become a
    // claim.
    if (nCmdID > m_nLastCmd && nCmdID > CMD_OUT_CARD) {
        m_nBestClaimChair = chair;
        m_nLastCmd = nCmdID;
    }
    // Say chair 0 discarded and chairs 1 and 2 have options. After chair 1 answers, chair 2's
    // flags keep the sum above 0 and the call returns without a result; chair 2's answer brings it
    // to 0. Chairs that have left are skipped, or the table would wait for them forever.
    int open = 0;
    for (uint8_t other = 0; other < GAME_PLAYER; ++other) {
        if (other != m_nCurrentChair && !IsLeft(other)) {
            for (int k = 0; k < 4; ++k) {
                open += m_nChooseBuf[other][k];
            }
        }
    }
    if (open != 0) {
        return 1;
    }
    HandleChooseResult();
    // The claims are wiped only after HandleChooseResult, so they are still there while the result
    // is worked out.
    m_nHuClaimCount = 0;
    std::memset(m_nHuClaimChair, INVALID_BYTE, sizeof m_nHuClaimChair);
    if (m_pDesk != nullptr) {
        m_pDesk->OnLogicOver(0);
    }
    return 1;
}

void CGameLogical::ClearChooseBuf(uint8_t chair) {
    std::memset(m_nChooseBuf[chair], 0, 4);
}
