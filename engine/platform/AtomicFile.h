// Replacing a file so that a crash, a full disk or a failed write never leaves it half
// written: the new bytes go to a temporary file in the same folder, are synced to disk, and
// only then take the old file's place in one rename.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Writes bytes as the new content of path. On failure the old file is untouched, no
// temporary file is left behind, and false is returned.
bool writeFileAtomically(const std::string& path, std::string_view bytes);

// Deletes the temporary files that writes to path left behind when the process was killed
// between creating and renaming them (regular files named like path plus ".XXXXXX"). Only
// call it while no write to path can be under way. Returns how many were deleted.
int removeStaleTemporaries(const std::string& path);

// Runs after every file replaced by writeFileAtomically (null: nothing). A browser page
// keeps its files in memory and copies them to the browser's storage from here.
void setFileReplacedHook(std::function<void(const std::string& path)> hook);

}  // namespace engine
