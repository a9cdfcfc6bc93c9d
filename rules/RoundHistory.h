// The round history's text: the last rounds played at the table, oldest first, one JSON object
// a line. Each line is a logged round (RoundLog.h: `mahjong-cli replay` plays it again, one line
// or the whole file) with what the history screens show: when, the computer players' names,
// each chair's result and the human's wins.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "rules/RoundLog.h"

// One win of the human in a round.
struct KeptWin {
    uint8_t hand = 0;  // hand type, 21 to 31 (0 when the engine named none)
    uint8_t fan = 0;
    bool selfDrawn = false;

    bool operator==(const KeptWin& other) const {
        return hand == other.hand && fan == other.fan && selfDrawn == other.selfDrawn;
    }
};

struct KeptRound {
    // Blood flow lets a winner go on winning; more wins than this in one round are not kept.
    static constexpr size_t kMaxWins = 64;
    static constexpr size_t kNameBytes = 120;

    LoggedRound round;
    int64_t when = 0;                  // seconds since 1970, when the round ended
    std::array<std::string, 3> names;  // chairs 1 to 3, as the table showed them
    std::array<int64_t, 4> results{};  // each chair's result: the sum of its settlement lines
    std::vector<KeptWin> humanWins;    // in the order they were made

    // The human's biggest win (most fan; the first of equals); null without a win.
    const KeptWin* biggestWin() const;
};

namespace round_history {

// Rounds kept; an older one is dropped when a new one comes.
inline constexpr size_t kRounds = 100;
// A round's line: about 1.5 KB for a usual round, about 30 KB for the most commands a round may
// keep; a line above this is no round of ours.
inline constexpr size_t kMaxLineBytes = 48 * 1024;
// A line read is written back at most this much longer (the seed in 16 digits, the coins when
// the line had none); the reader leaves that room, so whatever it keeps reads back.
inline constexpr size_t kRewriteRoom = 128;
// The most a history file can be: the reader reads no further.
inline constexpr size_t kMaxFileBytes = kRounds * (kMaxLineBytes + 1);

// One line, without its newline.
std::string LineOf(const KeptRound& round);
// False, with the reason, for a line that is no kept round.
bool ReadLine(std::string_view line, KeptRound* round, std::string* error);

struct Read {
    std::vector<KeptRound> rounds;  // the last kRounds good ones, oldest first
    size_t damagedLines = 0;        // lines that were no round (empty lines do not count)
};
Read ReadText(std::string_view text);
// The file's text: every round's line, each ended by a newline.
std::string TextOf(const std::deque<KeptRound>& rounds);

}  // namespace round_history
