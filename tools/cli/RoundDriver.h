// Plays one round on the rules engine alone, driving all four chairs the way the table does:
// computer players (each chair at its own strength) decide, and an idle human takes the
// table's time-out choices. Every command sent is checked: refused commands and broken invariants
// are counted.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "rules/ComputerPlayer.h"
#include "rules/GameRecords.h"

namespace mjcli {

struct SentCommand {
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
};

struct RoundSetup {
    int mode = 1;
    uint16_t base = 100;
    bool idleHuman = false;
    // The strength of each chair's computer player (chair 0's only when the human is no idle
    // one).
    std::array<RobotStrength, 4> robots = {RobotStrength::Easy, RobotStrength::Easy,
                                           RobotStrength::Easy, RobotStrength::Easy};
    uint64_t seed = 0;  // the engine's wash and pairing use its low 32 bits
    uint8_t dealer = 0;
    // The shared invariant and settlement checks after every command and round; refused
    // commands and stuck tables are counted either way.
    bool checks = true;
};

struct RoundOutcome {
    std::vector<SettlementLine> lines;
    std::vector<SentCommand> commands;  // kept only when asked for
    int endReason = 0;                  // END_REASON
    int refusedCommands = 0;
    int invariantFailures = 0;
    std::string firstProblem;  // what went wrong first, for diagnosis
};

// Plays the round to its end. A refused command or a stuck table ends it early (and counts).
RoundOutcome PlayRound(const RoundSetup& setup, bool keepCommands);

// Sends the given commands to a fresh engine set up the same way.
RoundOutcome ReplayRound(const RoundSetup& setup, const std::vector<SentCommand>& commands);

// Hash of a round's settlement lines, in order.
uint64_t HashSettlement(const std::vector<SettlementLine>& lines);

}  // namespace mjcli
