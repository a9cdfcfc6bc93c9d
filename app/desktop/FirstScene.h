// Opens the game's first scene: the start-up screen, or the table the command line names (a
// debug entry; leaving that table ends the game).
#pragma once

struct GameOptions;

// False when the scene cannot be built.
bool OpenFirstScene(const GameOptions& options);
