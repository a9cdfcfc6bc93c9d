/*
 * Cuts text into lines and passes settings on as views into the caller's text, which therefore
 * must outlive any view the callback keeps.
 */
#include "base/KeyValueLines.h"

namespace {

std::string_view trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

void forEachKeyValueLine(
    std::string_view text,
    const std::function<void(int lineNumber, std::string_view key, std::string_view value,
                             std::string_view line)>& onSetting) {
    int lineNumber = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Counted before the skip below, so blank and "#" lines keep later numbers true to the
        // file.
        ++lineNumber;
        const std::string_view line = trim(raw);
        const size_t equals = line.find('=');
        if (line.empty() || line.front() == '#' || equals == std::string_view::npos) {
            continue;
        }
        // Splits at the first "=": "a = b=c" gives key "a" and value "b=c", while "=x" arrives
        // with an empty key.
        onSetting(lineNumber, trim(line.substr(0, equals)), trim(line.substr(equals + 1)), raw);
    }
}
