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
#include "rules/RoundLog.h"

namespace mjcli {

using SentCommand = RoundCommand;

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
    std::array<int32_t, 4> coins = LoggedRound().coins;  // each chair's at the deal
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

// The round's set-up as a log keeps it (no commands, no lines).
LoggedRound LoggedSetup(const RoundSetup& setup);

// The round as played, as a log keeps it: its set-up, its commands and its settlement lines.
LoggedRound LoggedPlay(const RoundSetup& setup, const RoundOutcome& outcome);

// Hash of a round's settlement lines, in order.
uint64_t HashSettlement(const std::vector<SettlementLine>& lines);

}  // namespace mjcli
