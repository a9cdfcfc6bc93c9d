// The guided first round: two fixed deals in which every step the guide teaches comes to the
// player in turn, and computer players who play them as written: each gives its three fixed
// tiles, declares its fixed void suit, throws what it draws and claims nothing.
// The first lesson is blood battle: the exchange, the void suit, discards, a peng, a concealed
// gang, a win, the checks at the end of the wall. The second is blood flow: a win, staying at
// the table, winning again, the checks at the end of the wall.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "rules/ComputerPlayer.h"
#include "rules/GameRecords.h"

class CGameLogical;

namespace guide_round {

enum class Lesson : uint8_t { BloodFight, BloodFlow };

// The wash seed: the exchange pairs the human with the top seat (chair 2), and chairs 1 and 3.
inline constexpr uint64_t kSeed = 1;
inline constexpr uint8_t kDealer = 0;
inline constexpr uint16_t kBase = 100;
// The coins the seats play with: a purse of the round's own, nothing of the player's.
inline constexpr int32_t kCoins = 10000;

int32_t Mode(Lesson lesson);

// The wall as it is dealt: chairs 0 to 3 take 13 each, the dealer the next, then the draws.
// All zero when the fixed texts do not make a full set (a fault of this file; tests catch it).
std::array<uint8_t, ALL_CARD_COUNT> Wall(Lesson lesson);

// The three wan the human gives in the exchange.
std::array<uint8_t, 3> HumanGives(Lesson lesson);
// The suit the human clears first: the void suit of blood battle, and in blood flow the suit of
// the one tile that keeps the hand from waiting.
inline constexpr uint8_t kHumanVoid = 0;  // wan
inline constexpr uint8_t kPengTile = 13;  // 5 tiao, thrown by the top seat (blood battle)
inline constexpr uint8_t kGangTile = 16;  // 8 tiao, the fourth drawn by the human (blood battle)
inline constexpr uint8_t kWinTile = 22;   // 5 tong, thrown by the right seat (both lessons)

// Chairs 1 to 3.
const char* SeatName(uint8_t chair);
UserGender SeatGender(uint8_t chair);

// The computer player of chair 1, 2 or 3 in the lesson.
std::unique_ptr<ComputerPlayer> Player(Lesson lesson, CGameLogical& logic, uint8_t chair);

}  // namespace guide_round
