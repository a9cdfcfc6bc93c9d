// Lookups that turn the engine's codes into what the presentation needs: tile picture
// frame names, voice file names, hu-code texts, screen seats, and the gang candidates the
// desk and the computer player offer after a draw. Stateless; the text results live in
// per-thread buffers valid until the next call of the same function on the same thread.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "rules/GameRecords.h"

// Picture code (0-28) chosen by the views for a tile's place and orientation.
using CARDTYPE = int;

class CommonFunction {
  public:
    // Picture style 0-11 of a CARDTYPE; codes outside 0-28 give 9 (a plain back).
    static int GetCardStyleByType(CARDTYPE type);
    // Sprite-frame name of a tile in the given picture code.
    static const char* GetImageByByte(CARDTYPE type, uint8_t tile);
    // Voice calling out a discarded tile; empty for a gender other than 0 or 1.
    static const char* GetSoundByByte(int gender, uint8_t tile);
    // Voice of a claim or win; empty for an unknown gender or command.
    static const char* GetSoundByCommand(int gender, int command);
    // Display text of a hu code; empty for a code outside the table.
    static const char* HuTypeToString(int huCode);
    // Screen seat (0-3) of a chair for a viewer; seat 0 is the viewer's own.
    static int GetChair(int viewerChair, int chair);
    // Suit 0-2 of a tile, 255 for anything else.
    static uint8_t GetCardTypeByContent(uint8_t tile);
    // The tile completes one of the chair's pengs.
    static bool IsWangGangCard(uint8_t tile, const STAND_CARD& melds);
    // Up to four tiles the chair may gang now, unused entries 255.
    static std::array<uint8_t, 4> GetAGEnableCards(PLAYER_DATA hand, STAND_CARD melds,
                                                   bool wanGangAllowed);
    // Texts are UTF-8 throughout and pass unchanged; text that is not valid UTF-8 is read as
    // GBK (the encoding older name lists used), and bytes that are neither become U+FFFD.
    static std::string GBKToUTF8(std::string_view text);
};
