/*
 * Checks a round's money in two ways. While the round runs, CoinLedger hears each coin movement,
 * adds up the requested amounts and compares the real balance with the one it expects.
 * CheckCoinsFollowAccounts then sets those sums against the engine's accounts, and
 * CheckRoundSettlement, for a finished round, also ties in the settlement lines and results. Start
 * must be called before the first movement, or the ledger compares with balances of zero. The
 * checks return false at the first mismatch and describe it in why.
 */
#include "rules/RoundSettlementCheck.h"

#include <algorithm>
#include <vector>

#include "rules/CGameLogical.h"

namespace {

// Both ends of the range count, so passing the same code twice asks for that one code. The range
// form relies on the codes between low and high belonging together.
bool HasType(const HU_INFO& line, int low, int high) {
    for (int i = 0; i < line.typeCount && i < HU_INFO_TYPE_SLOTS; ++i) {
        if (line.types[i] >= low && line.types[i] <= high) {
            return true;
        }
    }
    return false;
}

// A self-drawn win's extra base, which moves coins outside the accounts: the payer's line
// shows it on top of the win.
void AddZiMoExtra(const HU_INFO& line, int32_t base, int64_t extra[GAME_PLAYER]) {
    const int c = line.chair & 3;
    if (HasType(line, HU_ADD_ZIMO, HU_ADD_ZIMO) && line.otherChair != c) {
        // With base 100, a line of chair 2 paying chair 0 gives -100 to chair 2 and +100 to chair
        // 0, so the extras sum to zero. The winner's own line, where both chairs are the same, is
        // passed over, or the extra would be counted again.
        extra[c] -= base;
        extra[line.otherChair & 3] += base;
    }
}

// Sums per chair, indexed by the chair a line belongs to. They are 64-bit so that adding many
// int32 amounts cannot overflow.
struct LineSums {
    int64_t win[GAME_PLAYER] = {};     // lines of wins (they carry a hand type)
    int64_t settle[GAME_PLAYER] = {};  // flower-pig and ready-hand lines
    int64_t gang[GAME_PLAYER] = {};    // the gang line of each chair
    int gangLines[GAME_PLAYER] = {};
    int64_t ziMoExtra[GAME_PLAYER] = {};   // the self-draw extra base
    int64_t robbedGang[GAME_PLAYER] = {};  // a robbed ganger's gang money in his lines
    int64_t total = 0;
    bool unknownLine = false;
};

// Each line goes to the first group that matches: win, settlement, then gang. A win line may carry
// further codes, so the hand type is looked for first. A line in no group still counts in total
// but sets unknownLine.
LineSums SumLines(const CGameLogical& logic) {
    std::vector<HU_INFO*> lines;
    logic.GethuFunList(lines);
    LineSums sums;
    const int32_t base = logic.m_nBaseScore;
    for (size_t i = 0; i < lines.size(); ++i) {
        const HU_INFO& line = *lines[i];
        const int c = line.chair & 3;
        const int32_t money = line.GetMoney();
        sums.total += money;
        if (HasType(line, HU_PING, HU_QINGLONGQIDUI)) {
            sums.win[c] += money;
            AddZiMoExtra(line, base, sums.ziMoExtra);
            // The winner's own line marks a robbed gang; the payments that belong to it are found
            // by walking back from there. With base 100 and two lines of chair 1 paying chair 3
            // just before it, chair 1 gets -200 and chair 3 +200.
            if (line.otherChair == c && HasType(line, HU_ADD_QIANGGANG, HU_ADD_QIANGGANG)) {
                // The ganger's lines just before carry one base per payment on top.
                for (size_t j = i; j > 0; --j) {
                    const HU_INFO& payer = *lines[j - 1];
                    // The first line that is not a payment to this winner ends the walk, so this
                    // depends on the payers' lines standing directly before the winner's own.
                    if (payer.otherChair != c || payer.chair == c) {
                        break;
                    }
                    sums.robbedGang[payer.chair & 3] -= base;
                    sums.robbedGang[c] += base;
                }
            }
        } else if (HasType(line, HU_SETTLE_HUAZHU, HU_SETTLE_DAJIAO)) {
            sums.settle[c] += money;
        } else if (HasType(line, HU_SETTLE_GANG, HU_SETTLE_GANG)) {
            sums.gang[c] += money;
            ++sums.gangLines[c];
        } else {
            sums.unknownLine = true;
        }
    }
    return sums;
}

// The first term is widened so that the whole sum is done in 64 bits. Gang money is taken from the
// diagonal entry, the chair's net amount.
int64_t RoundTotal(const CGameLogical& g, int c) {
    return int64_t{g.m_nHuWin[c]} + g.m_nHuLose[c] + g.m_nGangMoney[c][c] + g.m_nHuaZhuMoney[c] +
           g.m_nDaJiaoMoney[c];
}

// Always false, so a check can report and return in one statement. why may be null when only the
// verdict is wanted.
bool Fail(std::string* why, const std::string& text) {
    if (why != nullptr) {
        *why = text;
    }
    return false;
}

std::string ChairText(int chair) {
    return "chair " + std::to_string(chair) + ": ";
}

}  // namespace

// Keeps a reference to the engine and the bare next pointer, so both must outlive the ledger.
CoinLedger::CoinLedger(const CGameLogical& logic, GameLogicListener* next)
    : m_logic(logic), m_next(next) {}

// Also clears the sums and the fault, so one ledger can serve several rounds if Start is called
// for each.
void CoinLedger::Start() {
    for (int c = 0; c < GAME_PLAYER; ++c) {
        m_requested[c] = 0;
        m_balance[c] = c == 0 ? m_logic.GetCoinAccount().GetCoins() : m_logic.m_nScore[c];
    }
    m_fault.clear();
}

void CoinLedger::OnLogicOver(int reserved) {
    if (m_next != nullptr) {
        m_next->OnLogicOver(reserved);
    }
}

void CoinLedger::ShowGoldAction(uint8_t chair, int32_t amount, bool animate) {
    if (chair < GAME_PLAYER) {
        // The full request is summed even when the balance cannot cover it. With 50 coins and an
        // amount of -100, the sum falls by 100 while the balance is expected to stop at 0; the
        // accounts are later compared with the request.
        m_requested[chair] += amount;
        // The end-of-round results overwrite the computer players' balances; from then on
        // only the human's account is a balance.
        if (chair == 0 || m_logic.m_sysPhase != PhaseSetOver) {
            const int64_t expected =
                std::clamp<int64_t>(int64_t{m_balance[chair]} + amount, 0, INT32_MAX);
            // Reads the balance as already moved, so the engine has to change it before it makes
            // this call.
            const int32_t now =
                chair == 0 ? m_logic.GetCoinAccount().GetCoins() : m_logic.m_nScore[chair];
            // Only the first fault is kept, as later ones may just follow from it.
            if (now != expected && m_fault.empty()) {
                m_fault = ChairText(chair) + "balance " + std::to_string(now) + " after " +
                          std::to_string(amount) + ", expected " + std::to_string(expected);
            }
            // Goes on from the real balance, not the expected one, so one wrong movement does not
            // make the next ones look wrong too.
            m_balance[chair] = now;
        }
    } else if (m_fault.empty()) {
        m_fault = "coins moved for chair " + std::to_string(chair);
    }
    if (m_next != nullptr) {
        m_next->ShowGoldAction(chair, amount, animate);
    }
}

bool CheckCoinsFollowAccounts(const CGameLogical& g, const CoinLedger& ledger,
                              const int64_t falseHu[4], std::string* why) {
    if (!ledger.Fault().empty()) {
        return Fail(why, ledger.Fault());
    }
    // Only the win lines' self-draw extras are asked for: the lines are read where they lie.
    int64_t ziMoExtra[GAME_PLAYER] = {};
    for (const HU_INFO& line : g.m_HuFunList) {
        if (HasType(line, HU_PING, HU_QINGLONGQIDUI)) {
            AddZiMoExtra(line, g.m_nBaseScore, ziMoExtra);
        }
    }
    for (int c = 0; c < GAME_PLAYER; ++c) {
        // A false hu took 96 off the account without moving coins, so it is added back: a chair
        // with one false hu and nothing else has -96 + 96 = 0, matching a request of 0.
        const int64_t accounts = RoundTotal(g, c) + 96 * falseHu[c] + ziMoExtra[c];
        if (ledger.Requested(c) != accounts) {
            return Fail(why, ChairText(c) + "coins " + std::to_string(ledger.Requested(c)) +
                                 " vs accounts " + std::to_string(accounts));
        }
    }
    return true;
}

bool CheckRoundSettlement(const CGameLogical& g, const CoinLedger& ledger, const int64_t falseHu[4],
                          std::string* why) {
    if (g.m_sysPhase != PhaseSetOver) {
        return Fail(why, "the round is not over");
    }
    int winners = 0;
    for (const PLAYER_DATA& hand : g.m_PlayerData) {
        // Counts chairs, not wins: a chair that won three times adds one.
        winners += hand.huCount > 0;
    }
    const bool fled = g.m_nEndReason == END_NONE && winners < 2;
    const bool blood = g.m_Config.m_nGameMode != MODE_SINGLE_WIN;
    const int64_t base = g.m_nBaseScore;
    const LineSums lines = SumLines(g);
    // Comes before the comparisons, because a line that fits no group is absent from the sums per
    // chair and would show up there as a misleading mismatch.
    if (lines.unknownLine) {
        return Fail(why, "a line without a known code");
    }
    int64_t coins = 0;
    int64_t gangNet = 0;
    for (int c = 0; c < GAME_PLAYER; ++c) {
        coins += ledger.Requested(c);
        gangNet += g.m_nGangMoney[c][c];
        const int64_t winAccounts = int64_t{g.m_nHuWin[c]} + g.m_nHuLose[c] + 96 * falseHu[c] +
                                    lines.ziMoExtra[c] + lines.robbedGang[c];
        if (lines.win[c] != winAccounts) {
            return Fail(why, ChairText(c) + "win lines " + std::to_string(lines.win[c]) +
                                 " vs accounts " + std::to_string(winAccounts));
        }
        if (lines.gangLines[c] != 1 || lines.gang[c] != g.m_nGangMoney[c][c]) {
            return Fail(why, ChairText(c) + "gang line");
        }
        const int64_t settleAccounts = int64_t{g.m_nHuaZhuMoney[c]} + g.m_nDaJiaoMoney[c];
        // Without blood mode, or after a flight, the lines must sum to 0 even if the accounts hold
        // money.
        if (lines.settle[c] != (blood && !fled ? settleAccounts : 0)) {
            return Fail(why, ChairText(c) + "settlement lines " + std::to_string(lines.settle[c]) +
                                 " vs accounts " + std::to_string(settleAccounts));
        }
        const int64_t total = RoundTotal(g, c);
        int64_t result = std::max<int64_t>(0, total);
        if (fled) {
            result = g.m_bFlee[c] ? std::max<int64_t>(0, total - 6 * base) : total;
        }
        if (g.m_nScore[c] != result) {
            return Fail(why, ChairText(c) + "result " + std::to_string(g.m_nScore[c]) + " vs " +
                                 std::to_string(result));
        }
    }
    // Coins are the requested amounts, not the balances, so a payment cut short at 0 does not
    // upset the zero sum.
    if (coins != 0 || lines.total != 0 || gangNet != 0) {
        return Fail(why, "not zero-sum: coins " + std::to_string(coins) + " lines " +
                             std::to_string(lines.total) + " gang " + std::to_string(gangNet));
    }
    // In these two cases the settlement changes the accounts without moving coins, so comparing
    // the two would fail on a correct round.
    const bool accountsOnly = fled || (!blood && g.m_nEndReason == END_NO_CARD);
    return accountsOnly || CheckCoinsFollowAccounts(g, ledger, falseHu, why);
}
