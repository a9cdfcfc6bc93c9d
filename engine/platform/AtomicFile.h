// Replacing a file so that a crash, a full disk or a failed write never leaves it half
// written: the new bytes go to a temporary file in the same folder, are synced to disk, and
// only then take the old file's place in one rename.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Writes bytes as the new content of path. On failure the old file is untouched, no
// temporary file is left behind, and false is returned.
bool writeFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace engine
