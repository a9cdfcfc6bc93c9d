// The files the game writes in its writable directory. Each is replaced atomically
// (engine/platform/AtomicFile.h): a run killed between creating the temporary and renaming it
// leaves "NAME.XXXXXX" behind, and the next start removes those here, before anything reads or
// writes the files. A new file written that way joins the list. The web page needs none of it:
// its storage is copied from memory only after a rename, so it never holds a temporary.
#pragma once

#include <string>
#include <vector>

// The names: the player record, the note of the round in play, the round history, the
// preferences, the desktop host's settings and installation id.
const std::vector<std::string>& WritableFileNames();

// Deletes what killed writes of those files left in folder (its path ends in '/'); logs how
// many and returns it. Only at start, while nothing writes them.
int RemoveInterruptedWrites(const std::string& folder);
