/*
 * Puts a short-lived computer player on the running round as chair 0 and asks it one question:
 * which tile to discard, or how to answer the open offer. Both functions hold a KeptHuLists until
 * they return.
 */
#include "table/DiscardHint.h"

#include "rules/Robot.h"
#include "table/KeptHuLists.h"

namespace {

Robot adviser(CGameLogical& logic) {
    Robot robot;
    robot.Init(&logic, 0);
    robot.SetAILevel(DiscardHint::kLevel);
    return robot;
}

}  // namespace

uint8_t DiscardHint::discardPosition(CGameLogical& logic) {
    const KeptHuLists kept(logic, 0);
    Robot robot = adviser(logic);
    robot.ChoosingOutCard();
    return robot.GetSelectedIndex();
}

uint8_t DiscardHint::answer(CGameLogical& logic, bool afterDraw) {
    const KeptHuLists kept(logic, 0);
    Robot robot = adviser(logic);
    // The offer open to chair 0, one byte per option; any nonzero byte counts as offered.
    const uint8_t* options = logic.m_nChooseBuf[0];
    if (afterDraw) {
        // As the desk asks its computer players: after a draw the peng byte stands for a concealed
        // gang.
        return robot.ChoosingCommonAfterMo(options[OPT_PENG] != 0, options[OPT_GANG] != 0,
                                           options[OPT_HU] != 0);
    }
    return robot.ChoosingCommon(options[OPT_PENG] != 0, options[OPT_GANG] != 0,
                                options[OPT_HU] != 0);
}
