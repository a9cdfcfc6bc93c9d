#include "rules/SuitShapes.h"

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

uint16_t g_shapes[kSuitHoldings];

}  // namespace detail

namespace {

SuitShape ShapeAt(int rank) {
    return SuitShape::FromBits(detail::g_shapes[rank]);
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
        *held = ShapeAt(before[kFaces]);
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
    *held = ShapeAt(before[kFaces]);
    for (int f = 0; f < kFaces; ++f) {
        if ((addable >> f) & 1) {
            withFace[f] = ShapeAt(ranks[f]);
        }
    }
    return addable;
}

namespace {

// The table is filled in rank order, which is the lexicographic order of the nine counts, by
// a walk that chooses the faces' counts from face 0 up. The list tests take a holding apart
// from its lowest face (three of it, two of it, or a sequence from it), and each of those
// sub-holdings comes before the holding in that order, so its entry is already there: every
// holding costs a few table reads instead of a search. Along the walk go the ranks of the
// three sub-holdings of the holding being built, which differ from its own only in the room
// the faces after the lowest one see (and, for the sequence, in two counts).
struct Walk {
    int room = LIST_MAX_TILES;  // tiles the faces still to come may hold
    int lowest = -1;            // the lowest face held, -1 while none is
    int lowestCount = 0;
    int lessThree = 0;  // rank so far of the holding with three fewer of the lowest face
    int lessTwo = 0;    // ... with two fewer
    int lessRun = 0;    // ... without the sequence from the lowest face
    bool runHeld = false;
    // The bits that every held count must allow: pairs only, 2-5-8 only, no 4-6 (for
    // yao-jiu), and each count 2 or 3 (for triplets).
    uint16_t eachFace =
        SuitShape::kPairs | SuitShape::kAll258 | SuitShape::kYaoJiu | SuitShape::kTriplets;
    int twos = 0;
    int gens = 0;
};

constexpr uint16_t kSetsPart =
    SuitShape::kSets | SuitShape::kSetsAndPair | 15 << SuitShape::kPairFaceShift;

// The list tests' answers from the sub-holdings' entries, tried in their order: the sets of
// three of the lowest face taken, the pair of it before sets only, a sequence from it; for
// yao-jiu a triplet or (3k+2 tiles) pair of an end face, or a sequence from 1 or 7.
uint16_t WordOf(const Walk& walk, const uint16_t* table) {
    const unsigned tiles = static_cast<unsigned>(LIST_MAX_TILES - walk.room);
    uint16_t sets = SuitShape::kSets;
    bool yaoJiu = true;
    if (tiles > 0) {
        const int face = walk.lowest;
        const int copies = walk.lowestCount;
        const uint16_t three = copies >= 3 ? table[walk.lessThree] : 0;
        const uint16_t two = copies >= 2 ? table[walk.lessTwo] : 0;
        const uint16_t run = walk.runHeld ? table[walk.lessRun] : 0;
        if ((three & SuitShape::kSets) != 0) {
            sets = three & kSetsPart;
        } else if ((two & (SuitShape::kSets | SuitShape::kSetsAndPair)) == SuitShape::kSets) {
            sets = static_cast<uint16_t>(SuitShape::kSets | SuitShape::kSetsAndPair |
                                         face << SuitShape::kPairFaceShift);
        } else {
            sets = run & kSetsPart;
        }
        const bool end = face == 0 || face == kFaces - 1;
        const bool endRun = face == 0 || face == kFaces - 3;
        const uint16_t endSets = static_cast<uint16_t>(three | (tiles % 3 == 2 ? two : 0));
        yaoJiu = tiles % 3 != 1 &&
                 (((end ? endSets : 0) | (endRun ? run : 0)) & SuitShape::kYaoJiu) != 0;
    }
    // ListJudgePengPeng takes the first face held twice as the pair; a second one spoils it.
    const bool triplets = (walk.eachFace & SuitShape::kTriplets) != 0 && walk.twos <= 1;
    const int pengPeng = !triplets        ? 0
                         : walk.twos == 1 ? SuitShape::kTriplets | SuitShape::kTripletsAndPair
                                          : SuitShape::kTriplets;
    const int held = tiles > 0 ? SuitShape::kHoldsTiles : 0;
    const int yaoJiuBit = yaoJiu ? SuitShape::kYaoJiu : 0;
    return static_cast<uint16_t>(
        sets | (walk.eachFace & (SuitShape::kPairs | SuitShape::kAll258 | yaoJiuBit)) | pengPeng |
        held | walk.gens << SuitShape::kGensShift);
}

// What the walk needs of the ranking and of each count, looked up rather than worked out at
// every step: the steps with three rooms more than the whole (a sub-holding that does not
// exist reads them and is never looked up), and the bits a count of a face leaves set.
struct FillSteps {
    int step[kFaces][LIST_MAX_TILES + 4][kMaxCopies + 1] = {};
    uint16_t keeps[kFaces][kMaxCopies + 1] = {};

    constexpr FillSteps() {
        for (int f = 0; f < kFaces; ++f) {
            for (int r = 0; r < LIST_MAX_TILES + 4; ++r) {
                for (int c = 0; c <= kMaxCopies; ++c) {
                    step[f][r][c] = kRanking.step[f][r < LIST_MAX_TILES ? r : LIST_MAX_TILES][c];
                }
            }
            for (int c = 1; c <= kMaxCopies; ++c) {
                unsigned keep = 0xFFFF;
                keep &= c == 2 || c == 4 ? ~0u : ~unsigned{SuitShape::kPairs};
                keep &= f % 3 == 1 ? ~0u : ~unsigned{SuitShape::kAll258};
                keep &= f < 3 || f > 5 ? ~0u : ~unsigned{SuitShape::kYaoJiu};
                keep &= c == 2 || c == 3 ? ~0u : ~unsigned{SuitShape::kTriplets};
                keeps[f][c] = static_cast<uint16_t>(keep);
            }
            keeps[f][0] = 0xFFFF;
        }
    }
};

constexpr FillSteps kFillSteps;

template <int kFace>
void FillFrom(const Walk& walk, uint16_t* table, int* next) {
    if constexpr (kFace == kFaces) {
        table[*next] = WordOf(walk, table);
        ++*next;
    } else {
        // The sub-holdings' rooms here: the lowest face held 3, 2 or (the sequence's faces
        // after it) 1 and 2 tiles fewer, so every face after it sees that much more room.
        const auto& steps = kFillSteps.step[kFace];
        const int after = kFace - walk.lowest;  // 1 and 2: the sequence's other faces
        const int runRoom = walk.room + (after < 3 ? after : 3);
        for (int count = 0; count <= kMaxCopies && count <= walk.room; ++count) {
            Walk with = walk;
            with.room -= count;
            with.eachFace &= kFillSteps.keeps[kFace][count];
            with.twos += count == 2;
            with.gens += count == 4;
            if (walk.lowest >= 0) {
                with.lessThree += steps[walk.room + 3][count];
                with.lessTwo += steps[walk.room + 2][count];
                const bool runFace = after < 3;
                with.runHeld = with.runHeld && (count != 0 || !runFace);
                with.lessRun += steps[runRoom][runFace && count != 0 ? count - 1 : count];
            } else if (count != 0) {
                with.lowest = kFace;
                with.lowestCount = count;
                with.lessThree = steps[LIST_MAX_TILES][count >= 3 ? count - 3 : 0];
                with.lessTwo = steps[LIST_MAX_TILES][count >= 2 ? count - 2 : 0];
                with.lessRun = steps[LIST_MAX_TILES][count - 1];
                with.runHeld = kFace + 2 < kFaces;
            }
            FillFrom<kFace + 1>(with, table, next);
        }
    }
}

}  // namespace

int FillShapes(uint16_t table[kSuitHoldings]) {
    int filled = 0;
    FillFrom<0>(Walk{}, table, &filled);
    return filled;
}

namespace {

// The whole table is filled while the program loads, a few milliseconds, so that no lookup
// asks whether its entry is there yet. It runs ahead of the other static initializers: one
// that judged a hand must not read an empty table.
struct FilledAtLoad {
    FilledAtLoad() { FillShapes(detail::g_shapes); }
};
[[gnu::init_priority(101)]] const FilledAtLoad kFilledAtLoad;

}  // namespace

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
    return ShapeAt(kRanking.Rank(key));
}

int RankOf(SuitKey key) {
    return kRanking.Rank(key);
}

bool LookUp(const uint8_t* list, SuitShape* shape) {
    return list[0] == 0 ? ShapeOfSuitList(list, 0, shape)
                        : list[1] < MAX_CARD_CODE && ShapeOfSuitList(list, list[1] / kFaces, shape);
}

int TableBytes() {
    return static_cast<int>(sizeof(Ranking) + sizeof(detail::PlaceParts) + sizeof detail::g_shapes);
}

}  // namespace suitshapes
