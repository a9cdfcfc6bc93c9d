// Reading a file that someone outside the game may have replaced: only a regular file is
// opened for good (a FIFO, a device or a folder in its place would block or mislead the
// reader), and never more than a given number of bytes is read.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace engine {

enum class FileReadStatus {
    Read,        // bytes holds the file (at most the limit; see moreThanLimit)
    Missing,     // nothing by that name
    Unreadable,  // exists, but is no regular file or cannot be opened or read
};

struct FileRead {
    FileReadStatus status = FileReadStatus::Missing;
    std::string bytes;
    bool moreThanLimit = false;  // the file goes on past the bytes read
    int error = 0;               // errno of the failure, when there was one

    bool ok() const { return status == FileReadStatus::Read; }
};

// Reads at most `limit` bytes of the regular file at path.
FileRead readRegularFile(const std::string& path, size_t limit);

// The whole of a regular file no larger than `limit`; otherwise nothing.
std::optional<std::string> readWholeRegularFile(const std::string& path, size_t limit);

}  // namespace engine
