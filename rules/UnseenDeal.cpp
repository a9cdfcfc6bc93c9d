/*
 * Deals the tiles one chair cannot see into the other hands and the wall, in a way that fits what
 * the table shows. The constructor reads the view once into a pool of unseen tiles and facts about
 * each chair, and checks that the counts agree. Deal then works on its own copy of the pool,
 * taking the most constrained hands first: ready hands of earlier winners, tiles the exchange
 * partner should still hold, hands picked for being close to winning, then a shuffled remainder.
 * Tiles leave the pool as they enter a hand, so no copy is dealt twice.
 */
#include "rules/UnseenDeal.h"

#include <algorithm>
#include <bit>

namespace {

constexpr int kFaces = 9;

int SuitOf(int tile) {
    return tile / kFaces;
}

// Copies of `tile` a chair has laid open: in its melds and its discard pile.
int ShownBy(const SeatView::Seat& seat, uint8_t tile) {
    int shown = 0;
    for (int i = 0; i < seat.pileCount; ++i) {
        shown += seat.pile[i] == tile;
    }
    const STAND_CARD& melds = seat.melds;
    for (int m = 0; m < melds.meldCount && m < MAX_MELDS; ++m) {
        const uint8_t card = melds.meldCard[m];
        if (card >= MAX_CARD_CODE) {
            continue;
        }
        if (melds.meldKind[m] == MELD_SHUN) {
            // A sequence is stored by its lowest tile, so a meld card of 3 shows one copy each of
            // 3, 4 and 5. In the branch below, any kind other than MELD_KE counts as four copies.
            shown += SuitOf(card) == SuitOf(tile) && card <= tile && tile <= card + 2;
        } else if (card == tile) {
            shown += melds.meldKind[m] == MELD_KE ? 3 : 4;
        }
    }
    return shown;
}

// Takes one copy of each tile from the pool into the hand; false (nothing taken) when the pool
// lacks one.
bool Take(efficiency::Counts pool, efficiency::Counts hand, std::initializer_list<int> tiles) {
    // Counts repeats within the list: {5, 5, 5} against a pool with two copies fails on the third,
    // when 3 > 2. Checking the whole list before moving anything lets callers simply try another
    // set after a failure.
    efficiency::Counts wanted = {};
    for (int tile : tiles) {
        if (tile < 0 || tile >= MAX_CARD_CODE || ++wanted[tile] > pool[tile]) {
            return false;
        }
    }
    for (int tile : tiles) {
        --pool[tile];
        ++hand[tile];
    }
    return true;
}

}  // namespace

UnseenDealer::UnseenDealer(const SeatView& view) : m_chair(view.chair & 3) {
    int pooled = 0;
    for (int tile = 0; tile < MAX_CARD_CODE; ++tile) {
        m_pool[tile] = static_cast<uint8_t>(view.Unseen(static_cast<uint8_t>(tile)));
    }
    int hidden = view.tilesLeft;
    const bool beforePlay = view.phase == PhaseExChange || view.phase == PhaseDingQue;
    // Before play, a dealer in another chair has one tile beyond its handCount. It is counted as
    // hidden here and dealt apart from the hand, into `drawn`.
    if (beforePlay && view.dealer < GAME_PLAYER && view.dealer != m_chair) {
        m_drawnChair = view.dealer;
        ++hidden;
    }
    for (uint8_t chair = 0; chair < GAME_PLAYER; ++chair) {
        if (chair == m_chair) {
            continue;
        }
        const SeatView::Seat& seat = view.seats[chair];
        m_size[chair] = seat.handCount;
        hidden += seat.handCount;
        m_voidSuit[chair] = view.voidRule ? seat.voidSuit : INVALID_BYTE;
        if (seat.state == PS_LEFT) {
            // A blood-battle winner keeps the tile it won with beside its hand.
            if (seat.shownWinTile < MAX_CARD_CODE && m_pool[seat.shownWinTile] > 0) {
                --m_pool[seat.shownWinTile];
            }
            continue;
        }
        if (view.voidRule && seat.voidSuit <= PAI_TONG) {
            for (int i = 0; i < seat.pileCount; ++i) {
                // A discard from another suit is taken as the sign that the chair has run out of
                // its void suit, so later deals keep that suit out of its hand while other tiles
                // suffice.
                if (SuitOf(seat.pile[i]) != seat.voidSuit) {
                    m_noSuit[chair] = seat.voidSuit;
                }
            }
        }
        m_laid[chair] = seat.melds.meldCount;
        // In this mode a chair that has won stays in play, and its hand is taken to be still
        // waiting for the shown tile. The suits of its melds are kept too, because they limit the
        // suits its concealed tiles may use.
        if (view.mode == MODE_BLOOD_FLOW && seat.huCount > 0 && seat.shownWinTile < MAX_CARD_CODE) {
            m_winsOn[chair] = seat.shownWinTile;
            const STAND_CARD& melds = seat.melds;
            for (int m = 0; m < melds.meldCount && m < MAX_MELDS; ++m) {
                if (melds.meldCard[m] < MAX_CARD_CODE) {
                    m_meldSuits[chair] |= efficiency::SuitBit(SuitOf(melds.meldCard[m]));
                }
            }
        }
    }
    // Summed only now, because the winning tiles of chairs that left have been taken out of the
    // pool above.
    for (uint8_t copies : m_pool) {
        pooled += copies;
    }
    const uint8_t partner = view.exchangePartner;
    // A partner with a known winning tile is left out: its hand is built around that tile instead.
    if (partner < GAME_PLAYER && partner != m_chair && view.seats[partner].state != PS_LEFT &&
        m_winsOn[partner] == INVALID_BYTE) {
        m_partner = partner;
        efficiency::Counts given = {};
        for (uint8_t tile : view.exchangeGiven) {
            // An invalid tile adds zero to slot 0, which keeps the index in range without a
            // branch.
            given[tile < MAX_CARD_CODE ? tile : 0] += tile < MAX_CARD_CODE;
        }
        int held = 0;
        for (int tile = 0; tile < MAX_CARD_CODE; ++tile) {
            // Copies the partner has shown are counted against those it was given: two given and
            // one discarded leave one in hand. A triplet laid down outweighs any smaller gift, and
            // the result is then zero or less.
            const int kept = given[tile] - ShownBy(view.seats[partner], uint8_t(tile));
            if (kept <= 0 || SuitOf(tile) == m_noSuit[partner]) {
                continue;
            }
            // `held` keeps the running total within the partner's hand size, and the pool caps
            // each tile at the copies still unseen.
            const int holds = std::min({kept, int{m_pool[tile]}, m_size[partner] - held});
            m_partnerHolds[tile] = static_cast<uint8_t>(std::max(holds, 0));
            held += m_partnerHolds[tile];
        }
    }
    m_wallCount = view.tilesLeft;
    m_inPlay = !beforePlay;
    // The view is consistent only if the unseen tiles exactly fill the hidden places. With 55
    // tiles in the wall, three hands of 13 and no drawn tile apart, the pool must hold 94.
    m_valid = pooled == hidden;
}

// Builds a hand of sets and a pair that lacks just winTile, by random trial. Pool and hand change
// only on success, so after a false result the caller can fill the chair by other means.
bool UnseenDealer::ReadyHand(SampleRandom& random, uint8_t winTile, unsigned meldSuits, int size,
                             efficiency::Counts pool, efficiency::Counts hand) {
    const unsigned needed = meldSuits | efficiency::SuitBit(SuitOf(winTile));
    // With the winning tile added, the hand must be sets plus a pair, so sizes 1, 4, 7, 10 and 13
    // pass. Melds and winning tile together may span two suits at most, as a winning hand must
    // lack one.
    if (winTile >= MAX_CARD_CODE || size < 1 || (size + 1) % 3 != 2 || std::popcount(needed) > 2) {
        return false;
    }
    const int sets = (size - 1) / 3;
    const int face = winTile % kFaces;
    for (int attempt = 0; attempt < 24; ++attempt) {
        efficiency::Counts left;
        std::copy(pool, pool + MAX_CARD_CODE, left);
        efficiency::Counts made = {};
        unsigned suits = needed;
        while (std::popcount(suits) < 2) {
            suits |= efficiency::SuitBit(static_cast<int>(random.Below(3)));
        }
        int suitList[2];
        int suitCount = 0;
        for (int suit = 0; suit < 3; ++suit) {
            if (suits & efficiency::SuitBit(suit)) {
                suitList[suitCount++] = suit;
            }
        }
        // The winning tile completes the pair, a triplet or a run.
        const uint32_t place = random.Below(3);
        // Waiting on the pair leaves all sets to build; waiting on a set leaves one set fewer, and
        // the pair. For 13 tiles that is 1 + 4 * 3, or 2 + 3 * 3 + 2.
        int setsLeft = place == 0 ? sets : sets - 1;
        bool pairLeft = place != 0;
        bool placed = false;
        switch (place) {
            case 0:
                placed = Take(left, made, {winTile});
                break;
            case 1:
                placed = sets > 0 && Take(left, made, {winTile, winTile});
                break;
            default: {
                // The run may start up to two faces below the winning tile but must stay inside
                // the suit. Face 8 allows only start 6, so the hand takes faces 6 and 7; face 4
                // allows starts 2 to 4.
                const int lowest = std::max(0, face - 2);
                const int highest = std::min(face, kFaces - 3);
                const int start = lowest + static_cast<int>(random.Below(highest - lowest + 1));
                const int first = winTile - face + start;
                const int others[2] = {first == winTile ? first + 1 : first,
                                       first + 2 == winTile ? first + 1 : first + 2};
                placed = sets > 0 && Take(left, made, {others[0], others[1]});
                break;
            }
        }
        if (!placed) {
            continue;
        }
        // A failed Take counts as 0 and costs only a try. The cap ends the attempt when the pool
        // has too little left in the two chosen suits.
        for (int tries = 0; setsLeft > 0 && tries < 40; ++tries) {
            const int base = suitList[random.Below(2)] * kFaces;
            if (random.Below(10) < 6) {
                // Starts run from 0 to 6, so that start + 2 does not cross into the next suit.
                const int start = base + static_cast<int>(random.Below(kFaces - 2));
                setsLeft -= Take(left, made, {start, start + 1, start + 2});
            } else {
                const int tile = base + static_cast<int>(random.Below(kFaces));
                setsLeft -= Take(left, made, {tile, tile, tile});
            }
        }
        for (int tries = 0; pairLeft && tries < 40; ++tries) {
            const int tile =
                suitList[random.Below(2)] * kFaces + static_cast<int>(random.Below(kFaces));
            pairLeft = !Take(left, made, {tile, tile});
        }
        if (setsLeft > 0 || pairLeft) {
            continue;
        }
        std::copy(left, left + MAX_CARD_CODE, pool);
        for (int tile = 0; tile < MAX_CARD_CODE; ++tile) {
            hand[tile] = static_cast<uint8_t>(hand[tile] + made[tile]);
        }
        return true;
    }
    return false;
}

int UnseenDealer::DrawsOf(uint8_t chair, const efficiency::Counts hand) const {
    int draws = efficiency::kUnreachable;
    for (int dropped = 0; dropped < 3; ++dropped) {
        // A winning hand drops one suit. A chair with a declared void suit is measured without
        // that suit alone; otherwise the best of the three choices counts.
        const unsigned mask = efficiency::kAllSuits & ~efficiency::SuitBit(dropped);
        if (m_voidSuit[chair] <= PAI_TONG && dropped != m_voidSuit[chair]) {
            continue;
        }
        draws = std::min(draws, efficiency::DrawsToStandard(hand, m_laid[chair], mask));
        if (m_laid[chair] == 0) {
            draws = std::min(draws, efficiency::DrawsToSevenPairs(hand, mask));
        }
    }
    return draws;
}

void UnseenDealer::BuiltHand(SampleRandom& random, uint8_t chair, int size, efficiency::Counts pool,
                             efficiency::Counts hand) const {
    uint8_t tiles[ALL_CARD_COUNT];
    int count = 0;
    // The second pass starts over with the whole pool, and runs only if the first found fewer than
    // `size` tiles.
    for (int pass = 0; pass < 2 && count < size; ++pass) {
        // The tiles it may hold first; only when they are too few, the rest.
        count = 0;
        for (int tile = 0; tile < MAX_CARD_CODE; ++tile) {
            const bool fits = pass == 1 || SuitOf(tile) != m_noSuit[chair];
            for (int k = 0; fits && k < pool[tile]; ++k) {
                tiles[count++] = static_cast<uint8_t>(tile);
            }
        }
    }
    size = std::min(size, count);
    efficiency::Counts best = {};
    // One above kUnreachable, so that the first attempt is kept even when its hand cannot be
    // completed. Later attempts must be strictly better.
    int bestDraws = efficiency::kUnreachable + 1;
    for (int attempt = 0; attempt < m_tries; ++attempt) {
        efficiency::Counts made;
        std::copy(hand, hand + MAX_CARD_CODE, made);
        for (int i = 0; i < size; ++i) {
            // A partial shuffle: the first `size` places become a random draw without repeats, and
            // the rest need no shuffling.
            std::swap(tiles[i], tiles[i + random.Below(static_cast<uint32_t>(count - i))]);
            ++made[tiles[i]];
        }
        // With a single try there is nothing to compare, so the costly draw count is skipped.
        const int draws = m_tries > 1 ? DrawsOf(chair, made) : 0;
        if (draws < bestDraws) {
            bestDraws = draws;
            std::copy(made, made + MAX_CARD_CODE, best);
        }
    }
    for (int tile = 0; tile < MAX_CARD_CODE; ++tile) {
        // `hand` may already hold tiles, such as those of the exchange partner, so only the
        // difference leaves the pool.
        pool[tile] = static_cast<uint8_t>(pool[tile] - (best[tile] - hand[tile]));
        hand[tile] = best[tile];
    }
}

void UnseenDealer::Deal(SampleRandom& random, UnseenDeal* deal) const {
    *deal = UnseenDeal();
    efficiency::Counts pool;
    std::copy(m_pool, m_pool + MAX_CARD_CODE, pool);
    int need[GAME_PLAYER];
    std::copy(m_size, m_size + GAME_PLAYER, need);
    // These hands go first, while the pool is fullest, because they need particular tiles. If none
    // can be built, need stays as it was and the chair is served by a later step.
    for (uint8_t chair = 0; chair < GAME_PLAYER; ++chair) {
        if (m_winsOn[chair] != INVALID_BYTE &&
            ReadyHand(random, m_winsOn[chair], m_meldSuits[chair], need[chair], pool,
                      deal->hands[chair])) {
            need[chair] = 0;
        }
    }
    if (m_partner != INVALID_BYTE) {
        for (int tile = 0; tile < MAX_CARD_CODE; ++tile) {
            // Capped against the pool again, since the ready hands may have used copies counted in
            // the constructor.
            const int holds =
                std::min({int{m_partnerHolds[tile]}, int{pool[tile]}, need[m_partner]});
            pool[tile] = static_cast<uint8_t>(pool[tile] - holds);
            deal->hands[m_partner][tile] =
                static_cast<uint8_t>(deal->hands[m_partner][tile] + holds);
            need[m_partner] -= holds;
        }
    }
    // Chairs are served in order, so a later one chooses from what the earlier ones left. Before
    // play this step is skipped and hands come from the shuffled remainder.
    for (uint8_t chair = 0; chair < GAME_PLAYER && m_inPlay; ++chair) {
        if (need[chair] > 0 && m_laid[chair] >= 0) {
            BuiltHand(random, chair, need[chair], pool, deal->hands[chair]);
            need[chair] = 0;
        }
    }
    uint8_t rest[ALL_CARD_COUNT];
    int count = 0;
    for (int tile = 0; tile < MAX_CARD_CODE; ++tile) {
        for (int k = 0; k < pool[tile] && count < ALL_CARD_COUNT; ++k) {
            rest[count++] = static_cast<uint8_t>(tile);
        }
    }
    for (int i = count - 1; i > 0; --i) {
        std::swap(rest[i], rest[random.Below(static_cast<uint32_t>(i + 1))]);
    }
    // A chair that may not hold its void suit takes the first tiles it may hold; the others
    // take the next ones in turn, and the wall keeps the rest in their order.
    bool taken[ALL_CARD_COUNT] = {};
    auto give = [&](uint8_t chair, bool (*fits)(uint8_t tile, uint8_t noSuit)) {
        for (int i = 0; i < count && need[chair] > 0; ++i) {
            if (!taken[i] && fits(rest[i], m_noSuit[chair])) {
                taken[i] = true;
                ++deal->hands[chair][rest[i]];
                --need[chair];
            }
        }
    };
    // These chairs choose before the others, who could otherwise use up the tiles outside the void
    // suit.
    for (uint8_t chair = 0; chair < GAME_PLAYER; ++chair) {
        if (m_noSuit[chair] != INVALID_BYTE) {
            give(chair, [](uint8_t tile, uint8_t noSuit) { return SuitOf(tile) != noSuit; });
        }
    }
    // This pass also completes a chair the first one left short, even with tiles of its void suit,
    // so that hand sizes come out right.
    for (uint8_t chair = 0; chair < GAME_PLAYER; ++chair) {
        give(chair, [](uint8_t, uint8_t) { return true; });
    }
    // Taken after the hands are full and before the wall is filled, so the drawn tile appears in
    // neither.
    for (int i = 0; i < count && m_drawnChair != INVALID_BYTE; ++i) {
        if (!taken[i]) {
            taken[i] = true;
            deal->drawn[m_drawnChair] = rest[i];
            break;
        }
    }
    for (int i = 0; i < count; ++i) {
        if (!taken[i] && deal->wallCount < ALL_CARD_COUNT) {
            deal->wall[deal->wallCount++] = rest[i];
        }
    }
}
