/*
 * Turns a text file into a list of integers, all or nothing: one bad piece discards the whole
 * list, so the game never gets a shortened one whose later values are missing. The file "1,0 #
 * note" gives 1 and 0.
 */
#include "host/RemoteSwitchFile.h"

#include <charconv>

#include "base/WriteLog.h"
#include "host/SmallFile.h"

namespace {

bool IsSeparator(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ',';
}

// The integers of the text; nothing at the first piece that is not one.
std::optional<std::vector<int>> ParseIntegers(const std::string& text) {
    std::vector<int> values;
    const char* at = text.data();
    const char* end = at + text.size();
    while (at < end) {
        if (IsSeparator(*at)) {
            ++at;
        } else if (*at == '#') {
            // Stops on the line end itself, which the next round skips as a separator.
            while (at < end && *at != '\n') {
                ++at;
            }
        } else {
            int value = 0;
            const auto [next, error] = std::from_chars(at, end, value);
            // A number must end at a separator, a '#' or the end of the text: "12abc" parses as 12
            // but stops at 'a' and is refused. A value too large for int is an error too.
            if (error != std::errc() || (next < end && !IsSeparator(*next) && *next != '#')) {
                return std::nullopt;
            }
            values.push_back(value);
            at = next;
        }
    }
    return values;
}

}  // namespace

std::optional<std::vector<int>> ReadRemoteSwitchFile(const std::string& path) {
    const std::optional<std::string> text = ReadSmallFile(path);
    if (!text) {
        return std::nullopt;
    }
    std::optional<std::vector<int>> values = ParseIntegers(*text);
    if (!values || values->empty()) {
        WriteLog("remote switches: %s holds no list of integers, the defaults stand", path.c_str());
        return std::nullopt;
    }
    return values;
}
