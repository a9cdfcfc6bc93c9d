/*
 * Turns the round's settlement lines into text for one chair. DescribeSettlement makes a row for
 * each of the chair's lines, with its kinds, its parties and its money; DescribeRoundFor adds the
 * same lines up by kind into a single summary. Position in the list matters: the index is used to
 * ask the logic about a win, and a win's payers are looked for just before its receiving line. The
 * list must therefore stay in settlement order, with null entries left in place rather than
 * removed.
 */
#include "table/SettlementRows.h"

#include <algorithm>
#include <cstdio>

#include "rules/CGameLogical.h"
#include "rules/CommonFunction.h"

namespace {

const char* const kArrow = " → ";

bool HasCode(const HU_INFO& line, uint8_t code) {
    // The count is capped at the slots of the array, so the search stays inside it.
    const int count = std::min<int>(line.typeCount, HU_INFO_TYPE_SLOTS);
    return std::find(line.types, line.types + count, code) != line.types + count;
}

// Names of the chairs in order, each once, joined by "、".
std::string NameList(const std::array<bool, 4>& chairs, const std::array<std::string, 4>& names) {
    std::string text;
    for (int c = 0; c < 4; ++c) {
        if (chairs[c]) {
            text += (text.empty() ? "" : "、") + names[c];
        }
    }
    return text;
}

std::string Parties(const std::array<bool, 4>& payers, uint8_t payee,
                    const std::array<std::string, 4>& names) {
    const std::string from = NameList(payers, names);
    // Without payers the text is empty rather than a lone arrow; payers 0 and 2 with payee 1 give
    // "A、C → B".
    return from.empty() ? "" : from + kArrow + names[payee];
}

// Who paid the receiving line at `index`: for a win the payers' lines written just before it,
// for a flower-pig or ready-hand settlement every payer line of that settlement.
std::array<bool, 4> PayersOf(const std::vector<HU_INFO*>& lines, size_t index, bool win) {
    std::array<bool, 4> payers{};
    const HU_INFO& received = *lines[index];
    auto paysIt = [&received](const HU_INFO& line) {
        // A payer's line names the receiver as its other chair; the bound keeps the chair a valid
        // index into `payers`.
        return line.otherChair == received.chair && line.chair != received.chair && line.chair < 4;
    };
    if (win) {
        for (size_t j = index; j-- > 0 && lines[j] && paysIt(*lines[j]);) {
            payers[lines[j]->chair] = true;
        }
        return payers;
    }
    const uint8_t code = HasCode(received, HU_SETTLE_HUAZHU) ? HU_SETTLE_HUAZHU : HU_SETTLE_DAJIAO;
    // Payer lines may stand anywhere in the list here, so all of it is searched and the shared
    // code ties them to this settlement.
    for (const HU_INFO* line : lines) {
        if (line && paysIt(*line) && HasCode(*line, code)) {
            payers[line->chair] = true;
        }
    }
    return payers;
}

// The net gang line: collected from the chairs that paid this chair's gangs, paid to those
// whose gangs it paid for.
std::string GangParties(const CGameLogical* logic, const HU_INFO& line,
                        const std::array<std::string, 4>& names) {
    if (!logic) {
        return "";
    }
    const uint8_t self = line.chair;
    std::array<bool, 4> others{};
    // The sign of the net amount picks one direction. A chair that is down overall lists just the
    // chairs it paid, even if another chair paid it something.
    const bool collected = line.GetMoney() > 0;
    for (uint8_t c = 0; c < 4; ++c) {
        if (c != self) {
            others[c] =
                (collected ? logic->m_nGangMoney[self][c] : logic->m_nGangMoney[c][self]) > 0;
        }
    }
    // A net of zero has no direction to show.
    if (line.GetMoney() == 0) {
        return "";
    }
    return collected ? Parties(others, self, names)
                     : names[self] + kArrow + NameList(others, names);
}

std::string Kinds(const HU_INFO& line, HU_LINE_WIN win) {
    std::string kinds;
    auto add = [&kinds](const std::string& word) { kinds += (kinds.empty() ? "" : " ") + word; };
    if (win.method == HM_DIANPAO) {
        // The words for how the win came about go first, then the line's own types, then the fan.
        add("点炮");
    } else if (win.method == HM_ZIMO && !HasCode(line, HU_ADD_ZIMO) &&
               !HasCode(line, HU_ADD_QIANGGANG)) {
        add("自摸");
    }
    const int count = std::min<int>(line.typeCount, HU_INFO_TYPE_SLOTS);
    for (int i = 0; i < count; ++i) {
        std::string word = CommonFunction::HuTypeToString(line.types[i]);
        // This settlement takes its fan from the line itself, since the fan added at the end is
        // for wins only.
        if (line.types[i] == HU_SETTLE_DAJIAO) {
            word += std::to_string(line.fan) + "番";
        }
        add(word);
    }
    if (win.method == HM_ZIMO || win.method == HM_DIANPAO) {
        add(std::to_string(win.fan) + "番");
    }
    return kinds;
}

}  // namespace

std::vector<SettlementRow> DescribeSettlement(const std::vector<HU_INFO*>& lines,
                                              const CGameLogical* logic, uint8_t chair,
                                              const std::array<std::string, 4>& names) {
    std::vector<SettlementRow> rows;
    for (size_t i = 0; i < lines.size(); ++i) {
        const HU_INFO* line = lines[i];
        // `names` has four entries, so a chair of 4 or more yields no rows.
        if (!line || line->chair != chair || chair >= 4) {
            continue;
        }
        // `i` counts skipped lines too, as the logic needs the position in the full list. Without
        // logic each line is treated as no win, and PayersOf then goes by settlement code.
        const HU_LINE_WIN win = logic ? logic->GetHuLineWin(i) : HU_LINE_WIN{HM_NONE, 0};
        SettlementRow row;
        row.money = line->GetMoney();
        row.gang = HasCode(*line, HU_SETTLE_GANG);
        row.kinds = Kinds(*line, win);
        // Gang lines are tested first because their parties come from the gang money table, not
        // from the other chair. Of the rest, a line naming a different valid chair is a payment by
        // this chair; what remains is money received.
        if (row.gang) {
            row.parties = GangParties(logic, *line, names);
        } else if (line->otherChair < 4 && line->otherChair != chair) {
            row.parties = names[chair] + kArrow + names[line->otherChair];
        } else {
            const bool isWin = win.method != HM_NONE;
            row.parties = Parties(PayersOf(lines, i, isWin), chair, names);
        }
        rows.push_back(row);
    }
    return rows;
}

std::string DescribeRoundFor(const std::vector<HU_INFO*>& lines, uint8_t chair, bool anyWin,
                             std::optional<int64_t> moved) {
    // Wins, gang money, flower pigs and ready hands, in the order they are settled.
    struct Kind {
        const char* name;
        int64_t money = 0;
        bool seen = false;
    };
    Kind kinds[4] = {{"胡牌"}, {"刮风下雨"}, {"花猪"}, {"大叫"}};
    int64_t total = 0;
    for (const HU_INFO* line : lines) {
        if (!line || line->chair != chair) {
            continue;
        }
        // A line with none of the three settlement codes counts as a win line.
        Kind& kind = HasCode(*line, HU_SETTLE_GANG)     ? kinds[1]
                     : HasCode(*line, HU_SETTLE_HUAZHU) ? kinds[2]
                     : HasCode(*line, HU_SETTLE_DAJIAO) ? kinds[3]
                                                        : kinds[0];
        kind.money += line->GetMoney();
        kind.seen = true;
        total += line->GetMoney();
    }
    auto signed_ = [](int64_t money) {
        char text[24];
        // The plus is added by hand for gains; a loss brings its own minus and zero stays bare.
        std::snprintf(text, sizeof text, money > 0 ? "+%lld" : "%lld",
                      static_cast<long long>(money));
        return std::string(text);
    };
    std::string text = anyWin ? "" : "流局";
    for (const Kind& kind : kinds) {
        // A kind whose lines cancel out, such as +8 and -8, is left out, though the total is still
        // written.
        if (kind.seen && kind.money != 0) {
            text += (text.empty() ? "" : "  ") + std::string(kind.name) + " " + signed_(kind.money);
        }
    }
    // Wins of 8 and gang money of -2 read "胡牌 +8  刮风下雨 -2  本局 +6"; a round without a win or any
    // money reads "流局  本局 0".
    text += std::string(text.empty() ? "" : "  ") + "本局 " + signed_(total);
    // The amount really moved is added only when it was given and differs from the total: 5
    // against 6 appends "（实付 +5）".
    if (moved && *moved != total) {
        text += "（实付 " + signed_(*moved) + "）";
    }
    return text;
}
