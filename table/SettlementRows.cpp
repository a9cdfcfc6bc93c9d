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

// The net gang line told as its payments, one row per payer and payee: what each other chair
// paid for this chair's gangs, and what this chair paid for theirs. Both directions between two
// chairs are rows of their own, so that every tab tells a payment the same way. Empty when the
// engine's pairs do not add up to the line (then the line is told as it stands).
std::vector<SettlementRow> GangRows(const CGameLogical* logic, const HU_INFO& line,
                                    const std::string& kinds,
                                    const std::array<std::string, 4>& names) {
    std::vector<SettlementRow> rows;
    if (!logic || line.chair >= 4) {
        return rows;
    }
    const uint8_t self = line.chair;
    int64_t sum = 0;
    for (uint8_t c = 0; c < 4; ++c) {
        if (c == self) {
            continue;
        }
        if (const int32_t received = logic->m_nGangMoney[self][c]; received > 0) {
            rows.push_back({names[c] + kArrow + names[self], kinds, received, true});
            sum += received;
        }
        if (const int32_t paid = logic->m_nGangMoney[c][self]; paid > 0) {
            rows.push_back({names[self] + kArrow + names[c], kinds, -paid, true});
            sum -= paid;
        }
    }
    if (sum != line.GetMoney()) {
        rows.clear();
    }
    return rows;
}

// The payers' lines of the receiving line at `index`: for a win the lines written just before
// it, for a flower-pig or ready-hand settlement every payer line of that settlement.
std::vector<size_t> PayerLines(const std::vector<HU_INFO*>& lines, size_t index, bool win) {
    std::vector<size_t> payers;
    const HU_INFO& received = *lines[index];
    auto paysIt = [&received](const HU_INFO& line) {
        return line.otherChair == received.chair && line.chair != received.chair && line.chair < 4;
    };
    if (win) {
        for (size_t j = index; j-- > 0 && lines[j] && paysIt(*lines[j]);) {
            payers.insert(payers.begin(), j);
        }
        return payers;
    }
    const uint8_t code = HasCode(received, HU_SETTLE_HUAZHU) ? HU_SETTLE_HUAZHU : HU_SETTLE_DAJIAO;
    for (size_t j = 0; j < lines.size(); ++j) {
        if (lines[j] && paysIt(*lines[j]) && HasCode(*lines[j], code)) {
            payers.push_back(j);
        }
    }
    return payers;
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
    std::vector<SettlementRow> gangRows, rows;
    auto winOf = [logic](size_t i) {
        return logic ? logic->GetHuLineWin(i) : HU_LINE_WIN{HM_NONE, 0};
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        const HU_INFO* line = lines[i];
        if (!line || line->chair != chair || chair >= 4) {
            continue;
        }
        const HU_LINE_WIN win = winOf(i);
        SettlementRow row;
        row.money = line->GetMoney();
        row.kinds = Kinds(*line, win);
        if (HasCode(*line, HU_SETTLE_GANG)) {
            row.gang = true;
            std::vector<SettlementRow> payments = GangRows(logic, *line, row.kinds, names);
            if (payments.empty()) {
                payments.push_back(row);
            }
            gangRows.insert(gangRows.end(), payments.begin(), payments.end());
            continue;
        }
        if (line->otherChair < 4 && line->otherChair != chair) {
            row.parties = names[chair] + kArrow + names[line->otherChair];
            rows.push_back(row);
            continue;
        }
        // A line received: one row per payer, told as the payer's own tab tells it, as long
        // as the payers' lines add up to it.
        const std::vector<size_t> payers = PayerLines(lines, i, win.method != HM_NONE);
        std::vector<SettlementRow> payments;
        std::array<bool, 4> from{};
        int64_t sum = 0;
        for (const size_t j : payers) {
            const HU_INFO& paid = *lines[j];
            payments.push_back({names[paid.chair] + kArrow + names[chair], Kinds(paid, winOf(j)),
                                -paid.GetMoney(), false});
            from[paid.chair] = true;
            sum -= paid.GetMoney();
        }
        if (!payments.empty() && sum == row.money) {
            rows.insert(rows.end(), payments.begin(), payments.end());
        } else {
            const std::string payersNamed = NameList(from, names);
            row.parties = payersNamed.empty() ? "" : payersNamed + kArrow + names[chair];
            rows.push_back(row);
        }
    }
    gangRows.insert(gangRows.end(), rows.begin(), rows.end());
    return gangRows;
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
