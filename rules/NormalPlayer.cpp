/*
 * Chooses moves by putting a number on each hand a move would leave and keeping the highest. A
 * Holding and the Counters built from it go together into Stand, which finds draws, helpers and
 * winning tiles, and Worth turns those into the number. SeatJudge has to run before any of this,
 * because Stand reads the judge and the drawable tiles it sets. Worth, Risk and GangBonus are
 * virtual, so a derived player changes the weighing and keeps the search. Exchange and VoidSuit
 * compare draw counts directly instead, and what Stand learns apart from the unseen tiles is kept
 * in m_known.
 */
#include "rules/NormalPlayer.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>

#include "rules/HandPosition.h"

namespace {

// Tile codes run suit by suit, so a code is suit * 9 + face with faces from 0.
constexpr int kFaces = 9;
// Worth of one draw to a win: far above any count of unseen helpers.
constexpr double kDrawWorth = 1000;
constexpr double kReadyBonus = 500;
constexpr double kWaitWorth = 10;

// A full list is left as it is, which keeps the writes inside the meld arrays.
void AddMeld(STAND_CARD& melds, uint8_t kind, uint8_t tile, uint8_t from) {
    if (melds.meldCount >= MAX_MELDS) {
        return;
    }
    const int m = melds.meldCount++;
    melds.meldKind[m] = kind;
    melds.meldFrom[m] = from;
    melds.meldTaken[m] = tile;
    melds.meldCard[m] = tile;
}

// Rebuilds just enough of the chair's hand for HandPositionOf to find a tile in it. Slot 0 of a
// suit list is its length, so the lists start as empty ones before the view's are copied over
// them.
PLAYER_DATA OwnHand(const SeatView& view) {
    PLAYER_DATA hand{};
    for (int s = 0; s < SUIT_LIST_COUNT; ++s) {
        std::fill(hand.suitList[s], hand.suitList[s] + LIST_SIZE, INVALID_BYTE);
        hand.suitList[s][0] = 0;
    }
    std::copy(&view.suitList[0][0], &view.suitList[0][0] + sizeof view.suitList,
              &hand.suitList[0][0]);
    hand.handCount = view.handCount;
    hand.drawnCard = view.drawnCard;
    return hand;
}

// A bit per tile code of the same suit within two faces of a held tile: only such a draw can
// help a set.
uint32_t NearHeld(const efficiency::Counts counts) {
    uint32_t near = 0;
    for (int suit = 0; suit < 3; ++suit) {
        uint32_t held = 0;
        for (int face = 0; face < kFaces; ++face) {
            held |= uint32_t{counts[suit * kFaces + face] > 0} << face;
        }
        // Face 0 alone marks faces 0 to 2, and face 8 marks 6 to 8. The shifts also push face 8 up
        // to bits 9 and 10, and the 0x1FF mask below cuts those off so they cannot land in the
        // next suit.
        const uint32_t within = held | held << 1 | held << 2 | held >> 1 | held >> 2;
        near |= (within & 0x1FF) << (suit * kFaces);
    }
    return near;
}

}  // namespace

// m_drawable is a snapshot: a tile with all four copies seen has its bit clear. It has to be taken
// again for each new view, or Stand would count helpers by an old table.
void NormalPlayer::SeatJudge(const SeatView& view) {
    m_judge.Seat(view);
    m_drawable = 0;
    for (int tile = 0; tile < MAX_CARD_CODE; ++tile) {
        m_drawable |= uint32_t{view.seen[tile] < 4} << tile;
    }
}

NormalPlayer::Holding NormalPlayer::HoldingOf(const SeatView& view) const {
    Holding holding;
    view.HandCounts(holding.counts);
    holding.melds = view.Own().melds;
    for (int m = 0; m < holding.melds.meldCount && m < MAX_MELDS; ++m) {
        ++holding.laidSets;
        holding.sequenceMeld = holding.sequenceMeld || holding.melds.meldKind[m] == MELD_SHUN;
        // Counts kinds numbered from MELD_MINGGANG up as gangs, so a new meld kind must be
        // numbered with that in mind.
        holding.gangs += holding.melds.meldKind[m] >= MELD_MINGGANG;
    }
    return holding;
}

// False for every tile until a suit has been chosen, as ownVoidSuit is then above PAI_TONG.
bool NormalPlayer::IsVoidTile(const SeatView& view, uint8_t tile) const {
    return view.voidRule && view.ownVoidSuit <= PAI_TONG && tile < MAX_CARD_CODE &&
           SuitOf(tile) == view.ownVoidSuit;
}

// Fills `masks` from the front and returns how many there are. Once a void suit is chosen there is
// one. Before that, a hand without melds has three, melds in one suit leave two, melds in two
// suits leave one, and melds in all three leave none.
int NormalPlayer::AllowedMasks(const SeatView& view, unsigned masks[3]) const {
    if (view.voidRule && view.ownVoidSuit <= PAI_TONG) {
        masks[0] = efficiency::kAllSuits & ~efficiency::SuitBit(view.ownVoidSuit);
        return 1;
    }
    // A win lacks a suit: any two suits that hold every meld.
    unsigned meldSuits = 0;
    const STAND_CARD& melds = view.Own().melds;
    for (int m = 0; m < melds.meldCount && m < MAX_MELDS; ++m) {
        if (melds.meldCard[m] < MAX_CARD_CODE) {
            meldSuits |= efficiency::SuitBit(SuitOf(melds.meldCard[m]));
        }
    }
    int count = 0;
    for (int dropped = 0; dropped < 3; ++dropped) {
        const unsigned mask = efficiency::kAllSuits & ~efficiency::SuitBit(dropped);
        if ((meldSuits & ~mask) == 0) {
            masks[count++] = mask;
        }
    }
    return count;
}

NormalPlayer::Counters NormalPlayer::CountersOf(const SeatView& view,
                                                const Holding& holding) const {
    // With no mask allowed the counters stay empty, and Stand then reports the hand as
    // unreachable.
    Counters counters;
    counters.count = AllowedMasks(view, counters.masks);
    for (int i = 0; i < counters.count; ++i) {
        counters.of[i].emplace(holding.counts, holding.laidSets, counters.masks[i], true);
    }
    return counters;
}

// Works on a copy, so one set of counters for the full hand serves every candidate discard in
// turn.
NormalPlayer::Counters NormalPlayer::Counters::Without(int tile) const {
    Counters fewer = *this;
    for (int i = 0; i < count; ++i) {
        fewer.of[i]->TakeOut(tile);
    }
    return fewer;
}

// `counters` must describe exactly the tiles in `holding`: a caller that uses Without(tile) has to
// take the same tile out of the counts. The two together make the key of the remembered facts, and
// a mismatch would store one hand's facts under another's.
NormalPlayer::Standing NormalPlayer::Stand(const SeatView& view, const Holding& holding,
                                           const Counters& counters) {
    Standing standing;
    const int maskCount = standing.maskCount = counters.count;
    std::copy(counters.masks, counters.masks + 3, standing.masks);
    for (int i = 0; i < maskCount; ++i) {
        standing.draws = std::min(standing.draws, counters.of[i]->Draws());
    }
    if (standing.draws >= efficiency::kUnreachable) {
        return standing;
    }
    Known& known = KnownOf(view, holding, counters);
    if (standing.draws == 1) {
        if (!known.waitsKnown) {
            // The holding may carry a meld that is only being considered, which the judge did not
            // get from the view.
            m_judge.SetMelds(holding.melds);
            known.waitCount =
                static_cast<uint8_t>(m_judge.Waits(holding.counts, known.waits, known.fans));
            known.waitsKnown = true;
        }
        for (int i = 0; i < known.waitCount; ++i) {
            // The cache keeps which tiles win, while their unseen copies are counted afresh each
            // time, because those change as the table fills.
            const int unseen = view.Unseen(known.waits[i]);
            standing.waits += unseen;
            // Each fan above the first doubles a copy's weight: two unseen copies at fan 3 add 2 *
            // 4 = 8. Fans 0 and 1 both weigh 1.
            standing.waitValue += unseen * static_cast<double>(1 << std::max(0, known.fans[i] - 1));
            standing.bestFan = std::max<int>(standing.bestFan, known.fans[i]);
        }
        // A ready hand whose winning tiles are all seen goes on to the helpers, since it has to
        // change its shape.
        if (standing.waits > 0) {
            return standing;  // a ready hand is weighed by its winning tiles alone
        }
    }
    // Only the suit pairs that are best now can be brought closer, by a tile of theirs near
    // one held (only such a draw can help a set) that somebody may still draw.
    if (!known.loweringKnown) {
        const uint32_t near = NearHeld(holding.counts);
        for (int i = 0; i < maskCount; ++i) {
            // Suit pairs further from a win are passed over, and tiles already found for an
            // earlier pair are not tested again.
            if (counters.of[i]->Draws() == standing.draws) {
                known.lowering |= counters.of[i]->Lowering(near & ~known.lowering);
            }
        }
        known.loweringKnown = true;
    }
    // The cached set ignores what has been seen, so it is cut to the drawable tiles here. Each
    // round takes the lowest set bit as the tile and then clears it.
    for (uint32_t lowering = known.lowering & m_drawable; lowering != 0; lowering &= lowering - 1) {
        standing.helpers += view.Unseen(static_cast<uint8_t>(std::countr_zero(lowering)));
    }
    return standing;
}

// Finds the slot for this holding, emptying it first if it held another. The reference is good
// only until a later call lands on the same slot, so Stand finishes with it before anything else
// is weighed.
NormalPlayer::Known& NormalPlayer::KnownOf(const SeatView& view, const Holding& holding,
                                           const Counters& counters) {
    // Zeroed so that the unused tail is the same in every key; otherwise equal holdings would fail
    // the memcmp. Anything that can change the winning tiles, their fan or the lowering draws has
    // to be part of this key.
    uint8_t key[sizeof(Known::key)] = {};
    // In order: the tile counts, laidSets, the melds, the mask count with three masks, mode,
    // maxFan, and three single bytes. A new field needs its size added here.
    static_assert(MAX_CARD_CODE + 1 + sizeof(STAND_CARD) + 4 + 4 + 4 + 3 <= sizeof key);
    uint8_t* at = std::copy(holding.counts, holding.counts + MAX_CARD_CODE, key);
    *at++ = static_cast<uint8_t>(holding.laidSets);
    std::memcpy(at, &holding.melds, sizeof holding.melds);
    at += sizeof holding.melds;
    *at++ = static_cast<uint8_t>(counters.count);
    for (int i = 0; i < 3; ++i) {
        *at++ = static_cast<uint8_t>(counters.masks[i]);
    }
    std::memcpy(at, &view.mode, sizeof view.mode);
    at += sizeof view.mode;
    std::memcpy(at, &view.maxFan, sizeof view.maxFan);
    at += sizeof view.maxFan;
    *at++ = view.minFan;
    *at++ = view.voidRule;
    *at++ = view.ownVoidSuit;
    uint64_t words[sizeof key / 8];
    std::memcpy(words, key, sizeof key);
    uint64_t hash = 0;
    for (const uint64_t word : words) {
        hash = (hash ^ word) * 0x9E3779B97F4A7C15u;
    }
    // The top six bits of the product give 0 to 63, one for each slot. With more than 64 slots the
    // extra ones would stay unused unless the shift changed too.
    Known& known = m_known[(hash >> 58) % kKnownSlots];
    // The hash only picks the slot; the whole key decides whether it is the same holding. Two
    // holdings that share a slot push each other out, which costs time but cannot mix their facts.
    if (!known.used || std::memcmp(known.key, key, sizeof key) != 0) {
        known = Known{};
        std::memcpy(known.key, key, sizeof key);
        known.used = true;
    }
    return known;
}

double NormalPlayer::Worth(const SeatView& view, const Holding& holding, const Counters& counters) {
    return NormalWorth(Stand(view, holding, counters));
}

// Four live winning tiles give -1000 + 500 + 40 = -460. Two draws with 12 helpers give -1988, and
// so does a ready hand with no live winning tile and 12 helpers. There are 108 tiles in all, so
// helpers can never make up for a whole draw of 1000.
double NormalPlayer::NormalWorth(const Standing& standing) {
    if (standing.draws == 1) {
        if (standing.waits > 0) {
            return -kDrawWorth + kReadyBonus + kWaitWorth * standing.waits;
        }
        // Ready on tiles that are all gone, or on none the rules accept: as good as one more.
        return -2 * kDrawWorth + standing.helpers;
    }
    return -kDrawWorth * standing.draws + standing.helpers;
}

double NormalPlayer::Risk(const SeatView&, uint8_t) {
    return 0;
}

double NormalPlayer::GangBonus() const {
    // A gang is paid at once: a few helpers are worth giving up for it.
    return 50;
}

// Works in two passes: a cheap count of draws for every candidate, then Worth less Risk for those
// that tie on the fewest. `holding` is changed while a tile is weighed but is back as it was on
// return. With no candidate the result is INVALID_BYTE and the worth 0, so the tile has to be
// checked before the worth means anything.
uint8_t NormalPlayer::BestDiscard(const SeatView& view, Holding& holding, double* worth) {
    uint32_t held = 0;
    for (int tile = 0; tile < MAX_CARD_CODE; ++tile) {
        held |= uint32_t{holding.counts[tile] > 0} << tile;
    }
    // The void suit must go before anything else can win; otherwise every held face is a
    // candidate, first measured by draws alone and worked out in full among the closest.
    const uint32_t voidTiles = view.voidRule && view.ownVoidSuit <= PAI_TONG
                                   ? uint32_t{0x1FF} << (view.ownVoidSuit * kFaces)
                                   : 0;
    const uint32_t candidates = (held & voidTiles) != 0 ? held & voidTiles : held & ~voidTiles;
    const Counters counters = CountersOf(view, holding);
    int draws[MAX_CARD_CODE] = {};
    int fewest = efficiency::kUnreachable;
    for (uint32_t left = candidates; left != 0; left &= left - 1) {
        const int tile = std::countr_zero(left);
        // When no suit pair is allowed every candidate stays unreachable, so all of them tie and
        // are all weighed below.
        draws[tile] = efficiency::kUnreachable;
        for (int i = 0; i < counters.count; ++i) {
            draws[tile] = std::min(draws[tile], counters.of[i]->DrawsWithout(tile));
        }
        fewest = std::min(fewest, draws[tile]);
    }
    uint8_t best = INVALID_BYTE;
    double bestWorth = 0;
    for (uint32_t left = candidates; left != 0; left &= left - 1) {
        const int tile = std::countr_zero(left);
        // With draws of 2, 3 and 2, only the first and third tiles are weighed. Risk therefore
        // decides among tiles that keep the hand equally close, and cannot pick one that sets it
        // back.
        if (draws[tile] > fewest) {
            continue;
        }
        --holding.counts[tile];
        const double value =
            Worth(view, holding, counters.Without(tile)) - Risk(view, uint8_t(tile));
        ++holding.counts[tile];
        // On equal value the lowest tile code is kept, because only a strictly higher one replaces
        // it.
        if (best == INVALID_BYTE || value > bestWorth) {
            best = static_cast<uint8_t>(tile);
            bestWorth = value;
        }
    }
    if (worth != nullptr) {
        *worth = bestWorth;
    }
    return best;
}

TurnChoice NormalPlayer::DiscardTile(const SeatView& view, uint8_t tile) const {
    // When the tile matches the drawn card, the drawn copy is the one thrown, even if another lies
    // in the suit lists.
    if (tile == view.drawnCard) {
        return {CMD_OUT_CARD, tile, DRAWN_CARD_POS};
    }
    return {CMD_OUT_CARD, tile, HandPositionOf(OwnHand(view), tile)};
}

TurnChoice NormalPlayer::Discard(const SeatView& view) {
    SeatJudge(view);
    if (view.Own().huCount > 0 && view.drawnCard < MAX_CARD_CODE) {
        // A winner who stays at the table (blood flow) keeps its hand and passes draws on.
        return DiscardTile(view, view.drawnCard);
    }
    Holding holding = HoldingOf(view);
    const uint8_t tile = BestDiscard(view, holding, nullptr);
    // No concealed tile could be chosen, so the drawn card is passed on as it is.
    if (tile == INVALID_BYTE) {
        return {CMD_OUT_CARD, view.drawnCard, DRAWN_CARD_POS};
    }
    return DiscardTile(view, tile);
}

// Tries every set of three tiles from each suit that holds at least three, and keeps the cheapest.
// `out` stays filled with INVALID_BYTE if no suit has three.
void NormalPlayer::Exchange(const SeatView& view, uint8_t out[3]) {
    SeatJudge(view);
    // Only the dealt hand counts (the exchange takes tiles from the lists).
    efficiency::Counts dealt = {};
    int perSuit[3] = {0, 0, 0};
    for (int s = 0; s < 3; ++s) {
        for (int i = 1; i <= view.suitList[s][0] && i <= LIST_MAX_TILES; ++i) {
            ++dealt[view.suitList[s][i]];
            ++perSuit[s];
        }
    }
    Holding holding;
    std::copy(dealt, dealt + MAX_CARD_CODE, holding.counts);
    // Switching the rule off in a copy makes AllowedMasks offer suit pairs instead of the single
    // pair a chosen void suit would leave.
    SeatView free = view;
    free.voidRule = false;  // no void suit yet: any two suits may be kept
    // Each suit pair a hand may keep, counted on the dealt hand: a choice changes one suit.
    const Counters counters = CountersOf(free, holding);
    double bestCost = 0;
    bool found = false;
    std::fill(out, out + 3, INVALID_BYTE);
    for (int s = 0; s < 3; ++s) {
        if (perSuit[s] < 3) {
            continue;
        }
        // The suit pairs without suit s keep their draws whatever of it is given.
        int unchanged = efficiency::kUnreachable;
        const efficiency::DrawCounter* changed[3];
        int changedCount = 0;
        for (int i = 0; i < counters.count; ++i) {
            // A pair that includes suit s loses the three tiles, so its draws are counted again
            // for each choice; a pair without s needs one count for the whole suit.
            if (counters.masks[i] & efficiency::SuitBit(s)) {
                changed[changedCount++] = &*counters.of[i];
            } else {
                unchanged = std::min(unchanged, counters.of[i]->Draws());
            }
        }
        // Every choice of three tiles of suit s, faces a <= b <= c.
        const int first = s * kFaces;
        for (int a = first; a < first + kFaces; ++a) {
            if (dealt[a] == 0) {
                continue;
            }
            for (int b = a; b < first + kFaces; ++b) {
                // A repeated face needs a further copy for each repeat: giving a, a, a takes three
                // copies, as the test on c also checks.
                if (dealt[b] < 1 + (b == a)) {
                    continue;
                }
                for (int c = b; c < first + kFaces; ++c) {
                    if (dealt[c] < 1 + (c == a) + (c == b)) {
                        continue;
                    }
                    const int given[3] = {a, b, c};
                    int draws = unchanged;
                    for (int i = 0; i < changedCount; ++i) {
                        draws = std::min(draws, changed[i]->DrawsWithout(given));
                    }
                    // Fewer tiles left in the suit given away is the easier void.
                    const double cost = draws + 0.3 * (perSuit[s] - 3);
                    if (!found || cost < bestCost) {
                        found = true;
                        bestCost = cost;
                        out[0] = uint8_t(a);
                        out[1] = uint8_t(b);
                        out[2] = uint8_t(c);
                    }
                }
            }
        }
    }
}

// Drops each suit in turn and counts the draws left in the other two, taking the nearer of a
// standard win and seven pairs. On equal cost the lower suit code stays.
uint8_t NormalPlayer::VoidSuit(const SeatView& view) {
    Holding holding;
    view.HandCounts(holding.counts);
    uint8_t best = PAI_WAN;
    double bestCost = 0;
    for (uint8_t s = 0; s < 3; ++s) {
        const unsigned mask = efficiency::kAllSuits & ~efficiency::SuitBit(s);
        int held = 0;
        for (int face = 0; face < kFaces; ++face) {
            held += holding.counts[s * kFaces + face];
        }
        const int draws = std::min(efficiency::DrawsToStandard(holding.counts, 0, mask),
                                   efficiency::DrawsToSevenPairs(holding.counts, mask));
        // Every tile still to be thrown from the suit costs 0.3, so three of them (0.9) weigh less
        // than one draw and four (1.2) weigh more.
        const double cost = draws + 0.3 * held;
        if (s == 0 || cost < bestCost) {
            best = s;
            bestCost = cost;
        }
    }
    return best;
}

// Reseats the judge on the view, then gives it the melds as they would be after the gang, which
// the view does not show yet.
bool NormalPlayer::KeepsWinningTiles(const SeatView& view, const Holding& after) {
    SeatJudge(view);
    m_judge.SetMelds(after.melds);
    uint8_t tiles[MAX_CARD_CODE];
    uint8_t fans[MAX_CARD_CODE];
    return m_judge.Waits(after.counts, tiles, fans) > 0;
}

// Compares passing, a gang and a peng by the worth of the hand each leaves, so all must be
// measured between turns. From 13 concealed tiles a pass leaves 13 and a gang 10, both 3n+1; a
// peng leaves 11, so it is rated by its best discard.
uint8_t NormalPlayer::AnswerClaim(const SeatView& view, bool peng, bool gang, bool hu) {
    if (hu) {
        return CMD_HU;
    }
    const uint8_t tile = view.discard;
    if (tile >= MAX_CARD_CODE || IsVoidTile(view, tile) || (!peng && !gang)) {
        return CMD_CANCEL;
    }
    SeatJudge(view);
    if (view.Own().huCount > 0) {
        // The rules offer a winner only a gang that keeps its wait.
        return gang ? CMD_ZHI_GANG : CMD_CANCEL;
    }
    Holding now = HoldingOf(view);
    const double stay = Worth(view, now, CountersOf(view, now));
    uint8_t answer = CMD_CANCEL;
    double bestWorth = stay;
    // The discard is the fourth copy, so three must be concealed; the peng below needs two in the
    // same way.
    if (gang && now.counts[tile] >= 3) {
        Holding after = now;
        after.counts[tile] -= 3;
        AddMeld(after.melds, MELD_MINGGANG, tile, view.discarder);
        ++after.laidSets;
        ++after.gangs;
        const double worth = Worth(view, after, CountersOf(view, after)) + GangBonus();
        // A gang wins a tie with passing, while the peng below must be strictly better than both.
        if (worth >= bestWorth) {
            answer = CMD_ZHI_GANG;
            bestWorth = worth;
        }
    }
    if (peng && now.counts[tile] >= 2) {
        Holding after = now;
        after.counts[tile] -= 2;
        AddMeld(after.melds, MELD_KE, tile, view.discarder);
        ++after.laidSets;
        double worth = 0;
        if (BestDiscard(view, after, &worth) != INVALID_BYTE && worth > bestWorth) {
            answer = CMD_PENG;
        }
    }
    return answer;
}

// Rates every gang the hand can make against its best discard. Both leave 3n+1 concealed tiles:
// from 14, a discard leaves 13 and a concealed gang 10.
TurnChoice NormalPlayer::AfterDraw(const SeatView& view, bool anGang, bool wanGang, bool hu) {
    if (hu) {
        return {CMD_HU, INVALID_BYTE, INVALID_BYTE};
    }
    if (!anGang && !wanGang) {
        return Discard(view);
    }
    SeatJudge(view);
    Holding holding = HoldingOf(view);
    const bool winner = view.Own().huCount > 0;
    double bestWorth = 0;
    if (!winner) {
        Holding copy = holding;
        BestDiscard(view, copy, &bestWorth);
    }
    // CMD_OUT_CARD here only means that no gang has been chosen yet; the tile and its position are
    // worked out by Discard at the end.
    TurnChoice choice{CMD_OUT_CARD, INVALID_BYTE, INVALID_BYTE};
    for (int tile = 0; tile < MAX_CARD_CODE; ++tile) {
        const uint8_t code = static_cast<uint8_t>(tile);
        if (holding.counts[tile] == 0 || IsVoidTile(view, code)) {
            continue;
        }
        Holding after = holding;
        uint8_t command = 0;
        if (anGang && holding.counts[tile] == 4) {
            after.counts[tile] = 0;
            AddMeld(after.melds, MELD_ANGANG, code, view.chair);
            ++after.laidSets;
            command = CMD_AN_GANG;
        } else if (wanGang) {
            for (int m = 0; m < after.melds.meldCount && m < MAX_MELDS; ++m) {
                if (after.melds.meldKind[m] == MELD_KE && after.melds.meldCard[m] == code) {
                    // The laid triplet turns into a gang in place, so laidSets stays the same,
                    // unlike the concealed gang above, which adds a set.
                    after.melds.meldKind[m] = MELD_WANGANG;
                    --after.counts[tile];
                    command = CMD_WAN_GANG;
                }
            }
        }
        if (command == 0) {
            continue;
        }
        ++after.gangs;
        // A chair that has already won does not weigh worth: it takes the first gang, in tile
        // order, that leaves it a winning tile.
        if (winner) {
            if (KeepsWinningTiles(view, after)) {
                return {command, code, INVALID_BYTE};
            }
            continue;
        }
        const double worth = Worth(view, after, CountersOf(view, after)) + GangBonus();
        // A gang wins a tie with the best discard, and of two equal gangs the higher tile code is
        // taken.
        if (worth >= bestWorth) {
            bestWorth = worth;
            choice = {command, code, INVALID_BYTE};
        }
    }
    // Discard seats the judge again and searches afresh; for a chair that has already won it
    // throws the drawn card.
    return choice.command == CMD_OUT_CARD ? Discard(view) : choice;
}
