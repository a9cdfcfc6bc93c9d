/*
 * Supplies log text for suits, meld kinds and command ids, the last by offset from CMD_OUT_CARD:
 * 38 reads slot 7.
 */
#include "rules/GameRecords.h"

const char* const cTypeName[3] = {"万", "条", "筒"};
const char* const cTypeStand[5] = {"顺", "刻", "明杠", "暗杠", "弯杠"};

const char* CmdIdName(int nCmdID) {
    static const char* const kNames[8] = {"出牌", "取消", "吃", "碰", "直杠", "暗杠", "弯杠", "胡"};
    if (nCmdID >= CMD_OUT_CARD && nCmdID <= CMD_HU) {
        return kNames[nCmdID - CMD_OUT_CARD];
    }
    return "unknown";
}
