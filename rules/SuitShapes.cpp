#include "rules/SuitShapes.h"

#include <atomic>

#include "rules/CGameLogical.h"

namespace suitshapes {

namespace {

constexpr int kFaces = 9;
constexpr int kMaxCopies = 4;

// Holdings are numbered in lexicographic order of their nine counts. kRankStep[face][room][c]
// is how many holdings come before those that hold c of this face, among those that agree on
// the faces before it and leave `room` tiles for this face and the ones after it.
struct Ranking {
    int step[kFaces][LIST_MAX_TILES + 1][kMaxCopies + 1] = {};

    constexpr Ranking() {
        // completions[f][r]: ways to hold faces f..8 with at most r tiles.
        int completions[kFaces + 1][LIST_MAX_TILES + 1] = {};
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

// One entry per holding, 0 until the holding is first asked about. A holding is worked out
// from the list tests (about a microsecond), so a process pays only for the holdings its
// rounds meet instead of all of them at start-up; the entries start as zeros of static
// storage, so the pages of holdings never met are never touched. Threads that race on an
// entry store the same value.
std::atomic<uint16_t> g_shapes[kSuitHoldings];

SuitShape ShapeAt(int rank, SuitKey key) {
    std::atomic<uint16_t>& entry = g_shapes[rank];
    const uint16_t known = entry.load(std::memory_order_relaxed);
    if (known != 0) {
        return SuitShape::FromBits(known);
    }
    uint8_t list[LIST_SIZE] = {};
    for (int f = 0; f < kFaces; ++f) {
        for (int c = 0; c < CountOf(key, f); ++c) {
            list[++list[0]] = static_cast<uint8_t>(f);
        }
    }
    const SuitShape shape = SuitShape::OfList(list);
    entry.store(shape.Bits(), std::memory_order_relaxed);
    return shape;
}

// One more tile of face f leaves the ranks of the faces before f as they are, moves f's
// count up one and leaves one tile less of room to every face after it.
uint16_t Around(SuitKey key, int tiles, SuitShape* held, SuitShape withFace[kFaces]) {
    int roomAt[kFaces];
    int before[kFaces + 1];
    before[0] = 0;
    int room = LIST_MAX_TILES;
    for (int f = 0; f < kFaces; ++f) {
        const int count = CountOf(key, f);
        roomAt[f] = room;
        before[f + 1] = before[f] + kRanking.step[f][room][count];
        room -= count;
    }
    *held = ShapeAt(before[kFaces], key);
    if (tiles >= LIST_MAX_TILES) {
        return 0;
    }
    uint16_t addable = 0;
    int after = 0;  // ranks of the faces after f with one tile less of room
    for (int f = kFaces - 1; f >= 0; --f) {
        const int count = CountOf(key, f);
        if (count < kMaxCopies) {
            withFace[f] = ShapeAt(before[f] + kRanking.step[f][roomAt[f]][count + 1] + after,
                                  key + FaceUnit(f));
            addable = static_cast<uint16_t>(addable | 1 << f);
        }
        after += kRanking.step[f][roomAt[f] - 1][count];
    }
    return addable;
}

}  // namespace

SuitShape SuitShape::OfList(const uint8_t* list) {
    uint8_t pair = INVALID_BYTE;
    const int normal = CGameLogical::ListJudgeNormal32(list, pair);
    uint8_t pengPair = INVALID_BYTE;
    const int pengPeng = CGameLogical::ListJudgePengPeng(list, pengPair);
    bool yaoJiu = CGameLogical::ListJudgeYaoJiu(list);
    bool all258 = true;
    for (int i = 1; i <= list[0]; ++i) {
        yaoJiu = yaoJiu && !CGameLogical::Is456(list[i]);
        all258 = all258 && CGameLogical::Is258(list[i]);
    }
    const int gens = CGameLogical::ListGenCount(list);
    SuitShape shape;
    shape.m_bits =
        static_cast<uint16_t>(normal | (normal == 2 ? pair % 9 : 15) << 2 | pengPeng << 6 |
                              int(CGameLogical::ListJudgeDui(list)) << 8 | int(yaoJiu) << 9 |
                              int(all258) << 10 | gens << 11);
    return shape;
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

uint16_t ShapesAround(SuitKey key, int tiles, SuitShape* held, SuitShape withFace[9]) {
    return Around(key, tiles, held, withFace);
}

bool LookUp(const uint8_t* list, SuitShape* shape) {
    SuitKey key = 0;
    if (!KeyOf(list, &key)) {
        return false;
    }
    *shape = ShapeOf(key);
    return true;
}

int TableBytes() {
    return static_cast<int>(sizeof(Ranking) + kSuitHoldings * sizeof(std::atomic<uint16_t>));
}

}  // namespace suitshapes
