/*
 * Every decision starts from the answer 困难 gives, sets rival moves beside it in a small array, and
 * has Choose play them all out over the same sampled deals. AddDiscards fills the array from the
 * inherited hand ratings; Choose returns an index into it, which the caller turns back into a
 * suit, command or tile. At a turn or a claim the inherited answer stands without playouts when a
 * win is offered or the chair has already won. AfterDraw passes to Discard when no gang is
 * offered, so both share one way of weighing throws.
 */
#include "rules/MasterPlayer.h"

#include <algorithm>
#include <cmath>

#include "base/WriteLog.h"

namespace {

// Discards rated further below 困难's best than one draw to a win are not played out.
constexpr double kWorthWindow = 1200;
// How many standard errors of the deals' differences another move must be ahead of 困难's.
constexpr double kConfidence = 1.0;

}  // namespace

MasterPlayer::MasterPlayer(uint64_t roundSeed, Budget budget)
    : m_roundSeed(roundSeed), m_budget(budget) {}

uint64_t MasterPlayer::DecisionSeed(const SeatView& view) const {
    // The moment of the round as the table shows it: the same moment of the same round always
    // deals the same way, whoever else sits at the table.
    int piles = 0;
    int melds = 0;
    for (const SeatView::Seat& seat : view.seats) {
        piles += seat.pileCount;
        melds += seat.melds.meldCount;
    }
    const uint64_t moment[] = {view.chair,
                               view.tilesLeft,
                               static_cast<uint64_t>(view.phase),
                               view.discard,
                               view.drawnCard,
                               view.handCount,
                               static_cast<uint64_t>(piles),
                               static_cast<uint64_t>(melds)};
    uint64_t seed = m_roundSeed;
    // Each part is folded into the result of the one before, so the seed depends on their order as
    // well as their values. The multiplier spreads small counts over the high bits before the XOR.
    for (uint64_t part : moment) {
        seed = SampleRandom(seed ^ (part * 0x9E3779B97F4A7C15ULL)).Next();
    }
    return seed;
}

// Appends after the `count` moves already in the array, rating each throw as BestDiscard does,
// Worth of what is left less Risk, but for every held tile rather than just those with the fewest
// draws. SeatJudge must run first because Worth reads what it sets.
int MasterPlayer::AddDiscards(const SeatView& view, PlayoutMove* moves, int count) {
    SeatJudge(view);
    Holding holding = HoldingOf(view);
    struct Rated {
        double worth;
        uint8_t tile;
    };
    Rated rated[MAX_CARD_CODE];
    int ratedCount = 0;
    const Counters counters = CountersOf(view, holding);
    for (int tile = 0; tile < MAX_CARD_CODE; ++tile) {
        if (holding.counts[tile] == 0) {
            continue;
        }
        // Returning here also drops the tiles rated so far, so a hand that still holds its void
        // suit adds no discards at all.
        if (IsVoidTile(view, uint8_t(tile))) {
            return count;  // the void suit goes first: which of its tiles matters little
        }
        // Worth needs the hand after the throw, so the tile leaves both the counts and the
        // counters, and must be back before the next one is tried.
        --holding.counts[tile];
        rated[ratedCount++] = {
            Worth(view, holding, counters.Without(tile)) - Risk(view, uint8_t(tile)),
            uint8_t(tile)};
        ++holding.counts[tile];
    }
    // Stable, so equal ratings stay in tile order and the same hand gives the same list.
    std::stable_sort(rated, rated + ratedCount,
                     [](const Rated& a, const Rated& b) { return a.worth > b.worth; });
    for (int i = 0, added = 0; i < ratedCount && added < m_budget.discards && count < kMostMoves;
         ++i) {
        // With the best at -1000, a tile at -2200 is still played out and one at -2201 ends the
        // loop; the list is sorted, so what follows is no better.
        if (rated[i].worth < rated[0].worth - kWorthWindow) {
            break;
        }
        const PlayoutMove move{CMD_OUT_CARD, rated[i].tile};
        // A move already in the array uses up a place too. With four discards allowed and 困难's
        // tile among the top four, the array grows from one move to four, not five.
        ++added;
        if (std::find(moves, moves + count, move) == moves + count) {
            moves[count++] = move;
        }
    }
    return count;
}

// `fallback` must index a move in the array, and `count` may not exceed kMostMoves, which sizes
// the tables here. The result is `fallback` unless another move has the highest mean and also
// passes the test on the last line.
int MasterPlayer::Choose(const SeatView& view, const PlayoutMove* moves, int count, int fallback) {
    const UnseenDealer dealer(view);
    if (!dealer.Valid() || count <= 1) {
        return fallback;
    }
    const mjlog::QuietScope quiet;
    SampleRandom random(DecisionSeed(view));
    const int budget = view.mode == MODE_BLOOD_FIGHT ? 2 * m_budget.deals : m_budget.deals;
    // The clamp keeps the deals within the columns of `won` and above zero, since the means divide
    // by them. The default 16 becomes 32 in blood battle.
    const int deals = std::clamp(budget, 1, kMostDeals);
    int32_t won[kMostMoves][kMostDeals];
    bool refused[kMostMoves] = {};
    UnseenDeal deal;
    for (int d = 0; d < deals; ++d) {
        dealer.Deal(random, &deal);
        for (int i = 0; i < count; ++i) {
            const std::optional<int32_t> coins = m_playout.Play(view, deal, moves[i]);
            // One refused deal rules a move out for good. The zero stored for it is just filler: a
            // refused move cannot become best, and a refused fallback returns before its row is
            // compared.
            refused[i] = refused[i] || !coins;
            won[i][d] = coins.value_or(0);
        }
    }
    double mean[kMostMoves] = {};
    int best = -1;
    for (int i = 0; i < count; ++i) {
        for (int d = 0; d < deals; ++d) {
            mean[i] += won[i][d];
        }
        mean[i] /= deals;
        // Only a strictly higher mean replaces the leader, so the earlier move wins a tie.
        if (!refused[i] && (best < 0 || mean[i] > mean[best])) {
            best = i;
        }
    }
    if (best < 0 || best == fallback) {
        return fallback;
    }
    if (refused[fallback]) {
        return best;
    }
    // The same deals for both moves: their difference deal by deal is what is weighed.
    double sum = 0;
    double squares = 0;
    for (int d = 0; d < deals; ++d) {
        const double gain = double(won[best][d]) - won[fallback][d];
        sum += gain;
        squares += gain * gain;
    }
    const double gain = sum / deals;
    // The standard deviation of the gains per deal; rounding can push the difference slightly
    // below zero, which the square root must not see.
    const double spread = std::sqrt(std::max(0.0, squares / deals - gain * gain));
    // The same as gain > spread / sqrt(deals), without dividing. Over 16 deals with a spread of
    // 10, a mean gain of 3 gives 12 > 10 and switches, while 2 gives 8 and keeps the fallback.
    return gain * std::sqrt(double(deals)) > kConfidence * spread ? best : fallback;
}

uint8_t MasterPlayer::VoidSuit(const SeatView& view) {
    const uint8_t hard = HardPlayer::VoidSuit(view);
    if (!view.voidRule || view.phase != PhaseDingQue || hard > PAI_TONG) {
        return hard;
    }
    // Listed in suit-code order so that 困难's suit is also the index of its move; another order
    // would give Choose the wrong fallback.
    const PlayoutMove moves[3] = {
        {CMD_DING_QUE, PAI_WAN}, {CMD_DING_QUE, PAI_TIAO}, {CMD_DING_QUE, PAI_TONG}};
    return moves[Choose(view, moves, 3, hard)].tile;
}

TurnChoice MasterPlayer::Discard(const SeatView& view) {
    const TurnChoice hard = HardPlayer::Discard(view);
    if (view.Own().huCount > 0 || hard.tile >= MAX_CARD_CODE) {
        return hard;
    }
    // 困难's tile goes in first, so index 0 is the fallback whatever AddDiscards appends.
    PlayoutMove moves[kMostMoves] = {{CMD_OUT_CARD, hard.tile}};
    const int count = AddDiscards(view, moves, 1);
    if (count == 1) {
        return hard;
    }
    return DiscardTile(view, moves[Choose(view, moves, count, 0)].tile);
}

uint8_t MasterPlayer::AnswerClaim(const SeatView& view, bool peng, bool gang, bool hu) {
    const uint8_t hard = HardPlayer::AnswerClaim(view, peng, gang, hu);
    if (hu || view.Own().huCount > 0 || view.discard >= MAX_CARD_CODE ||
        IsVoidTile(view, view.discard)) {
        return hard;
    }
    // Passing is always a candidate, so an offered peng or gang has to beat it.
    PlayoutMove moves[3] = {{CMD_CANCEL, INVALID_BYTE}};
    int count = 1;
    if (peng) {
        moves[count++] = {CMD_PENG, INVALID_BYTE};
    }
    if (gang) {
        moves[count++] = {CMD_ZHI_GANG, INVALID_BYTE};
    }
    int fallback = 0;
    for (int i = 0; i < count; ++i) {
        // Finds 困难's own answer among the candidates; index 0, the pass, stands if none matches.
        fallback = moves[i].command == hard ? i : fallback;
    }
    return moves[Choose(view, moves, count, fallback)].command;
}

TurnChoice MasterPlayer::AfterDraw(const SeatView& view, bool anGang, bool wanGang, bool hu) {
    if (hu || (!anGang && !wanGang)) {
        return hu ? HardPlayer::AfterDraw(view, anGang, wanGang, hu) : Discard(view);
    }
    const TurnChoice hard = HardPlayer::AfterDraw(view, anGang, wanGang, hu);
    if (view.Own().huCount > 0 || hard.tile >= MAX_CARD_CODE) {
        return hard;
    }
    SeatJudge(view);
    const Holding holding = HoldingOf(view);
    // 困难's choice, gang or discard, takes index 0; the other gangs follow, then the discards, all
    // weighed against each other in one call.
    PlayoutMove moves[kMostMoves] = {{hard.command, hard.tile}};
    int count = 1;
    for (int tile = 0; tile < MAX_CARD_CODE && count < kMostMoves; ++tile) {
        const uint8_t code = static_cast<uint8_t>(tile);
        if (holding.counts[tile] == 0 || IsVoidTile(view, code)) {
            continue;
        }
        PlayoutMove gangMove{INVALID_BYTE, code};
        if (anGang && holding.counts[tile] == 4) {
            gangMove.command = CMD_AN_GANG;
        }
        // An added gang needs a laid triplet of the same tile, while a concealed one needs all
        // four copies in hand, so one tile cannot qualify for both.
        for (int m = 0; wanGang && m < holding.melds.meldCount && m < MAX_MELDS; ++m) {
            if (holding.melds.meldKind[m] == MELD_KE && holding.melds.meldCard[m] == code) {
                gangMove.command = CMD_WAN_GANG;
            }
        }
        // Skips tiles that make no gang, and the gang already standing at index 0.
        if (gangMove.command != INVALID_BYTE &&
            std::find(moves, moves + count, gangMove) == moves + count) {
            moves[count++] = gangMove;
        }
    }
    count = AddDiscards(view, moves, count);
    const PlayoutMove chosen = moves[Choose(view, moves, count, 0)];
    if (chosen.command == CMD_OUT_CARD) {
        return DiscardTile(view, chosen.tile);
    }
    return {chosen.command, chosen.tile, INVALID_BYTE};
}
