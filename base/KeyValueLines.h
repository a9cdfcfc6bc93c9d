// The "key=value" text of the small settings files, the game's and the desktop host's: one
// setting a line, blanks around key and value ignored, "#" lines and lines without "=" skipped.
#pragma once

#include <functional>
#include <string_view>

// Calls `onSetting` with each setting line's number (from 1), trimmed key and value, and the
// untrimmed line.
void forEachKeyValueLine(
    std::string_view text,
    const std::function<void(int lineNumber, std::string_view key, std::string_view value,
                             std::string_view line)>& onSetting);
