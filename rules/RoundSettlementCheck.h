// The money identities of a round, shared by the engine's tests and the command-line
// simulator: coin movements against the accounts while the round runs, and settlement lines,
// accounts, results and coins against each other once it is over.
#pragma once

#include <cstdint>
#include <string>

#include "rules/GameLogicListener.h"

class CGameLogical;

// Listens to a round's coin movements: sums the requested amounts per chair and checks that
// every balance moved by exactly the amount, held at 0 and at the int32 maximum. Passes every
// call on to `next` when given.
class CoinLedger : public GameLogicListener {
  public:
    explicit CoinLedger(const CGameLogical& logic, GameLogicListener* next = nullptr);
    // Takes the balances as they are now; call once the round's balances are set.
    void Start();
    void OnLogicOver(int reserved) override;
    void ShowGoldAction(uint8_t chair, int32_t amount, bool animate) override;

    int64_t Requested(uint8_t chair) const { return m_requested[chair & 3]; }
    // The first movement that broke the rule, or empty.
    const std::string& Fault() const { return m_fault; }

  private:
    const CGameLogical& m_logic;
    GameLogicListener* m_next;
    int64_t m_requested[4] = {};
    int32_t m_balance[4] = {};
    std::string m_fault;
};

// While the round runs: coins requested for each chair = its win accounts + gang money +
// end-of-wall money, where a false hu (96 off the win account) moves no coins and the
// self-draw extra base moves coins outside the accounts. falseHu[c] counts chair c's false hus.
bool CheckCoinsFollowAccounts(const CGameLogical& logic, const CoinLedger& ledger,
                              const int64_t falseHu[4], std::string* why);

// Once the round is over: win lines = win accounts (+ the self-draw extra base and a robbed
// ganger's gang money, both shown in the lines only; + 96 per false hu, accounted only); one
// gang line per chair with its net gang money; flower-pig and ready-hand lines = those
// accounts in the blood modes (mode 0 and a flight write none); results = round totals
// floored at 0 (after a flight: not floored, and the chair that fled pays six bases more);
// coins, lines and gang money each sum to zero; coins still follow the accounts, except
// after a flight and at the end of the wall in mode 0, whose settlement moves accounts only.
bool CheckRoundSettlement(const CGameLogical& logic, const CoinLedger& ledger,
                          const int64_t falseHu[4], std::string* why);
