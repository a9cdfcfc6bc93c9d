// The desktop game's command line.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

// The range of --speed. A tenth is as slow as anyone watches a round; below it a run on the
// virtual clock barely moves (at 1e-300 it never ends).
inline constexpr double kSlowestSpeed = 0.1;
inline constexpr double kFastestSpeed = 1000;

struct GameOptions {
    // A table opened at start instead of the start-up screen (a debug entry): --table, or a
    // field given by --base, --min and --max.
    bool tableGiven = false;
    int32_t mode = 1;
    int32_t baseStake = 0;  // 0: the field's own values (level 0 of the mode)
    int32_t minCoins = 0;
    int32_t maxCoins = 0;
    bool fieldGiven = false;
    bool opensTable() const { return tableGiven || fieldGiven; }

    bool headless = false;
    // Debug, in a window: each frame moves the game's clock by one frame's time (1/60 s times
    // the speed) however long it took, as headless runs do, so that a scripted window run plays
    // the same on a slow or busy machine.
    bool frameClock = false;
    std::string scriptFile;
    // Headless without a script: the rounds the table plays before the game ends, 再来一局
    // pressed for the player after each; 0: no end but the player's purse.
    int32_t rounds = 1;
    std::optional<uint64_t> seed;
    double speed = 1.0;
    std::string dataDir;
    std::string assetsDir;
    bool help = false;
    bool version = false;

    // Debug: the player record's clock starts at this time instead of the system's.
    std::optional<int64_t> now;  // seconds since 1970
};

struct ParsedOptions {
    GameOptions options;
    std::string error;  // empty when the command line was understood
};

// Reads argv[1..]; unknown options and bad values give an error naming them.
ParsedOptions ParseGameOptions(const std::vector<std::string>& args);

// Reads "YYYY-MM-DD HH:MM" (or a date alone, meaning midnight) as local time. False for any
// other text, a day the calendar lacks, or a time the player record cannot hold (it keeps
// 32-bit seconds from 1970).
bool ParseLocalTime(const std::string& text, int64_t& out);

// The text of --help.
std::string GameOptionsHelp(const std::string& program);
// The text of --version: the version, and the assets folder the game would read ("" when none).
std::string GameVersionText(const std::string& program, const std::string& assets);

// The field's values for the table to open: the given ones, or level 0 of the mode.
struct TableField {
    int32_t mode;
    uint16_t baseStake;
    int32_t minCoins;
    int32_t maxCoins;
};
TableField ResolveTableField(const GameOptions& options);
