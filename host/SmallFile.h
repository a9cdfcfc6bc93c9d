// The host's own files are a few lines of text; anything bigger than that is not one of them.
#pragma once

#include <optional>
#include <string>

inline constexpr size_t kSmallFileLimit = 64 * 1024;

// The whole file, or nothing when it is missing, unreadable, no regular file (a FIFO would
// block start-up) or larger than the limit.
std::optional<std::string> ReadSmallFile(const std::string& path);
