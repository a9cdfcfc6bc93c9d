/*
 * Builds hands and melds for tests by turning short tile texts into codes and writing them into a
 * CGameLogical's records. SetHand has to come before AddTestMeld for a chair, since it sets the
 * meld count back to zero.
 */
#include "tests/rules/TileNotation.h"

#include <stdexcept>
#include <string>

#include "rules/TileNotation.h"

std::vector<uint8_t> Tiles(const char* text) {
    std::vector<uint8_t> tiles;
    // The parser refuses an empty text, but here it stands for an empty hand.
    if (*text == '\0') {
        return tiles;
    }
    std::string error;
    if (!mjtext::ParseTiles(text, &tiles, &error)) {
        throw std::invalid_argument(error + ": " + text);
    }
    return tiles;
}

uint8_t Tile(const char* text) {
    return Tiles(text).at(0);
}

void SetHand(CGameLogical& logic, uint8_t chair, const char* text) {
    PLAYER_DATA& hand = logic.m_PlayerData[chair];
    for (auto& list : hand.suitList) {
        // Slot 0 holds the list's length, so it is zeroed after the fill.
        std::memset(list, INVALID_BYTE, LIST_SIZE);
        list[0] = 0;
    }
    const std::vector<uint8_t> tiles = Tiles(text);
    for (uint8_t tile : tiles) {
        logic.InsertToHand(chair, tile);
    }
    hand.handCount = static_cast<uint8_t>(tiles.size());
    hand.drawnCard = INVALID_BYTE;
    logic.m_StandCard[chair].meldCount = 0;
}

void AddTestMeld(CGameLogical& logic, uint8_t chair, uint8_t kind, const char* tile) {
    STAND_CARD& melds = logic.m_StandCard[chair];
    const uint8_t code = Tile(tile);
    melds.meldKind[melds.meldCount] = kind;
    melds.meldFrom[melds.meldCount] = chair;
    melds.meldTaken[melds.meldCount] = code;
    melds.meldCard[melds.meldCount] = code;
    ++melds.meldCount;
}
