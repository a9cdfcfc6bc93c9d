// Opens the game's first scene. Until the lobby exists this is a table of the field the
// command line names; afterwards it stays as a debug entry.
#pragma once

struct GameOptions;

// False when the table cannot be built.
bool OpenFirstTable(const GameOptions& options);
