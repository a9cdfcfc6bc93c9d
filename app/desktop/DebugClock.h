// The debug clock of the desktop game: the player record's "now" starts at a chosen local
// time and then runs with the director's clock (the virtual clock when headless, so a script
// sees the same dates on every run). The script command `clock forward N[d|h|m|s]` moves it on,
// so day changes can be played through the executable. Never part of a player's interface.
#pragma once

#include <cstdint>
#include <optional>

class SaveData;

// Connects the record to the debug clock, started at `start` when it is given; without it the
// record keeps the system clock until a script moves the clock forward. Registers the script
// command either way.
void InstallDebugClock(SaveData& record, std::optional<int64_t> start);
