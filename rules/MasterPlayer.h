// 大师: 困难's judgement checked by playing the round out. At a choice that matters (the void
// suit, a discard among the few 困难 rates close, a peng or gang or letting it pass, a gang or a
// discard after its draw) it deals the tiles it cannot see one way they may lie (UnseenDeal: void
// suits, the exchange, blood-flow winners' hands respected), plays the round to its end from each
// possible move with four 困难 players (Playout), many deals over, and compares the coins each
// move brings. It keeps 困难's move unless another is ahead over the same deals by more than
// the deals' own spread. It sees the round only through its SeatView; its deals come from a
// generator of its own seeded by the round's seed and the moment of the round, so a round
// played again brings the same decisions and no other player's.
#pragma once

#include <cstdint>

#include "rules/HardPlayer.h"
#include "rules/Playout.h"

// How much 大师 plays out at a choice.
struct MasterBudget {
    // Deals each move is played out on in blood flow; blood battle's rounds are about a third as
    // long, so there it plays out twice as many for less time.
    int deals = 16;
    int discards = 4;  // discards weighed by playouts, the best of 困难's rating
};

class MasterPlayer : public HardPlayer {
  public:
    using Budget = MasterBudget;

    explicit MasterPlayer(uint64_t roundSeed, Budget budget = Budget());

    uint8_t VoidSuit(const SeatView& view);
    TurnChoice Discard(const SeatView& view);
    uint8_t AnswerClaim(const SeatView& view, bool peng, bool gang, bool hu);
    TurnChoice AfterDraw(const SeatView& view, bool anGang, bool wanGang, bool hu);

  private:
    static constexpr int kMostMoves = 12;
    static constexpr int kMostDeals = 64;

    // Adds the discards worth playing out, best first as 困难 rates them; returns the count.
    int AddDiscards(const SeatView& view, PlayoutMove* moves, int count);
    // The index of the move to make; `fallback` is 困难's.
    int Choose(const SeatView& view, const PlayoutMove* moves, int count, int fallback);
    uint64_t DecisionSeed(const SeatView& view) const;

    uint64_t m_roundSeed;
    Budget m_budget;
    Playout m_playout;
};
