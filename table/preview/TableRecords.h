// Round records written by hand for the table preview and the view tests.
#pragma once

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

#include "rules/GameRecords.h"

namespace table_preview {

// A hand of these tiles sorted into its suit lists (byte 0 the count, unused entries 255).
inline PLAYER_DATA playerWith(std::vector<uint8_t> tiles, uint8_t drawn = INVALID_BYTE,
                              uint8_t huCount = 0, uint8_t state = PS_IDLE) {
    PLAYER_DATA player;
    std::memset(&player, INVALID_BYTE, sizeof player);
    std::sort(tiles.begin(), tiles.end());
    for (int suit = 0; suit < SUIT_LIST_COUNT; ++suit) {
        player.suitList[suit][0] = 0;
    }
    for (uint8_t tile : tiles) {
        uint8_t* list = player.suitList[tile / 9];
        list[++list[0]] = tile;
    }
    player.state = state;
    player.handCount = static_cast<uint8_t>(tiles.size());
    player.drawnCard = drawn;
    player.claimFlag = 0;
    player.huCount = huCount;
    return player;
}

inline STAND_CARD meldsOf(std::initializer_list<std::pair<uint8_t, uint8_t>> kindAndTile) {
    STAND_CARD stand;
    std::memset(&stand, 0, sizeof stand);
    for (auto [kind, tile] : kindAndTile) {
        stand.meldKind[stand.meldCount] = kind;
        stand.meldCard[stand.meldCount] = tile;
        ++stand.meldCount;
    }
    return stand;
}

}  // namespace table_preview
