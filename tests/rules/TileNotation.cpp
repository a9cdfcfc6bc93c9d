#include "tests/rules/TileNotation.h"

#include <stdexcept>
#include <string>

std::vector<uint8_t> Tiles(const char* text) {
    std::vector<uint8_t> tiles;
    std::vector<int> faces;
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p >= '1' && *p <= '9') {
            faces.push_back(*p - '1');
            continue;
        }
        int suit = -1;
        switch (*p) {
            case 'w':
                suit = 0;
                break;
            case 't':
                suit = 1;
                break;
            case 'b':
                suit = 2;
                break;
            case ' ':
                continue;
            default:
                throw std::invalid_argument(std::string("bad tile text: ") + text);
        }
        for (int face : faces) {
            tiles.push_back(static_cast<uint8_t>(suit * 9 + face));
        }
        faces.clear();
    }
    if (!faces.empty()) {
        throw std::invalid_argument(std::string("tile text without suit: ") + text);
    }
    return tiles;
}

uint8_t Tile(const char* text) {
    return Tiles(text).at(0);
}

void SetHand(CGameLogical& logic, uint8_t chair, const char* text) {
    PLAYER_DATA& hand = logic.m_PlayerData[chair];
    for (auto& list : hand.suitList) {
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
