/*
 * Turns a buffered write and its flush into one yes or no, leaving errno non-zero on failure.
 */
#include "base/WriteOut.h"

#include <cerrno>

namespace mjio {

bool WriteAndFlush(FILE* out, std::string_view text) {
    errno = 0;
    const size_t written = std::fwrite(text.data(), 1, text.size(), out);
    const bool flushed = std::fflush(out) == 0;
    if (written == text.size() && flushed && std::ferror(out) == 0) {
        return true;
    }
    // An error flag left by an earlier write can fail the call while errno is still 0.
    if (errno == 0) {
        errno = EIO;
    }
    return false;
}

}  // namespace mjio
