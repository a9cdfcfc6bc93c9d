#include "rules/HardPlayer.h"

#include <algorithm>
#include <cmath>

namespace {

// Tiles in the wall after the deal: the round's length as the table shows it.
constexpr double kWallAfterDeal = 55;
// In the units of NormalPlayer::Worth (1000 a draw, 1 an unseen helper): a ready hand's
// winning tile counts by the coins it wins, and a plan of more fan reached in the same number
// of draws earns this much per doubling.
constexpr double kWaitCoinWorth = 10;
constexpr double kDoublingWorth = 8;
// Chance a given tile is among a ready chair's winning tiles, and what paying a win costs.
constexpr double kWaitShare = 0.12;
constexpr double kLossOfAWin = 100;
// Blood flow's end of the wall fines a hand of three suits 16 × base for each other chair.
constexpr double kFlowerPigFine = 3000;

}  // namespace

double HardPlayer::Worth(const SeatView& view, const Holding& holding, const Counters& counters) {
    const Standing standing = Stand(view, holding, counters);
    double worth = NormalWorth(standing);
    if (standing.draws == 1 && standing.waits > 0) {
        // Ready: the wait that wins the most coins, not only the most tiles.
        worth += kWaitCoinWorth * (standing.waitValue - standing.waits);
    }
    int gens = 0;
    unsigned heldSuits = 0;
    int suitTiles[3] = {0, 0, 0};
    for (int suit = 0; suit < 3; ++suit) {
        for (int tile = suit * 9; tile < suit * 9 + 9; ++tile) {
            gens += holding.counts[tile] == 4;
            suitTiles[suit] += holding.counts[tile];
        }
        heldSuits |= suitTiles[suit] > 0 ? efficiency::SuitBit(suit) : 0;
    }
    for (int m = 0; m < holding.melds.meldCount && m < MAX_MELDS; ++m) {
        heldSuits |= efficiency::SuitBit(SuitOf(holding.melds.meldCard[m]));
    }
    if (standing.draws > 1 && standing.draws < efficiency::kUnreachable) {
        // Value where it is cheap: a plan of more fan that is as close as the plain hand.
        int bestFan = 1;
        const auto plan = [&](int draws, int fan) {
            if (draws <= standing.draws) {
                bestFan = std::max(bestFan, fan);
            }
        };
        // No plan takes fewer draws than the tiles its suits lack to make a whole hand: most
        // are not worked out at all.
        const auto within = [&](unsigned mask) {
            int tiles = 0;
            for (int suit = 0; suit < 3; ++suit) {
                tiles += (mask & efficiency::SuitBit(suit)) ? suitTiles[suit] : 0;
            }
            return 14 - 3 * holding.laidSets - tiles <= standing.draws;
        };
        unsigned flushSuits = 0;
        for (int i = 0; i < standing.maskCount; ++i) {
            const unsigned mask = standing.masks[i];
            if (!holding.sequenceMeld && within(mask)) {
                plan(efficiency::DrawsToAllTriplets(holding.counts, holding.laidSets, mask), 2);
            }
            flushSuits |= mask;
        }
        for (int suit = 0; suit < 3; ++suit) {
            const unsigned one = efficiency::SuitBit(suit);
            bool meldsFit = (flushSuits & one) != 0;
            for (int m = 0; m < holding.melds.meldCount && m < MAX_MELDS; ++m) {
                meldsFit = meldsFit && SuitOf(holding.melds.meldCard[m]) == suit;
            }
            if (meldsFit && within(one)) {
                plan(efficiency::DrawsToStandard(holding.counts, holding.laidSets, one), 3);
                if (holding.laidSets == 0) {
                    plan(efficiency::DrawsToSevenPairs(holding.counts, one), 5);
                }
            }
        }
        const int fan = std::min(bestFan + holding.gangs + gens, std::max(1, view.maxFan));
        worth += kDoublingWorth * (fan - 1);
    }
    if (view.mode == MODE_BLOOD_FLOW && heldSuits == efficiency::kAllSuits) {
        const double late = std::clamp((40.0 - view.tilesLeft) / 30.0, 0.0, 1.0);
        worth -= kFlowerPigFine * late;
    }
    return worth;
}

double HardPlayer::GangBonus() const {
    return 50;
}

void HardPlayer::NoteWinners(const SeatView& view) {
    for (uint8_t c = 0; c < GAME_PLAYER; ++c) {
        const SeatView::Seat& seat = view.seats[c];
        if (c == view.chair || seat.huCount == 0) {
            continue;
        }
        if (seat.winTile < MAX_CARD_CODE) {
            m_wonOn[c][seat.winTile] = true;
        }
        if (!m_winNoted[c]) {
            m_winNoted[c] = true;
            for (int p = 0; p < GAME_PLAYER; ++p) {
                m_pilesAtWin[c][p] = view.seats[p].pileCount;
            }
        }
    }
}

bool HardPlayer::PassedByWinner(const SeatView& view, uint8_t other, uint8_t tile) const {
    if (!m_winNoted[other] || m_wonOn[other][tile]) {
        return false;
    }
    for (int p = 0; p < GAME_PLAYER; ++p) {
        const SeatView::Seat& seat = view.seats[p];
        for (int i = m_pilesAtWin[other][p]; i < seat.pileCount; ++i) {
            if (seat.pile[i] == tile) {
                return true;
            }
        }
    }
    return false;
}

double HardPlayer::Threat(const SeatView& view, uint8_t other) const {
    const SeatView::Seat& seat = view.seats[other];
    if (seat.state == PS_LEFT) {
        return 0;
    }
    if (view.mode == MODE_BLOOD_FLOW && seat.huCount > 0) {
        return 1;  // a winner who plays on is ready for the rest of the round
    }
    const double late = std::clamp((kWallAfterDeal - view.tilesLeft) / kWallAfterDeal, 0.0, 1.0);
    return std::min(0.85, 0.05 + 0.1 * seat.melds.meldCount + 0.6 * late);
}

double HardPlayer::Risk(const SeatView& view, uint8_t tile) {
    NoteWinners(view);
    const int face = tile % 9 + 1;
    const double edge = face == 1 || face == 9 ? 0.7 : (face == 2 || face == 8 ? 0.85 : 1.0);
    double risk = 0;
    for (uint8_t other = 0; other < GAME_PLAYER; ++other) {
        if (other == view.chair) {
            continue;
        }
        const SeatView::Seat& seat = view.seats[other];
        const double threat = Threat(view, other);
        if (threat <= 0 || (seat.voidSuit <= PAI_TONG && SuitOf(tile) == seat.voidSuit) ||
            PassedByWinner(view, other, tile)) {
            continue;  // a void suit cannot win, and a winner's wait stays as it was
        }
        double danger = edge;
        if (m_wonOn[other][tile]) {
            danger = 1 / kWaitShare;  // it has won on this tile before and will again
        } else {
            // No other copy is left to hold: a pair wait on it is out.
            if (view.Unseen(tile) == 0) {
                danger *= 0.5;
            }
            for (int i = 0; i < seat.pileCount; ++i) {
                if (seat.pile[i] == tile) {
                    danger *= 0.7;  // thrown once, seldom waited on
                    break;
                }
            }
        }
        risk += threat * danger * kWaitShare * kLossOfAWin;
    }
    return risk;
}
