#include "rules/SuitShapes.h"

#include <atomic>

#include "rules/CGameLogical.h"

namespace suitshapes {

namespace {

constexpr int kFaces = 9;
constexpr int kMaxCopies = 4;

// Holdings are numbered in lexicographic order of their nine counts. step[face][room][c] is
// how many holdings come before those that hold c of this face, among those that agree on the
// faces before it and leave `room` tiles for this face and the ones after it.
//
// A holding's rank is the sum of those steps over the faces. Held as a sorted list, the k-th
// copy of a face (k from 0) adds completions[face + 1][room - k], and room - k is 14 less the
// tiles before that copy: each tile's part depends only on its face and its place in the
// list (PlaceParts in the header).
struct Ranking {
    int step[kFaces][LIST_MAX_TILES + 1][kMaxCopies + 1] = {};
    // completions[f][r]: ways to hold faces f..8 with at most r tiles.
    int completions[kFaces + 1][LIST_MAX_TILES + 1] = {};

    constexpr Ranking() {
        for (int r = 0; r <= LIST_MAX_TILES; ++r) {
            completions[kFaces][r] = 1;
        }
        for (int f = kFaces - 1; f >= 0; --f) {
            for (int r = 0; r <= LIST_MAX_TILES; ++r) {
                completions[f][r] = 0;
                for (int c = 0; c <= kMaxCopies && c <= r; ++c) {
                    completions[f][r] += completions[f + 1][r - c];
                }
            }
        }
        for (int f = 0; f < kFaces; ++f) {
            for (int r = 0; r <= LIST_MAX_TILES; ++r) {
                for (int c = 1; c <= kMaxCopies && c <= r; ++c) {
                    step[f][r][c] = step[f][r][c - 1] + completions[f + 1][r - (c - 1)];
                }
            }
        }
    }

    constexpr int Rank(SuitKey key) const {
        int rank = 0;
        int room = LIST_MAX_TILES;
        for (int f = 0; f < kFaces; ++f) {
            const int count = CountOf(key, f);
            rank += step[f][room][count];
            room -= count;
        }
        return rank;
    }
};

constexpr Ranking kRanking;

}  // namespace

namespace detail {

constexpr PlaceParts::PlaceParts() {
    for (int place = 0; place < LIST_MAX_TILES; ++place) {
        for (int code = 0; code < MAX_CARD_CODE; ++code) {
            const int face = code % kFaces;
            of[place][code] = uint64_t(kRanking.completions[face + 1][LIST_MAX_TILES - place]) |
                              uint64_t{1} << (kRankBits + 4 * face);
        }
    }
}

constexpr PlaceParts kPlaceParts;

SuitShape Learn(int rank, uint64_t nibbles) {
    uint8_t counts[kFaces];
    for (int f = 0; f < kFaces; ++f) {
        counts[f] = static_cast<uint8_t>((nibbles >> (4 * f)) & 15);
    }
    const SuitShape shape = SuitShape::OfCounts(counts);
    g_shapes[rank].store(shape.Bits(), std::memory_order_relaxed);
    return shape;
}

}  // namespace detail

// One entry per holding, 0 until the holding is first asked about. A holding is worked out
// from its counts (a few hundred instructions), so a process pays only for the holdings its
// rounds meet instead of all of them at start-up; the entries start as zeros of static
// storage, so the pages of holdings never met are never touched. Threads that race on an
// entry store the same value.
std::atomic<uint16_t> detail::g_shapes[kSuitHoldings];

namespace {

SuitShape Known(int rank) {
    return SuitShape::FromBits(detail::g_shapes[rank].load(std::memory_order_relaxed));
}

// Out of line: a holding is worked out once, and the lookups around it stay short.
[[gnu::noinline]] SuitShape LearnHolding(int rank, SuitKey key) {
    uint64_t nibbles = 0;
    for (int f = 0; f < kFaces; ++f) {
        nibbles |= uint64_t(CountOf(key, f)) << (4 * f);
    }
    return detail::Learn(rank, nibbles);
}

SuitShape ShapeAt(int rank, SuitKey key) {
    const SuitShape known = Known(rank);
    return known.Bits() != 0 ? known : LearnHolding(rank, key);
}

}  // namespace

// One more tile of face f leaves the ranks of the faces before f as they are, moves f's
// count up one and leaves one tile less of room to every face after it. All ten ranks are
// worked out before the first lookup, so the lookups do not wait on each other.
uint16_t ShapesAround(SuitKey key, int tiles, SuitShape* held, SuitShape withFace[kFaces]) {
    int counts[kFaces];
    int roomAt[kFaces];
    int before[kFaces + 1];
    before[0] = 0;
    int room = LIST_MAX_TILES;
    for (int f = 0; f < kFaces; ++f) {
        counts[f] = CountOf(key, f);
        roomAt[f] = room;
        before[f + 1] = before[f] + kRanking.step[f][room][counts[f]];
        room -= counts[f];
    }
    if (tiles >= LIST_MAX_TILES) {
        *held = ShapeAt(before[kFaces], key);
        return 0;
    }
    uint16_t addable = 0;
    int ranks[kFaces];
    int after = 0;  // ranks of the faces after f with one tile less of room
    for (int f = kFaces - 1; f >= 0; --f) {
        const int count = counts[f];
        const int* steps = kRanking.step[f][roomAt[f]];
        const int* stepsBelow = kRanking.step[f][roomAt[f] - 1];
        ranks[f] = before[f] + steps[count < kMaxCopies ? count + 1 : count] + after;
        addable = static_cast<uint16_t>(addable | (count < kMaxCopies) << f);
        after += stepsBelow[count];
    }
    *held = ShapeAt(before[kFaces], key);
    for (int f = 0; f < kFaces; ++f) {
        if ((addable >> f) & 1) {
            withFace[f] = ShapeAt(ranks[f], key + FaceUnit(f));
        }
    }
    return addable;
}

namespace {

// One suit as counts per face, taken apart by the same searches as the list tests.
struct Holding {
    uint8_t count[kFaces] = {};  // bytes: the searches copy a holding at every try
    uint8_t tiles = 0;

    int First() const {
        int face = 0;
        while (count[face] == 0) {
            ++face;
        }
        return face;
    }
    void Take(int face, int copies) {
        count[face] = static_cast<uint8_t>(count[face] - copies);
        tiles = static_cast<uint8_t>(tiles - copies);
    }
    // A sequence from face: face + 2 still in the suit and every face of it held.
    bool TakeSequence(int face) {
        if (face + 2 >= kFaces || count[face + 1] == 0 || count[face + 2] == 0 ||
            count[face] == 0) {
            return false;
        }
        Take(face, 1);
        Take(face + 1, 1);
        Take(face + 2, 1);
        return true;
    }
};

bool IsEnd(int face) {
    return face == 0 || face == kFaces - 1;
}
bool StartsEndSequence(int face) {
    return face == 0 || face == kFaces - 3;
}

// ListJudgeNormal32: the same tries in the same order on the lowest face (a triplet, then
// the pair, then a sequence), so that a holding with several decompositions reports the same
// pair. 0 none, 1 sets only, 2 sets and the pair (its face written to pair).
int SetsOf(Holding holding, int* pair) {
    if (holding.tiles == 0) {
        return 1;
    }
    const int t = holding.First();
    if (holding.count[t] >= 2) {
        if (holding.count[t] >= 3) {
            Holding rest = holding;
            rest.Take(t, 3);
            const int result = SetsOf(rest, pair);
            if (result != 0) {
                return result;
            }
        }
        Holding rest = holding;
        rest.Take(t, 2);
        if (SetsOf(rest, pair) == 1) {
            *pair = t;
            return 2;
        }
    }
    return holding.TakeSequence(t) ? SetsOf(holding, pair) : 0;
}

// ListJudgeYaoJiu: every set and the pair hold a 1 or a 9, tried in the list test's order.
bool EndsOnly(Holding holding) {
    const int n = holding.tiles;
    if (n == 0) {
        return true;
    }
    if (n == 1 || n % 3 == 1) {
        return false;
    }
    const int t = holding.First();
    const int copies = holding.count[t];
    if (n == 2) {
        return copies == 2 && IsEnd(t);
    }
    if (n == 3) {
        return (copies == 3 && IsEnd(t)) ||
               (StartsEndSequence(t) && holding.count[t + 1] != 0 && holding.count[t + 2] != 0);
    }
    if (copies >= 3 && IsEnd(t)) {
        Holding rest = holding;
        rest.Take(t, 3);
        if (EndsOnly(rest)) {
            return true;
        }
    }
    if (copies >= 2 && n % 3 == 2 && IsEnd(t)) {
        Holding rest = holding;
        rest.Take(t, 2);
        if (EndsOnly(rest)) {
            return true;
        }
    }
    return StartsEndSequence(t) && holding.TakeSequence(t) && EndsOnly(holding);
}

}  // namespace

SuitShape SuitShape::OfCounts(const uint8_t counts[9]) {
    Holding holding;
    for (int f = 0; f < kFaces; ++f) {
        holding.count[f] = counts[f];
        holding.tiles = static_cast<uint8_t>(holding.tiles + counts[f]);
    }
    bool no456 = true;
    bool all258 = true;
    bool pairs = true;
    int gens = 0;
    bool triplets = true;  // every count is 2 or 3
    int twos = 0;          // faces held twice
    for (int f = 0; f < kFaces; ++f) {
        const int c = counts[f];
        if (c == 0) {
            continue;
        }
        no456 = no456 && (f < 3 || f > 5);
        all258 = all258 && f % 3 == 1;
        pairs = pairs && (c == 2 || c == 4);
        gens += c == 4;
        triplets = triplets && (c == 2 || c == 3);
        twos += c == 2;
    }
    // ListJudgePengPeng takes the first face held twice as the pair; a second one spoils it.
    const int pengPeng = !triplets || twos > 1 ? 0 : twos == 1 ? 2 : 1;
    // The searches only where they can say yes: sets, with or without the pair, leave no
    // remainder of one tile after threes, and a 4, 5 or 6 already spoils the yao-jiu test.
    int pair = 0;
    const int normal = holding.tiles % 3 == 1 ? 0 : SetsOf(holding, &pair);
    const bool yaoJiu = no456 && EndsOnly(holding);
    auto bit = [](bool yes, uint16_t flag) { return yes ? flag : uint16_t{0}; };
    return FromBits(static_cast<uint16_t>(
        bit(normal != 0, kSets) | bit(normal == 2, kSetsAndPair) | bit(pengPeng != 0, kTriplets) |
        bit(pengPeng == 2, kTripletsAndPair) | bit(pairs, kPairs) | bit(yaoJiu, kYaoJiu) |
        bit(all258, kAll258) | bit(holding.tiles != 0, kHoldsTiles) |
        (normal == 2 ? pair : 0) << kPairFaceShift | gens << kGensShift));
}

bool KeyOf(const uint8_t* list, SuitKey* key) {
    const int n = list[0];
    *key = 0;
    if (n == 0) {
        return true;
    }
    if (n > LIST_MAX_TILES || list[1] >= MAX_CARD_CODE) {
        return false;
    }
    // Below the first tile's suit end, every tile is a code of that suit; sorted, a fifth copy
    // lies four places after the first.
    const unsigned suitStart = list[1] / kFaces * kFaces;
    SuitKey sum = 0;
    unsigned previous = list[1];
    for (int i = 1; i <= n; ++i) {
        const unsigned tile = list[i];
        const unsigned face = tile - suitStart;
        if (face >= kFaces || tile < previous || (i > kMaxCopies && list[i - kMaxCopies] == tile)) {
            return false;
        }
        previous = tile;
        sum += FaceUnit(static_cast<int>(face));
    }
    *key = sum;
    return true;
}

SuitShape ShapeOf(SuitKey key) {
    return ShapeAt(kRanking.Rank(key), key);
}

bool LookUp(const uint8_t* list, SuitShape* shape) {
    return list[0] == 0 ? ShapeOfSuitList(list, 0, shape)
                        : list[1] < MAX_CARD_CODE && ShapeOfSuitList(list, list[1] / kFaces, shape);
}

int TableBytes() {
    return static_cast<int>(sizeof(Ranking) + sizeof(detail::PlaceParts) +
                            kSuitHoldings * sizeof(std::atomic<uint16_t>));
}

}  // namespace suitshapes
