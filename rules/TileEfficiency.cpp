#include "rules/TileEfficiency.h"

#include <algorithm>
#include <bit>
#include <deque>
#include <span>
#include <unordered_map>
#include <vector>

#include "rules/SuitShapes.h"

namespace efficiency {

// The best split of one suit's holding: for each eye (0 or 1) and number of sets, the most
// two-tile blocks that go with it (-1 when that many sets cannot be made).
struct SuitBlocks {
    static constexpr int kSets = 4;  // the most sets a hand makes
    int8_t partials[2][kSets + 1];
    // The splits that can be made, packed eye << 7 | sets << 4 | partials: what combining
    // walks.
    uint8_t count;
    uint8_t entries[2 * (kSets + 1)];
    // What this suit's best split adds to a split of the other suits (see MostOf): by the
    // eyes it may hold (0 or 1), the sets it may hold, and the sets and blocks the others
    // bring with the laid melds (capped at four), the most of sets + eye + min(blocks, 4)
    // together; -100 when no split fits.
    int8_t best[2][kSets + 1][kSets + 1];
    // Its place in the thread's pool of splits, -1 for one kept apart.
    int16_t pattern;
};

namespace {

constexpr int kFaces = 9;
constexpr int kMaxSets = SuitBlocks::kSets;
constexpr int kNoWay = -1;

constexpr int8_t kNone = -100;

uint8_t PackEntry(int pair, int sets, int partials) {
    return static_cast<uint8_t>(pair << 7 | sets << 4 | partials);
}

template <class Blocks>
void ListEntries(const int8_t partials[2][kMaxSets + 1], Blocks& out) {
    out.count = 0;
    for (int p = 0; p < 2; ++p) {
        for (int m = 0; m <= kMaxSets; ++m) {
            if (partials[p][m] != kNoWay) {
                out.entries[out.count++] = PackEntry(p, m, partials[p][m]);
            }
        }
    }
}

void FillBest(SuitBlocks& blocks) {
    for (int eyes = 0; eyes < 2; ++eyes) {
        for (int sets = 0; sets <= kMaxSets; ++sets) {
            for (int brought = 0; brought <= kMaxSets; ++brought) {
                int most = kNone;
                for (int p = 0; p <= eyes; ++p) {
                    for (int m = 0; m <= sets; ++m) {
                        const int partials = blocks.partials[p][m];
                        if (partials != kNoWay) {
                            most =
                                std::max(most, m + p + std::min(brought + m + partials, kMaxSets));
                        }
                    }
                }
                blocks.best[eyes][sets][brought] = static_cast<int8_t>(most);
            }
        }
    }
}

uint32_t Pack(const SuitBlocks& blocks) {
    uint32_t bits = 0;
    for (int p = 0; p < 2; ++p) {
        for (int m = 0; m <= kMaxSets; ++m) {
            bits = bits << 3 | static_cast<uint32_t>(blocks.partials[p][m] + 1);
        }
    }
    return bits;
}

// DrawsNeeded of a pairing of one split of some suits with one of the others is the larger of
// two figures: the tiles the hand lacks to be whole (14 - 3 × laid sets - usable tiles), the
// same for every pairing, and 9 less its sets, the sets and blocks it can use (four at most)
// and its eye. So the pairing that holds the most of those wins; the last suit's `best` gives
// its part for each split of the others. kNone when no pairing fits.
template <class First>
int MostOf(const First& first, const SuitBlocks& last, int laidSets) {
    int most = kNone;
    for (int i = 0; i < first.count; ++i) {
        const int a = first.entries[i];
        const int pair = a >> 7;
        const int sets = laidSets + ((a >> 4) & 7);
        if (sets > kMaxSets) {
            continue;
        }
        const int brought = std::min(sets + (a & 15), kMaxSets);
        most = std::max(most, sets + pair + last.best[1 - pair][kMaxSets - sets][brought]);
    }
    return most < 0 ? kNone : most;
}

int DrawsOf(int most, int laidSets, int usable) {
    return most < 0 ? kUnreachable : std::max(14 - 3 * laidSets - usable, 9 - most);
}

using suitshapes::CountOf;
using suitshapes::FaceUnit;
using suitshapes::SuitKey;

SuitKey KeyOfFaces(const uint8_t* faces, int* tiles) {
    SuitKey key = 0;
    *tiles = 0;
    for (int face = 0; face < kFaces; ++face) {
        const int held = std::min<int>(faces[face], 4);
        key += static_cast<SuitKey>(held) * FaceUnit(face);
        *tiles += held;
    }
    return key;
}

}  // namespace

// Every holding of one suit maps to its split, worked out at its first use and kept by the
// holding's rank in the hand judgement's tables. All 405,350 holdings of at most 14 tiles
// have fewer than 256 distinct splits, so the table holds a byte into a pool of them; each
// thread keeps its own (405 KB once used). Holdings of more than 14 tiles, which no hand
// reaches, are worked out each time and kept apart.
class SuitTable {
  public:
    SuitTable()
        : m_index(suitshapes::kSuitHoldings, kUnknown),
          m_most(size_t{kMaxSets + 1} * kPoolSize * kPoolSize, kMostUnknown) {
        m_pool.reserve(kPoolSize);
    }

    // The split of the holding `key` of `tiles` tiles (at most four of a face), valid for the
    // thread's life: the pool never moves its entries. Neighbouring holdings lie far apart in
    // rank order: the few a decision asks about again and again are found by their key
    // first, in a table small enough to stay in the cache.
    const SuitBlocks& Of(SuitKey key, int tiles) {
        const Recent& recent = m_recent[RecentSlot(key)];
        if (recent.key == key && tiles <= LIST_MAX_TILES) {
            return m_pool[recent.pattern];
        }
        return OfRanked(key, tiles);
    }

    const SuitBlocks& Of(const uint8_t* faces) {
        int tiles = 0;
        const SuitKey key = KeyOfFaces(faces, &tiles);
        return Of(key, tiles);
    }

    // The best of every pairing of a split of `a` with one of `b` (MostOf), kept per pair of
    // pooled splits and laid sets: a few pairs come back all the time.
    int Most(const SuitBlocks& a, const SuitBlocks& b, int laidSets) {
        if (a.pattern < 0 || b.pattern < 0 || laidSets < 0 || laidSets > kMaxSets) {
            return MostOf(a, b, laidSets);
        }
        return MostInRow(MostRow(a, laidSets), a, b.pattern, laidSets);
    }
    // Most(a, b) for every pooled b: the row to give MostInRow (a pooled, laidSets 0 to 4).
    int8_t* MostRow(const SuitBlocks& a, int laidSets) {
        return &m_most[(size_t(laidSets) * kPoolSize + size_t(a.pattern)) * kPoolSize];
    }
    int MostInRow(int8_t* row, const SuitBlocks& a, int pattern, int laidSets) {
        int8_t& most = row[pattern];
        if (most == kMostUnknown) {
            most = static_cast<int8_t>(MostOf(a, m_pool[size_t(pattern)], laidSets));
        }
        return most;
    }

    // The pool places of the splits of the holding `key` (of `tiles` tiles, at most 13) with
    // one more tile of each face; kNoPattern for a face held four times. Kept for the
    // holdings asked about last, as Of keeps their own splits.
    const uint8_t* PlusOne(SuitKey key, int tiles) {
        Neighbours& slot = m_neighbours[RecentSlot(key) & (kNeighbourSlots - 1)];
        if (slot.key != key) {
            for (int face = 0; face < kFaces; ++face) {
                slot.plus[face] =
                    CountOf(key, face) < 4
                        ? static_cast<uint8_t>(Of(key + FaceUnit(face), tiles + 1).pattern)
                        : kNoPattern;
            }
            slot.key = key;
        }
        return slot.plus;
    }
    static constexpr uint8_t kNoPattern = UINT8_MAX;

  private:
    static int RecentSlot(SuitKey key) { return int((key * 0x9E3779B1u) >> (32 - kRecentBits)); }

    [[gnu::noinline]] const SuitBlocks& OfRanked(SuitKey key, int tiles) {
        if (tiles > LIST_MAX_TILES) {
            return *Intern(Work(key));
        }
        uint8_t& index = m_index[suitshapes::RankOf(key)];
        if (index == kUnknown) {
            const SuitBlocks& blocks = *Intern(Work(key));
            if (blocks.pattern < 0) {
                return blocks;
            }
            index = static_cast<uint8_t>(blocks.pattern);
        }
        m_recent[RecentSlot(key)] = {key, index};
        return m_pool[index];
    }

    static constexpr uint8_t kUnknown = UINT8_MAX;
    static constexpr size_t kPoolSize = kUnknown;
    static constexpr int8_t kMostUnknown = INT8_MIN;
    static constexpr int kRecentBits = 14;
    struct Recent {
        SuitKey key = ~SuitKey{0};  // no holding: every count 7
        uint8_t pattern = 0;
    };
    static constexpr int kNeighbourSlots = 1 << 12;
    struct Neighbours {
        SuitKey key = ~SuitKey{0};
        uint8_t plus[kFaces] = {};
    };

    // The lowest held face goes into a set, the eye, a two-tile block or stays single; the
    // rest of the holding is looked up (and worked out once) the same way.
    SuitBlocks Work(SuitKey key) {
        SuitBlocks blocks{};
        std::fill(&blocks.partials[0][0], &blocks.partials[0][0] + 2 * (kMaxSets + 1), kNoWay);
        int face = 0;
        while (face < kFaces && CountOf(key, face) == 0) {
            ++face;
        }
        if (face == kFaces) {
            blocks.partials[0][0] = 0;
            return blocks;
        }
        int tiles = 0;
        for (int f = face; f < kFaces; ++f) {
            tiles += CountOf(key, f);
        }
        const auto take = [&](SuitKey taken, int takenTiles, int sets, int partials, int pair) {
            const SuitBlocks& rest = Of(key - taken, tiles - takenTiles);
            for (int p = 0; p + pair < 2; ++p) {
                for (int m = 0; m <= kMaxSets; ++m) {
                    if (rest.partials[p][m] == kNoWay) {
                        continue;
                    }
                    int8_t& slot = blocks.partials[p + pair][std::min(m + sets, kMaxSets)];
                    const int total = std::min(rest.partials[p][m] + partials, kMaxSets);
                    slot = static_cast<int8_t>(std::max<int>(slot, total));
                }
            }
        };
        const int held = CountOf(key, face);
        const SuitKey one = FaceUnit(face);
        if (held >= 3) {
            take(3 * one, 3, 1, 0, 0);
        }
        if (face + 2 < kFaces && CountOf(key, face + 1) > 0 && CountOf(key, face + 2) > 0) {
            take(one + FaceUnit(face + 1) + FaceUnit(face + 2), 3, 1, 0, 0);
        }
        if (held >= 2) {
            take(2 * one, 2, 0, 0, 1);
            take(2 * one, 2, 0, 1, 0);
        }
        for (int gap = 1; gap <= 2; ++gap) {
            if (face + gap < kFaces && CountOf(key, face + gap) > 0) {
                take(one + FaceUnit(face + gap), 2, 0, 1, 0);
            }
        }
        take(one, 1, 0, 0, 0);  // the tile stays single
        return blocks;
    }

    // The pool's entry equal to `blocks`, added when there is none.
    const SuitBlocks* Intern(const SuitBlocks& blocks) {
        const uint32_t bits = Pack(blocks);
        const auto found = m_known.find(bits);
        if (found != m_known.end()) {
            return found->second;
        }
        // The reserved pool holds every split of the indexed holdings; only holdings of more
        // than 14 tiles could bring more, and those go where nothing moves either.
        const bool pooled = m_pool.size() < kPoolSize;
        SuitBlocks& kept = pooled ? m_pool.emplace_back(blocks) : m_more.emplace_back(blocks);
        kept.pattern = static_cast<int16_t>(pooled ? m_pool.size() - 1 : -1);
        ListEntries(kept.partials, kept);
        FillBest(kept);
        m_known.emplace(bits, &kept);
        return &kept;
    }

    Recent m_recent[1 << kRecentBits];
    Neighbours m_neighbours[kNeighbourSlots];
    std::vector<uint8_t> m_index;
    std::vector<int8_t> m_most;
    std::vector<SuitBlocks> m_pool;
    std::deque<SuitBlocks> m_more;
    std::unordered_map<uint32_t, const SuitBlocks*> m_known;
};

namespace {

SuitTable& Table() {
    thread_local SuitTable table;
    return table;
}

}  // namespace

int DrawsNeeded(int sets, int partials, bool pair, int singles) {
    if (sets > kMaxSets) {
        return kUnreachable;
    }
    const int usedPartials = std::min(partials, kMaxSets - sets);
    const int missingSets = kMaxSets - sets - usedPartials;
    const int missingBlocks = missingSets + (pair ? 0 : 1);
    const int spareSingles = singles + 2 * (partials - usedPartials);
    return usedPartials + 3 * missingSets + (pair ? 0 : 2) - std::min(spareSingles, missingBlocks);
}

namespace {

using Combined = int8_t[2][kMaxSets + 1];

void ClearCombined(Combined combined) {
    std::fill(&combined[0][0], &combined[0][0] + 2 * (kMaxSets + 1), int8_t{kNoWay});
}

// Adds one suit's blocks to the suits combined so far.
void AddSuit(Combined combined, const int8_t blocks[2][kMaxSets + 1]) {
    Combined next;
    ClearCombined(next);
    for (int p1 = 0; p1 < 2; ++p1) {
        for (int m1 = 0; m1 <= kMaxSets; ++m1) {
            if (combined[p1][m1] == kNoWay) {
                continue;
            }
            for (int p2 = 0; p1 + p2 < 2; ++p2) {
                for (int m2 = 0; m1 + m2 <= kMaxSets; ++m2) {
                    const int partials = blocks[p2][m2];
                    if (partials != kNoWay) {
                        int8_t& slot = next[p1 + p2][m1 + m2];
                        slot =
                            static_cast<int8_t>(std::max<int>(slot, combined[p1][m1] + partials));
                    }
                }
            }
        }
    }
    std::copy(&next[0][0], &next[0][0] + 2 * (kMaxSets + 1), &combined[0][0]);
}

int SevenPairsOf(int pairs, int singles) {
    const int missing = std::max(0, 7 - pairs);
    return 2 * missing - std::min(singles, missing);
}

}  // namespace

int DrawsToStandard(const Counts counts, int laidSets, unsigned suitMask) {
    SuitTable& table = Table();
    const SuitBlocks* blocks[3];
    int suits = 0;
    int usable = 0;
    for (int suit = 0; suit < 3; ++suit) {
        if (suitMask & SuitBit(suit)) {
            blocks[suits++] = &table.Of(counts + suit * kFaces);
            for (int code = suit * kFaces; code < (suit + 1) * kFaces; ++code) {
                usable += counts[code];
            }
        }
    }
    if (suits == 0) {
        return kUnreachable;
    }
    if (suits < 3) {
        // One suit pairs with the empty holding's one split, two suits with each other.
        const SuitBlocks& first = suits == 1 ? table.Of(0, 0) : *blocks[0];
        return DrawsOf(table.Most(first, *blocks[suits - 1], laidSets), laidSets, usable);
    }
    Combined combined;
    ClearCombined(combined);
    combined[0][0] = 0;
    AddSuit(combined, blocks[0]->partials);
    AddSuit(combined, blocks[1]->partials);
    DrawCounter::SplitList first;
    ListEntries(combined, first);
    return DrawsOf(MostOf(first, *blocks[2], laidSets), laidSets, usable);
}

DrawCounter::DrawCounter(const Counts counts, int laidSets, unsigned suitMask, bool sevenPairs)
    : m_table(&Table()),
      m_laidSets(laidSets),
      m_mask(suitMask),
      m_sevenPairs(sevenPairs && laidSets == 0) {
    SuitTable& table = *m_table;
    for (int suit = 0; suit < 3; ++suit) {
        if (!(m_mask & SuitBit(suit))) {
            continue;  // its tiles change nothing
        }
        ++m_suits;
        SuitKey key = 0;
        for (int face = 0; face < kFaces; ++face) {
            const int held = counts[suit * kFaces + face];
            key += static_cast<SuitKey>(std::min(held, 4)) * FaceUnit(face);
            m_tiles[suit] += std::min(held, 4);
            m_usable += held;
            m_pairs += held / 2;
            m_singles += held % 2;
        }
        m_keys[suit] = key;
        m_own[suit] = &table.Of(key, m_tiles[suit]);
    }
    Pair();
}

// Sets each suit's partner splits (or, with three suits, the other two suits' together) and
// the draws, from the suits' own splits.
void DrawCounter::Pair() {
    int first = -1;
    for (int suit = 0; suit < 3; ++suit) {
        if (!(m_mask & SuitBit(suit))) {
            continue;
        }
        first = first < 0 ? suit : first;
        if (m_suits < 3) {
            // Every mask a player asks about: the other suit's splits, or the empty holding's.
            const SuitBlocks* other = nullptr;
            for (int s = 0; s < 3; ++s) {
                other = s != suit && m_own[s] != nullptr ? m_own[s] : other;
            }
            m_partner[suit] = other != nullptr ? other : &m_table->Of(0, 0);
        } else {
            Combined combined;
            ClearCombined(combined);
            combined[0][0] = 0;
            for (int other = 0; other < 3; ++other) {
                if (other != suit) {
                    AddSuit(combined, m_own[other]->partials);
                }
            }
            ListEntries(combined, m_others[suit]);
        }
    }
    m_draws =
        first < 0 ? kUnreachable : DrawsOf(MostBeside(first, *m_own[first]), m_laidSets, m_usable);
    if (m_sevenPairs) {
        m_draws = std::min(m_draws, SevenPairsOf(m_pairs, m_singles));
    }
}

int DrawCounter::MostBeside(int suit, const SuitBlocks& changed) const {
    return m_partner[suit] != nullptr ? m_table->Most(*m_partner[suit], changed, m_laidSets)
                                      : MostOf(m_others[suit], changed, m_laidSets);
}

int DrawCounter::DrawsOfChange(int suit, const SuitBlocks& changed, int usable, int pairs,
                               int singles) const {
    const int draws = DrawsOf(MostBeside(suit, changed), m_laidSets, usable);
    return m_sevenPairs ? std::min(draws, SevenPairsOf(pairs, singles)) : draws;
}

int DrawCounter::DrawsChanged(int tile, int change) const {
    const int suit = tile / kFaces;
    if (tile < 0 || tile >= MAX_CARD_CODE || !(m_mask & SuitBit(suit))) {
        return m_draws;
    }
    const int was = CountOf(m_keys[suit], tile % kFaces);
    const int held = was + change;
    if (held < 0 || held > 4) {
        return m_draws;
    }
    const SuitKey unit = FaceUnit(tile % kFaces);
    const SuitKey key = change > 0 ? m_keys[suit] + unit : m_keys[suit] - unit;
    // An odd count becoming even makes a pair; an even one becoming odd breaks one (taking
    // out) or adds a single (putting in).
    return DrawsOfChange(suit, m_table->Of(key, m_tiles[suit] + change), m_usable + change,
                         m_pairs - was / 2 + held / 2, m_singles - was % 2 + held % 2);
}

void DrawCounter::TakeOut(int tile) {
    const int suit = tile / kFaces;
    if (tile < 0 || tile >= MAX_CARD_CODE || !(m_mask & SuitBit(suit))) {
        return;  // dead weight: nothing changes
    }
    const int was = CountOf(m_keys[suit], tile % kFaces);
    if (was == 0) {
        return;
    }
    m_keys[suit] -= FaceUnit(tile % kFaces);
    --m_tiles[suit];
    --m_usable;
    m_pairs += (was - 1) / 2 - was / 2;
    m_singles += (was - 1) % 2 - was % 2;
    m_own[suit] = &m_table->Of(m_keys[suit], m_tiles[suit]);
    if (m_suits < 3) {
        for (int other = 0; other < 3; ++other) {
            if (other != suit && (m_mask & SuitBit(other))) {
                m_partner[other] = m_own[suit];
            }
        }
        m_draws = DrawsOfChange(suit, *m_own[suit], m_usable, m_pairs, m_singles);
    } else {
        Pair();
    }
}

int DrawCounter::DrawsWithout(std::span<const int> tiles) const {
    if (m_suits == 3) {
        DrawCounter fewer = *this;
        for (const int tile : tiles) {
            fewer.TakeOut(tile);
        }
        return fewer.m_draws;
    }
    SuitKey keys[3] = {m_keys[0], m_keys[1], m_keys[2]};
    int held[3] = {m_tiles[0], m_tiles[1], m_tiles[2]};
    int usable = m_usable;
    int pairs = m_pairs;
    int singles = m_singles;
    unsigned changed = 0;
    for (const int tile : tiles) {
        const int suit = tile / kFaces;
        if (tile < 0 || tile >= MAX_CARD_CODE || !(m_mask & SuitBit(suit))) {
            continue;  // dead weight
        }
        const int was = CountOf(keys[suit], tile % kFaces);
        if (was == 0) {
            continue;
        }
        keys[suit] -= FaceUnit(tile % kFaces);
        --held[suit];
        --usable;
        pairs += (was - 1) / 2 - was / 2;
        singles += (was - 1) % 2 - was % 2;
        changed |= SuitBit(suit);
    }
    if (changed == 0) {
        return m_draws;
    }
    // One or two suits: their splits pair with each other, or with the empty holding's.
    const SuitBlocks* blocks[3] = {};
    for (int suit = 0; suit < 3; ++suit) {
        if (m_mask & SuitBit(suit)) {
            blocks[suit] =
                (changed & SuitBit(suit)) ? &m_table->Of(keys[suit], held[suit]) : m_own[suit];
        }
    }
    const int suit = std::countr_zero(changed);
    const SuitBlocks* partner = m_partner[suit];
    for (int other = 0; other < 3; ++other) {
        partner = other != suit && blocks[other] != nullptr ? blocks[other] : partner;
    }
    const int draws =
        DrawsOf(m_table->Most(*partner, *blocks[suit], m_laidSets), m_laidSets, usable);
    return m_sevenPairs ? std::min(draws, SevenPairsOf(pairs, singles)) : draws;
}

uint32_t DrawCounter::Lowering(uint32_t among) const {
    if (m_draws == 0) {
        return 0;
    }
    // One more tile of a face held an odd number of times makes a pair, of a face held 0 or 2
    // times a single.
    const bool pairLowers = m_sevenPairs && SevenPairsOf(m_pairs + 1, m_singles - 1) < m_draws;
    const bool singleLowers = m_sevenPairs && SevenPairsOf(m_pairs, m_singles + 1) < m_draws;
    // No split of the standard hand needs fewer draws than the tiles the hand still lacks.
    const bool standardMayLower = 14 - 3 * m_laidSets - (m_usable + 1) < m_draws;
    if (!pairLowers && !singleLowers && !standardMayLower) {
        return 0;
    }
    // With one more tile a split lowers the draws when it holds more than this (see DrawsOf).
    const int enough = std::max(9 - m_draws, -1);
    uint32_t lowering = 0;
    for (int suit = 0; suit < 3; ++suit) {
        uint32_t faces = (among >> (suit * kFaces)) & 0x1FF;
        if (!(m_mask & SuitBit(suit)) || faces == 0) {
            continue;
        }
        const SuitBlocks* partner = m_partner[suit];
        const bool pooled = partner != nullptr && partner->pattern >= 0 && m_laidSets <= kMaxSets &&
                            m_tiles[suit] < LIST_MAX_TILES;
        int8_t* row = pooled ? m_table->MostRow(*partner, m_laidSets) : nullptr;
        const uint8_t* plus = pooled ? m_table->PlusOne(m_keys[suit], m_tiles[suit]) : nullptr;
        const SuitKey key = m_keys[suit];
        for (; faces != 0; faces &= faces - 1) {
            const int face = std::countr_zero(faces);
            const int was = CountOf(key, face);
            if (was >= 4) {
                continue;
            }
            bool lower = (was % 2) ? pairLowers : singleLowers;
            if (!lower && standardMayLower) {
                const int most =
                    pooled ? m_table->MostInRow(row, *partner, plus[face], m_laidSets)
                           : MostBeside(suit, m_table->Of(key + FaceUnit(face), m_tiles[suit] + 1));
                lower = most > enough;
            }
            lowering |= uint32_t{lower} << (suit * kFaces + face);
        }
    }
    return lowering;
}

int DrawsToSevenPairs(const Counts counts, unsigned suitMask) {
    int pairs = 0;
    int singles = 0;
    for (int suit = 0; suit < 3; ++suit) {
        if (!(suitMask & SuitBit(suit))) {
            continue;
        }
        for (int code = suit * kFaces; code < (suit + 1) * kFaces; ++code) {
            pairs += counts[code] / 2;
            singles += counts[code] % 2;
        }
    }
    return SevenPairsOf(pairs, singles);
}

int DrawsToAllTriplets(const Counts counts, int laidSets, unsigned suitMask) {
    int triplets = 0;
    int pairs = 0;
    int singles = 0;
    for (int suit = 0; suit < 3; ++suit) {
        if (!(suitMask & SuitBit(suit))) {
            continue;
        }
        for (int code = suit * kFaces; code < (suit + 1) * kFaces; ++code) {
            const int held = counts[code];
            triplets += held >= 3;
            pairs += held == 2;
            // A fourth copy held in the hand cannot join a triplet hand: it is a single.
            singles += held == 1 || held == 4;
        }
    }
    const int sets = laidSets + triplets;
    const bool eye = pairs > 0;
    return DrawsNeeded(std::min(sets, kMaxSets + 1), pairs - (eye ? 1 : 0), eye, singles);
}

}  // namespace efficiency
