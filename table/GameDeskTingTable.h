// The ting hint of the human's last draw: every tile whose discard leaves a waiting hand, with
// what that hand would wait for.
#pragma once

#include <cstdint>

struct TingTable {
    static constexpr int kMaxCandidates = 14;
    static constexpr int kListSize = 30;  // byte 0 = n, bytes 1..n the entries

    uint8_t candidates[kMaxCandidates];
    // Per candidate: the winning tiles, the fan each would score and how many of each the
    // human cannot see yet; byte 0 of each is the same n.
    uint8_t winningTiles[kMaxCandidates][kListSize];
    uint8_t fans[kMaxCandidates][kListSize];
    uint8_t unseen[kMaxCandidates][kListSize];
};
