/*
 * Counts a tile's suit and the suits after it back from 13 to find where the right-aligned hand
 * holds that tile.
 */
#include "rules/HandPosition.h"

uint8_t HandPositionOf(const PLAYER_DATA& hand, uint8_t tile) {
    if (tile > 26) {
        return 255;
    }
    const int suit = tile / 9;
    int tilesFromSuit = 0;
    for (int s = suit; s < 5; ++s) {
        tilesFromSuit += hand.suitList[s][0];
    }
    const uint8_t* list = hand.suitList[suit];
    for (int i = 1; i <= list[0] && i < 15; ++i) {
        if (list[i] == tile) {
            // With 4 tiles from this suit on, its first tile gets 13 - 4 + 1 - 1 = 9.
            return static_cast<uint8_t>(13 - tilesFromSuit + i - 1);
        }
    }
    return 255;
}
