#include "rules/SuitShapes.h"

#include <array>
#include <vector>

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

    Ranking() {
        // completions[f][r]: ways to hold faces f..8 with at most r tiles.
        int completions[kFaces + 1][LIST_MAX_TILES + 1];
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

    int Rank(const std::array<uint8_t, kFaces>& counts) const {
        int rank = 0;
        int room = LIST_MAX_TILES;
        for (int f = 0; f < kFaces; ++f) {
            rank += step[f][room][counts[f]];
            room -= counts[f];
        }
        return rank;
    }
};

struct Tables {
    Ranking ranking;
    std::vector<SuitShape> shapes;

    // Walks every holding in rank order and asks the list tests about it.
    Tables() : shapes(kSuitHoldings) {
        std::array<uint8_t, kFaces> counts{};
        int next = 0;
        Fill(0, LIST_MAX_TILES, counts, next);
    }

    void Fill(int face, int room, std::array<uint8_t, kFaces>& counts, int& next) {
        if (face == kFaces) {
            uint8_t list[LIST_SIZE] = {};
            for (int f = 0; f < kFaces; ++f) {
                for (int c = 0; c < counts[f]; ++c) {
                    list[++list[0]] = static_cast<uint8_t>(f);
                }
            }
            shapes[next++] = SuitShape::OfList(list);
            return;
        }
        for (int c = 0; c <= kMaxCopies && c <= room; ++c) {
            counts[face] = static_cast<uint8_t>(c);
            Fill(face + 1, room - c, counts, next);
        }
        counts[face] = 0;
    }
};

const Tables& TheTables() {
    static const Tables tables;
    return tables;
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

bool LookUp(const uint8_t* list, SuitShape* shape) {
    const int n = list[0];
    if (n > LIST_MAX_TILES) {
        return false;
    }
    std::array<uint8_t, kFaces> counts{};
    const uint8_t suitStart = n > 0 ? list[1] / kFaces * kFaces : 0;
    for (int i = 1; i <= n; ++i) {
        const unsigned face = unsigned(list[i]) - suitStart;
        if (list[i] >= MAX_CARD_CODE || face >= kFaces || ++counts[face] > kMaxCopies ||
            (i > 1 && list[i] < list[i - 1])) {
            return false;
        }
    }
    const Tables& tables = TheTables();
    *shape = tables.shapes[tables.ranking.Rank(counts)];
    return true;
}

int TableBytes() {
    return static_cast<int>(sizeof(Ranking) + kSuitHoldings * sizeof(SuitShape));
}

}  // namespace suitshapes
