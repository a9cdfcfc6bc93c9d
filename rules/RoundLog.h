// A round written down so that it can be played again on a fresh engine: its set-up (seed,
// dealer, mode, base stake, each chair's coins at the deal), every command sent to the engine in
// order, and the settlement lines it ended with. Written as members of one JSON object, the form
// `mahjong-cli replay` reads and the game's round history keeps.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/JsonFwd.h"
#include "rules/GameRecords.h"

class CGameLogical;
class CoinAccount;

// One command as OnGameMessage took it: the chair, the command id and the payload's first bytes
// (no command reads more).
struct RoundCommand {
    uint8_t chair;
    uint8_t id;
    uint8_t payload[3];
};

// The hu codes of one settlement line, held in place: an engine line has at most
// HU_INFO_TYPE_SLOTS, and a round's lines then cost no allocation each.
struct HuCodes {
    uint8_t codes[HU_INFO_TYPE_SLOTS] = {};
    uint8_t count = 0;

    // Appends a code; a full list refuses it (returns false).
    bool Add(uint8_t code) {
        if (count >= HU_INFO_TYPE_SLOTS) {
            return false;
        }
        codes[count++] = code;
        return true;
    }
    const uint8_t* begin() const { return codes; }
    const uint8_t* end() const { return codes + count; }
    const uint8_t* data() const { return codes; }
    size_t size() const { return count; }
    bool operator==(const HuCodes& other) const {
        return std::equal(begin(), end(), other.begin(), other.end());
    }
};

struct SettlementLine {
    uint8_t chair;
    uint8_t otherChair;
    int32_t money;
    uint8_t fan;
    HuCodes types;

    bool operator==(const SettlementLine& other) const {
        return chair == other.chair && otherChair == other.otherChair && money == other.money &&
               fan == other.fan && types == other.types;
    }
};

SettlementLine SettlementLineOf(const HU_INFO& line);
// The engine's settlement lines in order.
std::vector<SettlementLine> SettlementLinesOf(const CGameLogical& logic);

struct LoggedRound {
    // Coins of each chair when a log says none: enough that the floors at 0 seldom cut a
    // payment short.
    static constexpr int32_t kPlentyOfCoins = 1000000;
    // Far more commands than any round needs (about 110 draws and discards and 60 answers).
    static constexpr size_t kMaxCommands = 2000;

    uint64_t seed = 0;  // the engine's wash and pairing use its low 32 bits
    int mode = MODE_BLOOD_FIGHT;
    uint16_t base = 100;
    uint8_t dealer = 0;
    std::array<int32_t, 4> coins = {kPlentyOfCoins, kPlentyOfCoins, kPlentyOfCoins, kPlentyOfCoins};
    std::vector<RoundCommand> commands;
    std::vector<SettlementLine> lines;
};

// Adds seed, mode, base, dealer, coins, commands and lines to a JSON object.
void AddLoggedRound(const LoggedRound& round, mjjson::Json& object);
// Reads them back; coins may be missing (kPlentyOfCoins each). False, with the reason, for
// anything else missing or out of range, or more than kMaxCommands commands.
bool ReadLoggedRound(const mjjson::Json& object, LoggedRound* round, std::string* error);

// Sets a fresh engine up for the round and deals it: the seed, the mode, the base, the coins
// (chair 0's through `human`, which must hold round.coins[0]), the dealer. The exchange is
// open afterwards and the commands can follow.
void DealLoggedRound(const LoggedRound& round, CGameLogical& logic, CoinAccount& human);

// 16 lower-case hex digits.
std::string Hex64(uint64_t value);
// Reads 1-16 hex digits; false on anything else.
bool ParseHex64(std::string_view text, uint64_t* value);
