/*
 * Turns a computer player's decision into a RoundCommand, for its own turn or for a claim on a
 * discard. Both functions take the chair's options from m_nChooseBuf and leave the sending to the
 * caller.
 */
#include "rules/RobotCommands.h"

#include "rules/CGameLogical.h"
#include "rules/CommonFunction.h"

RoundCommand TurnCommandOf(const CGameLogical& logic, ComputerPlayer& robot, uint8_t chair) {
    chair &= 3;
    const uint8_t* options = logic.m_nChooseBuf[chair];
    if (logic.m_PlayerData[chair].state == PS_CHOOSING) {
        const TurnChoice answer =
            robot.ChoosingCommonAfterMo(options[OPT_PENG], options[OPT_GANG], options[OPT_HU]);
        if (answer.command == CMD_HU) {
            return {chair, CMD_HU, {}};
        }
        if (answer.command == CMD_AN_GANG || answer.command == CMD_WAN_GANG) {
            const uint8_t tile = answer.tile;
            // The kind of gang is settled by the melds, not by the answer: a tile that extends one
            // goes as CMD_WAN_GANG when that option is open.
            const bool added =
                options[OPT_GANG] && CommonFunction::IsWangGangCard(tile, logic.m_StandCard[chair]);
            return {chair, added ? uint8_t{CMD_WAN_GANG} : uint8_t{CMD_AN_GANG}, {tile}};
        }
        if (answer.command == CMD_OUT_CARD && answer.position <= DRAWN_CARD_POS) {
            return {chair, CMD_OUT_CARD, {answer.position}};
        }
    }
    // Also reached when the answer holds no usable position.
    return {chair, CMD_OUT_CARD, {robot.ChoosingOutCard().position}};
}

RoundCommand ClaimCommandOf(const CGameLogical& logic, ComputerPlayer& robot, uint8_t chair) {
    chair &= 3;
    const uint8_t* options = logic.m_nChooseBuf[chair];
    return {chair, robot.ChoosingCommon(options[OPT_PENG], options[OPT_GANG], options[OPT_HU]), {}};
}
