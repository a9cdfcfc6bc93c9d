// Opening a file that someone outside the program may have replaced: only a regular file is
// opened (a FIFO, a device or a folder in its place would block or mislead the reader). The
// game's readers (engine/platform/RegularFile.h) and the command-line tool open their files
// here.
#pragma once

#include <string>

namespace mjfile {

// A descriptor for reading the regular file at path (symbolic links followed), or -1 with
// errno set: ENOENT or ENOTDIR when nothing has that name, EISDIR for a folder, EINVAL for any
// other kind of file. Never blocks, not even on a FIFO that has no writer.
int OpenRegularFile(const std::string& path);

}  // namespace mjfile
