#include "rules/RobotShapes.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

constexpr uint8_t kLoneTileLevel = 13;

// Each walks the sorted tiles: a search for a partner stops at the first tile above the face
// it wants.
void FindShun(const uint8_t* list, uint8_t* used, int n) {
    for (int i = 1; i <= n; ++i) {
        if (used[i]) {
            continue;
        }
        int second = 0;
        for (int j = i + 1; j <= n && second == 0 && list[j] <= list[i] + 1; ++j) {
            if (!used[j] && list[j] == list[i] + 1) {
                second = j;
            }
        }
        if (second == 0) {
            continue;
        }
        for (int k = second + 1; k <= n && list[k] <= list[i] + 2; ++k) {
            if (!used[k] && list[k] == list[i] + 2) {
                used[i] = used[second] = used[k] = 1;
                break;
            }
        }
    }
}

void FindSanZhang(const uint8_t* list, uint8_t* used, int n) {
    for (int i = 1; i <= n; ++i) {
        if (used[i]) {
            continue;
        }
        int same[2];
        int found = 0;
        for (int j = i + 1; j <= n && found < 2 && list[j] == list[i]; ++j) {
            if (!used[j]) {
                same[found++] = j;
            }
        }
        if (found == 2) {
            used[i] = used[same[0]] = used[same[1]] = 1;
        }
    }
}

void FindDui(const uint8_t* list, const uint8_t* used, uint8_t* level, int n) {
    for (int i = 1; i <= n; ++i) {
        if (used[i]) {
            continue;
        }
        bool partner = false;
        for (int j = i + 1; j <= n && !partner && list[j] == list[i]; ++j) {
            if (!used[j]) {
                level[i] = level[j] = 1;
                partner = true;
            }
        }
        if (!partner && level[i] != 1) {
            level[i] = 2;
        }
    }
}

}  // namespace

void SuitShapeReading::Read(const uint8_t* tiles, int n) {
    // copy_n, not memcpy: an empty holding may come without any tiles to point at.
    uint8_t list[LIST_MAX_TILES + 1];
    std::copy_n(tiles, n, list + 1);
    uint8_t used[LIST_MAX_TILES + 1] = {};
    uint8_t byIndex[LIST_MAX_TILES + 1] = {};
    FindShun(list, used, n);
    FindSanZhang(list, used, n);
    FindDui(list, used, byIndex, n);
    if (n == 1) {
        byIndex[1] = kLoneTileLevel;
    }
    std::memcpy(level, byIndex + 1, sizeof level);
    std::memset(partner, 0, sizeof partner);
    free = 0;
    for (int j = 1; j <= n; ++j) {
        if (used[j]) {
            continue;
        }
        free = static_cast<uint16_t>(free | 1u << (j - 1));
        const uint8_t face = list[j];
        int next = 0;
        int gap = 0;
        for (int k = j + 1; k <= n && list[k] <= face + 2; ++k) {
            if (!used[k] && next == 0 && list[k] == face + 1) {
                next = k;
            }
            if (!used[k] && gap == 0 && list[k] == face + 2) {
                gap = k;
            }
        }
        partner[j - 1] = static_cast<uint8_t>(next != 0 ? next : gap != 0 ? gap | kGapPartner : 0);
    }
}

namespace {

// Slots of the thread's readings, found by a hash of the holding's key. Rounds meet some ten
// thousand holdings, the short ones most often; 16384 slots of 40 bytes are 640 KB.
constexpr int kSlotBits = 14;
struct Memo {
    SuitShapeReading slot[1 << kSlotBits];
};

}  // namespace

const SuitShapeReading& ReadingOf(const uint8_t* tiles, int count, int suit,
                                  SuitShapeReading& scratch) {
    // Four bits per tile's face in hand order above the count, and a top bit so that no key
    // is 0: 14 tiles fill bits 4-59, so every holding has its own key.
    const unsigned suitStart = static_cast<unsigned>(suit) * 9;
    uint64_t key = (uint64_t{1} << 63) | static_cast<uint64_t>(count);
    for (int i = 0; i < count; ++i) {
        const unsigned face = tiles[i] - suitStart;
        if (face >= 9) {
            scratch.Read(tiles, count);
            return scratch;
        }
        key |= static_cast<uint64_t>(face) << (4 * i + 4);
    }
    thread_local std::unique_ptr<Memo> memo;
    if (!memo) {
        memo = std::make_unique<Memo>();
    }
    SuitShapeReading& reading = memo->slot[(key * 0x9E3779B97F4A7C15ull) >> (64 - kSlotBits)];
    if (reading.key != key) {
        reading.Read(tiles, count);
        reading.key = key;
    }
    return reading;
}
