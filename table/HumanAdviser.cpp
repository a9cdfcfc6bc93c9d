/*
 * Puts each question for chair 0 to a new Robot set up on the given round, so no robot state
 * carries over from one answer to the next.
 */
#include "table/HumanAdviser.h"

#include "rules/CGameLogical.h"
#include "rules/Robot.h"

namespace {

Robot adviser(CGameLogical& logic) {
    Robot robot;
    robot.Init(&logic, 0);
    robot.SetAILevel(HumanAdviser::kLevel);
    return robot;
}

}  // namespace

void HumanAdviser::exchangeTiles(CGameLogical& logic, uint8_t out[3]) {
    adviser(logic).SelExChangeCard(out);
}

uint8_t HumanAdviser::voidSuit(CGameLogical& logic) {
    return adviser(logic).DingQue();
}

HumanAdviser::Move HumanAdviser::discard(CGameLogical& logic) {
    // Held in a variable because the tile and position are read back from the same robot once it
    // has decided.
    Robot robot = adviser(logic);
    robot.ChoosingOutCard();
    return {CMD_OUT_CARD, robot.GetSelectedCard(), robot.GetSelectedIndex()};
}

HumanAdviser::Move HumanAdviser::answer(CGameLogical& logic, bool afterDraw) {
    Robot robot = adviser(logic);
    const uint8_t* options = logic.m_nChooseBuf[0];
    if (afterDraw) {
        // As the desk asks its computer players: after a draw the peng byte stands for a
        // concealed gang.
        const uint8_t command = robot.ChoosingCommonAfterMo(
            options[OPT_PENG] != 0, options[OPT_GANG] != 0, options[OPT_HU] != 0);
        return {command, robot.GetSelectedCard(), robot.GetSelectedIndex()};
    }
    const uint8_t command =
        robot.ChoosingCommon(options[OPT_PENG] != 0, options[OPT_GANG] != 0, options[OPT_HU] != 0);
    // A claim answers another chair's discard, so no tile or position from the hand goes with it.
    return {command, INVALID_BYTE, INVALID_BYTE};
}
