/*
 * Reads a file in chunks of up to 64 KiB, stopping at a byte limit, and reports failure as a
 * status plus errno; the whole-file variant reduces that result to all the bytes or nothing.
 */
#include "engine/platform/RegularFile.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

#include "base/OpenRegularFile.h"

namespace engine {
namespace {

FileRead failure(FileReadStatus status, int error) {
    FileRead result;
    result.status = status;
    result.error = error;
    return result;
}

}  // namespace

FileRead readRegularFile(const std::string& path, size_t limit) {
    const int fd = mjfile::OpenRegularFile(path);
    if (fd < 0) {
        const int error = errno;
        // ENOTDIR means a parent in the path is no folder, so nothing can exist by that name.
        return failure(error == ENOENT || error == ENOTDIR ? FileReadStatus::Missing
                                                           : FileReadStatus::Unreadable,
                       error);
    }
    FileRead result;
    result.status = FileReadStatus::Read;
    // One byte past the limit tells whether the file goes on.
    const size_t wanted = limit == SIZE_MAX ? limit : limit + 1;
    char buffer[64 * 1024];
    // With limit 10, wanted is 11: a 25-byte file stops at 11 bytes and is cut to 10 and flagged
    // below, while a 10-byte file ends at count 0, unflagged.
    while (result.bytes.size() < wanted) {
        const size_t chunk = std::min(sizeof buffer, wanted - result.bytes.size());
        const ssize_t count = ::read(fd, buffer, chunk);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            // Saved before close, which may overwrite errno; the bytes read so far are dropped.
            const int error = errno;
            ::close(fd);
            return failure(FileReadStatus::Unreadable, error);
        }
        if (count == 0) {
            break;
        }
        result.bytes.append(buffer, static_cast<size_t>(count));
    }
    ::close(fd);
    if (result.bytes.size() > limit) {
        result.bytes.resize(limit);
        result.moreThanLimit = true;
    }
    return result;
}

std::optional<std::string> readWholeRegularFile(const std::string& path, size_t limit) {
    FileRead read = readRegularFile(path, limit);
    // A file of exactly limit bytes still passes.
    if (!read.ok() || read.moreThanLimit) {
        return std::nullopt;
    }
    return std::move(read.bytes);
}

}  // namespace engine
