// 普通: a computer player that plays for tile efficiency. It counts how many draws its hand is
// from a win (over every suit pair it may keep, and seven pairs), and how many unseen tiles
// would bring it closer; it throws the tile that leaves the fewest draws and the most unseen
// helpers, keeps a ready hand's wait with the most unseen copies (the rules' own ting list),
// and claims a peng or gang only when that brings the hand closer. It sees the round only
// through its SeatView.
#pragma once

#include <cstdint>
#include <optional>

#include "rules/ComputerPlayer.h"
#include "rules/HandJudge.h"
#include "rules/SeatView.h"
#include "rules/TileEfficiency.h"

class NormalPlayer {
  public:
    NormalPlayer() = default;
    virtual ~NormalPlayer() = default;
    NormalPlayer(const NormalPlayer&) = delete;
    NormalPlayer& operator=(const NormalPlayer&) = delete;

    void Exchange(const SeatView& view, uint8_t out[3]);
    uint8_t VoidSuit(const SeatView& view);
    TurnChoice Discard(const SeatView& view);
    uint8_t AnswerClaim(const SeatView& view, bool peng, bool gang, bool hu);
    TurnChoice AfterDraw(const SeatView& view, bool anGang, bool wanGang, bool hu);

  protected:
    // A hand as a player weighs it: the concealed tiles and the melds beside them.
    struct Holding {
        efficiency::Counts counts = {};
        STAND_CARD melds{};
        int laidSets = 0;
        bool sequenceMeld = false;
        int gangs = 0;
    };
    // The draw counters of a holding, one for each suit pair it may still win with.
    struct Counters {
        unsigned masks[3] = {};
        int count = 0;
        std::optional<efficiency::DrawCounter> of[3];

        // The counters once one copy of `tile` is thrown.
        Counters Without(int tile) const;
    };
    // How the hand stands: draws to a win, unseen tiles that bring it closer, and when ready
    // the winning tiles from the rules' ting list.
    struct Standing {
        int draws = efficiency::kUnreachable;
        // Unseen copies of the tiles that lower draws; not counted for a ready hand that has
        // winning tiles left, which is weighed by those alone.
        int helpers = 0;
        int waits = 0;         // ready: unseen copies of the winning tiles
        double waitValue = 0;  // ready: unseen copies weighted by 2^(fan-1)
        int bestFan = 0;
        // The suit pairs it may still win with.
        unsigned masks[3] = {};
        int maskCount = 0;
    };

    // The worth of a holding between turns (3n+1 concealed tiles), counted by `counters`
    // (CountersOf the holding): higher is better.
    virtual double Worth(const SeatView& view, const Holding& holding, const Counters& counters);
    // Worth as this level weighs a standing: draws first, then helpers or winning tiles.
    static double NormalWorth(const Standing& standing);
    // What throwing `tile` now risks, in the same units as Worth; nothing at this level.
    virtual double Risk(const SeatView& view, uint8_t tile);
    // The worth, in Worth's units, of the coins a gang brings at once.
    virtual double GangBonus() const;

    static int SuitOf(int tile) { return tile / 9; }
    Holding HoldingOf(const SeatView& view) const;
    // The suit masks the chair may still win with.
    int AllowedMasks(const SeatView& view, unsigned masks[3]) const;
    Counters CountersOf(const SeatView& view, const Holding& holding) const;
    Standing Stand(const SeatView& view, const Holding& holding, const Counters& counters);
    // The best tile to throw from a holding of 3n+2 tiles and the worth it leaves.
    uint8_t BestDiscard(const SeatView& view, Holding& holding, double* worth);
    bool IsVoidTile(const SeatView& view, uint8_t tile) const;

    // Every decision starts here: the judge takes the chair's melds and rules, and the tiles
    // still to be drawn are noted.
    void SeatJudge(const SeatView& view);

    // The discard of `tile` by its hand position.
    TurnChoice DiscardTile(const SeatView& view, uint8_t tile) const;

    HandJudge m_judge;
    // A bit per tile code of which some copy is unseen (SeatView::Unseen), as at SeatJudge.
    uint32_t m_drawable = 0;

  private:
    // What Stand learns of a holding that does not depend on which tiles are still unseen:
    // the tiles that would lower its draws, and its winning tiles with their fan. Kept for the
    // holdings weighed last: the hand a discard leaves is weighed again when the next draw is
    // thrown, and at the next claim.
    struct Known {
        uint8_t key[64] = {};  // the holding, the suit pairs counted and the rules judged by
        bool used = false;
        bool loweringKnown = false;
        uint32_t lowering = 0;  // among the tiles near one held
        bool waitsKnown = false;
        uint8_t waitCount = 0;
        uint8_t waits[MAX_CARD_CODE] = {};
        uint8_t fans[MAX_CARD_CODE] = {};
    };
    Known& KnownOf(const SeatView& view, const Holding& holding, const Counters& counters);
    static constexpr int kKnownSlots = 64;
    Known m_known[kKnownSlots];

    bool KeepsWinningTiles(const SeatView& view, const Holding& after);
};
