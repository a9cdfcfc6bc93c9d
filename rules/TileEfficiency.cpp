#include "rules/TileEfficiency.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace efficiency {

namespace {

constexpr int kFaces = 9;
constexpr int kMaxSets = 4;
constexpr int kNoWay = -1;

// The best split of one suit's holding: for each eye (0 or 1) and number of sets, the most
// two-tile blocks that go with it (kNoWay when that many sets cannot be made).
struct SuitBlocks {
    int8_t partials[2][kMaxSets + 1];
    // The splits that can be made, packed eye << 7 | sets << 4 | partials: what combining
    // walks.
    uint8_t count;
    uint8_t entries[2 * (kMaxSets + 1)];
};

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

uint32_t Pack(const SuitBlocks& blocks) {
    uint32_t bits = 0;
    for (int p = 0; p < 2; ++p) {
        for (int m = 0; m <= kMaxSets; ++m) {
            bits = bits << 3 | static_cast<uint32_t>(blocks.partials[p][m] + 1);
        }
    }
    return bits;
}

SuitBlocks Unpack(uint32_t bits) {
    SuitBlocks blocks{};
    for (int p = 1; p >= 0; --p) {
        for (int m = kMaxSets; m >= 0; --m) {
            blocks.partials[p][m] = static_cast<int8_t>(static_cast<int>(bits & 7) - 1);
            bits >>= 3;
        }
    }
    ListEntries(blocks.partials, blocks);
    return blocks;
}

// Every holding of one suit (a face count 0-4 each: a base-5 number) maps to its split,
// worked out at its first use. The results repeat a lot, so the table holds an index into a
// pool of the distinct ones; each thread keeps its own.
class SuitTable {
  public:
    static constexpr uint32_t kKeys = 1953125;  // 5^9

    // A copy: working out one holding may grow the pool.
    SuitBlocks Of(const uint8_t* faces) {
        uint8_t held[kFaces];
        uint32_t key = 0;
        for (int i = kFaces - 1; i >= 0; --i) {
            held[i] = std::min<uint8_t>(faces[i], 4);
            key = key * 5 + held[i];
        }
        if (m_index.empty()) {
            m_index.assign(kKeys, 0);
            m_pool.emplace_back();  // index 0: not worked out yet
        }
        if (m_index[key] != 0) {
            return m_pool[m_index[key]];
        }
        SuitBlocks blocks = Work(held);
        ListEntries(blocks.partials, blocks);
        m_index[key] = Intern(blocks);
        return blocks;
    }

  private:
    // The lowest held face goes into a set, the eye, a two-tile block or stays single; the
    // rest of the holding is looked up (and worked out once) the same way.
    SuitBlocks Work(uint8_t* held) {
        SuitBlocks blocks{};
        std::fill(&blocks.partials[0][0], &blocks.partials[0][0] + 2 * (kMaxSets + 1), kNoWay);
        int face = 0;
        while (face < kFaces && held[face] == 0) {
            ++face;
        }
        if (face == kFaces) {
            blocks.partials[0][0] = 0;
            return blocks;
        }
        const auto take = [&](int first, int second, int third, int sets, int partials, int pair) {
            --held[first];
            if (second >= 0) {
                --held[second];
            }
            if (third >= 0) {
                --held[third];
            }
            const SuitBlocks rest = Of(held);
            ++held[first];
            if (second >= 0) {
                ++held[second];
            }
            if (third >= 0) {
                ++held[third];
            }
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
        if (held[face] >= 3) {
            take(face, face, face, 1, 0, 0);
        }
        if (face + 2 < kFaces && held[face + 1] > 0 && held[face + 2] > 0) {
            take(face, face + 1, face + 2, 1, 0, 0);
        }
        if (held[face] >= 2) {
            take(face, face, -1, 0, 0, 1);
            take(face, face, -1, 0, 1, 0);
        }
        for (int gap = 1; gap <= 2; ++gap) {
            if (face + gap < kFaces && held[face + gap] > 0) {
                take(face, face + gap, -1, 0, 1, 0);
            }
        }
        take(face, -1, -1, 0, 0, 0);  // the tile stays single
        return blocks;
    }

    uint16_t Intern(const SuitBlocks& blocks) {
        const uint32_t bits = Pack(blocks);
        const auto found = m_known.find(bits);
        if (found != m_known.end()) {
            return found->second;
        }
        if (m_pool.size() > UINT16_MAX) {
            return 0;  // full: such holdings are worked out each time
        }
        const auto index = static_cast<uint16_t>(m_pool.size());
        m_pool.push_back(Unpack(bits));
        m_known.emplace(bits, index);
        return index;
    }

    std::vector<uint16_t> m_index;
    std::vector<SuitBlocks> m_pool;
    std::unordered_map<uint32_t, uint16_t> m_known;
};

SuitTable& Table() {
    thread_local SuitTable table;
    return table;
}

int UsableTiles(const Counts counts, unsigned suitMask) {
    int usable = 0;
    for (int code = 0; code < MAX_CARD_CODE; ++code) {
        usable += (suitMask & SuitBit(code / kFaces)) ? counts[code] : 0;
    }
    return usable;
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

// Fewest draws over every pairing of a split of some suits (`first`) with one of the last.
template <class First>
int FinalDraws(const First& first, const SuitBlocks& last, int laidSets, int usable) {
    int best = kUnreachable;
    for (int i = 0; i < first.count; ++i) {
        const int a = first.entries[i];
        for (int j = 0; j < last.count; ++j) {
            const int b = last.entries[j];
            const int pair = (a >> 7) + (b >> 7);
            const int sets = ((a >> 4) & 7) + ((b >> 4) & 7);
            if (pair > 1 || sets + laidSets > kMaxSets) {
                continue;
            }
            const int partials = (a & 15) + (b & 15);
            const int singles = usable - 3 * sets - 2 * partials - 2 * pair;
            best = std::min(best, DrawsNeeded(sets + laidSets, partials, pair == 1, singles));
        }
    }
    return best;
}

int SevenPairsOf(int pairs, int singles) {
    const int missing = std::max(0, 7 - pairs);
    return 2 * missing - std::min(singles, missing);
}

}  // namespace

int DrawsToStandard(const Counts counts, int laidSets, unsigned suitMask) {
    int last = -1;
    for (int suit = 0; suit < 3; ++suit) {
        last = (suitMask & SuitBit(suit)) ? suit : last;
    }
    if (last < 0) {
        return kUnreachable;
    }
    const unsigned firstSuits = suitMask & ~SuitBit(last);
    const SuitBlocks lastBlocks = Table().Of(counts + last * kFaces);
    const int usable = UsableTiles(counts, suitMask);
    if (firstSuits == 0 || (firstSuits & (firstSuits - 1)) == 0) {
        // At most one suit before the last: its splits pair with the last suit's directly.
        DrawCounter::SplitList none;
        none.count = 1;
        none.entries[0] = PackEntry(0, 0, 0);
        if (firstSuits == 0) {
            return FinalDraws(none, lastBlocks, laidSets, usable);
        }
        const int suit = firstSuits == SuitBit(0) ? 0 : 1;
        return FinalDraws(Table().Of(counts + suit * kFaces), lastBlocks, laidSets, usable);
    }
    Combined combined;
    ClearCombined(combined);
    combined[0][0] = 0;
    for (int suit = 0; suit < last; ++suit) {
        AddSuit(combined, Table().Of(counts + suit * kFaces).partials);
    }
    DrawCounter::SplitList first;
    ListEntries(combined, first);
    return FinalDraws(first, lastBlocks, laidSets, usable);
}

DrawCounter::DrawCounter(const Counts counts, int laidSets, unsigned suitMask, bool sevenPairs)
    : m_counts(counts),
      m_laidSets(laidSets),
      m_mask(suitMask),
      m_sevenPairs(sevenPairs && laidSets == 0) {
    SuitBlocks blocks[3] = {};
    for (int suit = 0; suit < 3; ++suit) {
        if (m_mask & SuitBit(suit)) {
            blocks[suit] = Table().Of(counts + suit * kFaces);
        }
    }
    for (int suit = 0; suit < 3; ++suit) {
        int others = 0;
        int only = -1;
        for (int other = 0; other < 3; ++other) {
            if (other != suit && (m_mask & SuitBit(other))) {
                ++others;
                only = other;
            }
        }
        SplitList& list = m_others[suit];
        if (others == 0) {
            list.count = 1;
            list.entries[0] = PackEntry(0, 0, 0);
        } else if (others == 1) {
            // One other suit (every two-suit mask): its own splits, nothing to combine.
            list.count = blocks[only].count;
            std::copy(blocks[only].entries, blocks[only].entries + list.count, list.entries);
        } else {
            Combined combined;
            ClearCombined(combined);
            combined[0][0] = 0;
            for (int other = 0; other < 3; ++other) {
                if (other != suit) {
                    AddSuit(combined, blocks[other].partials);
                }
            }
            ListEntries(combined, list);
        }
    }
    m_usable = UsableTiles(counts, suitMask);
    for (int code = 0; code < MAX_CARD_CODE; ++code) {
        if (m_mask & SuitBit(code / kFaces)) {
            m_pairs += counts[code] / 2;
            m_singles += counts[code] % 2;
        }
    }
    m_draws = kUnreachable;
    for (int suit = 0; suit < 3 && m_draws == kUnreachable; ++suit) {
        if (m_mask & SuitBit(suit)) {
            m_draws = FinalDraws(m_others[suit], blocks[suit], m_laidSets, m_usable);
        }
    }
    if (m_sevenPairs) {
        m_draws = std::min(m_draws, SevenPairsOf(m_pairs, m_singles));
    }
}

int DrawCounter::DrawsChanged(int tile, int change) const {
    const int suit = tile / kFaces;
    const int held = m_counts[tile] + change;
    if (!(m_mask & SuitBit(suit)) || held < 0 || held > 4) {
        return m_draws;
    }
    uint8_t faces[kFaces];
    std::copy(m_counts + suit * kFaces, m_counts + suit * kFaces + kFaces, faces);
    faces[tile % kFaces] = static_cast<uint8_t>(held);
    int draws = FinalDraws(m_others[suit], Table().Of(faces), m_laidSets, m_usable + change);
    if (m_sevenPairs) {
        // An odd count becoming even makes a pair; an even one becoming odd breaks one (taking
        // out) or adds a single (putting in).
        const int pairs = m_pairs - m_counts[tile] / 2 + held / 2;
        const int singles = m_singles - m_counts[tile] % 2 + held % 2;
        draws = std::min(draws, SevenPairsOf(pairs, singles));
    }
    return draws;
}

int DrawsToSevenPairs(const Counts counts, unsigned suitMask) {
    int pairs = 0;
    int singles = 0;
    for (int code = 0; code < MAX_CARD_CODE; ++code) {
        if (suitMask & SuitBit(code / kFaces)) {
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
    for (int code = 0; code < MAX_CARD_CODE; ++code) {
        if (!(suitMask & SuitBit(code / kFaces))) {
            continue;
        }
        const int held = counts[code];
        triplets += held >= 3;
        pairs += held == 2;
        // A fourth copy held in the hand cannot join a triplet hand: it is a single.
        singles += held == 1 || held == 4;
    }
    const int sets = laidSets + triplets;
    const bool eye = pairs > 0;
    return DrawsNeeded(std::min(sets, kMaxSets + 1), pairs - (eye ? 1 : 0), eye, singles);
}

}  // namespace efficiency
