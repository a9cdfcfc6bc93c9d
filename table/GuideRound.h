// The guided first round: one fixed deal of blood battle in which every step the guide teaches
// comes to the player in turn (the exchange, the void suit, discards, a peng, a concealed gang,
// a win, the checks at the end of the wall), and computer players who play it as it was
// written: each gives its three fixed tiles, declares its fixed void suit, throws what it draws
// and claims nothing.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "rules/ComputerPlayer.h"
#include "rules/GameRecords.h"

class CGameLogical;

namespace guide_round {

// The wash seed: the exchange pairs the human with the top seat (chair 2), and chairs 1 and 3.
inline constexpr uint64_t kSeed = 1;
inline constexpr uint8_t kDealer = 0;
inline constexpr int32_t kMode = MODE_BLOOD_FIGHT;
inline constexpr uint16_t kBase = 100;
// The coins the seats play with: a purse of the round's own, nothing of the player's.
inline constexpr int32_t kCoins = 10000;

// The wall as it is dealt: chairs 0 to 3 take 13 each, the dealer the next, then the draws.
// Empty when the fixed texts do not make a full set (a fault of this file; tests catch it).
std::array<uint8_t, ALL_CARD_COUNT> Wall();

// The human's part, as the guide asks for it.
inline constexpr uint8_t kHumanGives[3] = {1, 3, 5};  // 2, 4 and 6 wan
inline constexpr uint8_t kHumanVoid = 0;              // wan
inline constexpr uint8_t kPengTile = 13;              // 5 tiao, thrown by the top seat
inline constexpr uint8_t kGangTile = 16;              // 8 tiao, the fourth drawn by the human
inline constexpr uint8_t kWinTile = 22;               // 5 tong, thrown by the right seat

// Chairs 1 to 3.
const char* SeatName(uint8_t chair);
UserGender SeatGender(uint8_t chair);

// The computer player of chair 1, 2 or 3 in this round.
std::unique_ptr<ComputerPlayer> Player(CGameLogical& logic, uint8_t chair);

}  // namespace guide_round
