// The desktop game's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct GameOptions {
    // The table opened at start (until the lobby exists, and afterwards as a debug entry).
    int32_t mode = 1;
    int32_t baseStake = 0;  // 0: the field's own values (level 0 of the mode)
    int32_t minCoins = 0;
    int32_t maxCoins = 0;
    bool fieldGiven = false;

    bool headless = false;
    std::string scriptFile;
    std::optional<uint64_t> seed;
    double speed = 1.0;
    std::string dataDir;
    std::string assetsDir;
    bool help = false;
};

struct ParsedOptions {
    GameOptions options;
    std::string error;  // empty when the command line was understood
};

// Reads argv[1..]; unknown options and bad values give an error naming them.
ParsedOptions ParseGameOptions(const std::vector<std::string>& args);

// The text of --help.
std::string GameOptionsHelp(const std::string& program);

// The field's values for the table to open: the given ones, or level 0 of the mode.
struct TableField {
    int32_t mode;
    uint16_t baseStake;
    int32_t minCoins;
    int32_t maxCoins;
};
TableField ResolveTableField(const GameOptions& options);
