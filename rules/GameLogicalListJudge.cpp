// Shape tests on one sorted tile list. Each works on a copy, so the hand is never touched.
#include "rules/CGameLogical.h"

namespace {

// A sorted run of at most 14 tiles that the recursive tests take apart.
struct Run {
    uint8_t tile[LIST_MAX_TILES];
    int n = 0;

    // list[0] holds the count and the tiles start at list[1]. A count above LIST_MAX_TILES is cut,
    // which keeps the copy inside the array.
    static Run FromList(const uint8_t* list) {
        Run run;
        run.n = list[0] < LIST_MAX_TILES ? list[0] : LIST_MAX_TILES;
        for (int i = 0; i < run.n; ++i) {
            run.tile[i] = list[i + 1];
        }
        return run;
    }
    bool Has(int value) const {
        for (int i = 0; i < n; ++i) {
            if (tile[i] == value) {
                return true;
            }
        }
        return false;
    }
    // Removes the first copy of value (the run stays sorted).
    void RemoveOne(int value) {
        for (int i = 0; i < n; ++i) {
            if (tile[i] == value) {
                for (int j = i; j + 1 < n; ++j) {
                    tile[j] = tile[j + 1];
                }
                --n;
                return;
            }
        }
    }
    // Needs count <= n; the callers have tested the length before they call.
    void RemoveFront(int count) {
        for (int j = 0; j + count < n; ++j) {
            tile[j] = tile[j + count];
        }
        n -= count;
    }
    // Removes one each of t, t + 1 and t + 2 when all are present.
    bool TakeSequence(int t) {
        // All three are looked up before the first removal, so a failed call leaves the run whole
        // and the caller can go on with it.
        if (!Has(t) || !Has(t + 1) || !Has(t + 2)) {
            return false;
        }
        RemoveOne(t);
        RemoveOne(t + 1);
        RemoveOne(t + 2);
        return true;
    }
};

// 0 no decomposition, 1 sets only, 2 sets and one pair (written to pair).
int Normal32(Run run, uint8_t& pair) {
    const int n = run.n;
    // The empty run ends a successful split. It yields 1, and a pair taken further up turns that
    // into 2.
    if (n == 0) {
        pair = INVALID_BYTE;
        return 1;
    }
    if (n == 1) {
        pair = INVALID_BYTE;
        return 0;
    }
    const int t1 = run.tile[0];
    const int t2 = run.tile[1];
    if (n == 2) {
        pair = t1 == t2 ? static_cast<uint8_t>(t1) : INVALID_BYTE;
        return t1 == t2 ? 2 : 0;
    }
    // The lowest tile must belong to some group, so triplet, pair and sequence are tried in turn.
    // For 1,1,1,2,3 the triplet leaves 2,3 and fails; the pair leaves 1,2,3, which gives 1, so the
    // result is 2 with pair 1.
    if (t1 == t2) {
        if (run.tile[2] == t1) {
            Run rest = run;
            rest.RemoveFront(3);
            const int result = Normal32(rest, pair);
            if (result != 0) {
                return result;
            }
        }
        Run rest = run;
        rest.RemoveFront(2);
        // Only 1 will do, since 2 would mean a second pair. The pair is written after the call
        // because the recursion overwrites it.
        if (Normal32(rest, pair) == 1) {
            pair = static_cast<uint8_t>(t1);
            return 2;
        }
        if (run.TakeSequence(t1)) {
            return Normal32(run, pair);
        }
        return 0;
    }
    // A lowest tile without a twin fits neither triplet nor pair, so it has to start a sequence or
    // the split fails.
    if (t2 == t1 + 1 && run.TakeSequence(t1)) {
        return Normal32(run, pair);
    }
    return 0;
}

// True when the tiles split into sets and at most one pair, where a triplet or pair must pass
// IsYaoJiu and the lowest tile of a sequence must pass IsYaoQi. An empty run passes.
bool YaoJiu(Run run) {
    const int n = run.n;
    if (n == 0) {
        return true;
    }
    if (n == 1) {
        return false;
    }
    const uint8_t t1 = run.tile[0];
    const uint8_t t2 = run.tile[1];
    if (n == 2) {
        return t1 == t2 && CGameLogical::IsYaoJiu(t1);
    }
    if (n == 3) {
        if (t1 == t2 && t2 == run.tile[2] && CGameLogical::IsYaoJiu(t1)) {
            return true;
        }
        return CGameLogical::IsYaoQi(t1) && run.Has(t1 + 1) && run.Has(t1 + 2);
    }
    // Sets take three tiles and the pair two, so a remainder of 1 can never come out even.
    if (n % 3 == 1) {
        return false;
    }
    if (t1 != t2) {
        if (CGameLogical::IsYaoQi(t1) && t2 == t1 + 1 && run.TakeSequence(t1)) {
            return YaoJiu(run);
        }
        return false;
    }
    // At least five tiles are left here, so tile[2] exists. The trial uses a copy because the pair
    // and the sequence below still need the full run.
    if (run.tile[2] == t1 && CGameLogical::IsYaoJiu(t1)) {
        Run rest = run;
        rest.RemoveFront(3);
        if (YaoJiu(rest)) {
            return true;
        }
    }
    // A pair is taken only while the count leaves remainder 2. What remains is then divisible by
    // three, which rules out a second pair.
    if (n % 3 == 2 && CGameLogical::IsYaoJiu(t1)) {
        Run rest = run;
        rest.RemoveFront(2);
        if (YaoJiu(rest)) {
            return true;
        }
    }
    if (CGameLogical::IsYaoQi(t1) && run.TakeSequence(t1)) {
        return YaoJiu(run);
    }
    return false;
}

}  // namespace

// True when each tile value occurs exactly two or four times, four counting as two pairs. An empty
// list passes. Equal tiles must stand side by side, as in a sorted list.
bool CGameLogical::ListJudgeDui(const uint8_t* list) {
    const Run run = Run::FromList(list);
    if (run.n % 2 != 0) {
        return false;
    }
    for (int i = 0; i < run.n;) {
        int copies = 1;
        while (i + copies < run.n && run.tile[i + copies] == run.tile[i]) {
            ++copies;
        }
        if (copies != 2 && copies != 4) {
            return false;
        }
        i += copies;
    }
    return true;
}

// Splits the list into triplets and at most one pair, without sequences: 0 if that fails, 1
// without a pair, 2 with one. On 1 the caller's pair is left untouched, unlike in
// ListJudgeNormal32.
int CGameLogical::ListJudgePengPeng(const uint8_t* list, uint8_t& pair) {
    const Run run = Run::FromList(list);
    bool pairTaken = false;
    for (int i = 0; i < run.n;) {
        int copies = 1;
        while (i + copies < run.n && run.tile[i + copies] == run.tile[i]) {
            ++copies;
        }
        // A second pair falls through to the next branch and fails there, as do one or four
        // copies.
        if (copies == 2 && !pairTaken) {
            pairTaken = true;
            pair = run.tile[i];
        } else if (copies != 3) {
            pair = INVALID_BYTE;
            return 0;
        }
        i += copies;
    }
    return pairTaken ? 2 : 1;
}

int CGameLogical::ListJudgeNormal32(const uint8_t* list, uint8_t& pair) {
    return Normal32(Run::FromList(list), pair);
}

bool CGameLogical::ListJudgeYaoJiu(const uint8_t* list) {
    return YaoJiu(Run::FromList(list));
}
