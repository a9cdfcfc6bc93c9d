// The rows of a chair's tab in the round's details: who paid whom, for what (the hand, how it
// was won and its fan, or the settlement), and how much. Built from the finished round's
// settlement lines; the engine gives the win behind each line and the gang money per pair.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/GameRecords.h"

class CGameLogical;

struct SettlementRow {
    std::string parties;  // "payer → payee"; several payers (joined by "、") only when the
                          // lines cannot tell what each paid
    std::string kinds;    // the line's codes, with the method and fan of a win
    int32_t money = 0;    // seen from the tab's chair: + received, - paid
    bool gang = false;    // gang money (刮风下雨)
};

// The rows of `chair`: its gang money first, then its other lines in line order. Each row is one
// payment, from one chair to another, told in the same words on the payer's and the payee's
// tab: a line received from several chairs is one row per payer, and the net gang line is one
// row per payment between two chairs, in either direction. `lines` are the engine's own
// (GethuFunList), so the n-th line is the engine's n-th; without an engine only the lines
// themselves are told.
std::vector<SettlementRow> DescribeSettlement(const std::vector<HU_INFO*>& lines,
                                              const CGameLogical* logic, uint8_t chair,
                                              const std::array<std::string, 4>& names);

// One line that says how the round went for `chair` when it did not win: "流局" when nobody
// won, then the chair's money by kind (wins, gangs, flower pig, ready hands) and the result,
// e.g. "流局  大叫 -800  本局 -800". A purse runs dry at 0 coins, so the chair may have paid
// less than its lines say: `moved`, the coins that really left or reached it, is then added,
// e.g. "胡牌 -9800  本局 -9800（实付 -4800）".
std::string DescribeRoundFor(const std::vector<HU_INFO*>& lines, uint8_t chair, bool anyWin,
                             std::optional<int64_t> moved = std::nullopt);
