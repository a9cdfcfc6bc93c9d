// Writing a program's report to standard output (or any stream) and knowing that it got out.
// A stream buffers what it is given, so a full disk, /dev/full or a file size limit shows only
// when the buffer is flushed.
#pragma once

#include <cstdio>
#include <string_view>

namespace mjio {

// Writes text to out and flushes it. False, with errno telling why, when any byte of it, or of
// an earlier write to out, did not get out.
bool WriteAndFlush(FILE* out, std::string_view text);

}  // namespace mjio
