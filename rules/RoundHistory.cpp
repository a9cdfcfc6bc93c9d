/*
 * Turns played rounds into lines of JSON text and back. LineOf writes the history fields and has
 * AddLoggedRound put the round into the same object; ReadLine checks that object field by field,
 * with the Read helpers above it refusing a wrong type, size or range. ReadText and TextOf do the
 * same for a whole text, one round a line. What LineOf cuts to a limit, the reader refuses above
 * that limit, so both sides must share the constants in KeptRound.
 */
#include "rules/RoundHistory.h"

#include <algorithm>
#include <climits>

#include "base/Json.h"

namespace {

// A line nests four deep (a settlement line's hu codes); anything much deeper is no round.
constexpr int kMaxDepth = 8;

// Takes exactly three strings. One over kNameBytes is refused, not cut; after a false, `out` may
// hold the names read before it.
bool ReadNames(const mjjson::Json& names, std::array<std::string, 3>* out) {
    if (!names.is_array() || names.size() != out->size()) {
        return false;
    }
    for (size_t i = 0; i < out->size(); ++i) {
        if (!names[i].is_string() ||
            names[i].get_ref<const std::string&>().size() > KeptRound::kNameBytes) {
            return false;
        }
        (*out)[i] = names[i].get<std::string>();
    }
    return true;
}

bool ReadResults(const mjjson::Json& results, std::array<int64_t, 4>* out) {
    if (!results.is_array() || results.size() != out->size()) {
        return false;
    }
    for (size_t i = 0; i < out->size(); ++i) {
        if (!results[i].is_number_integer()) {
            return false;
        }
        // A result is a sum of int32 lines: far inside int64, whatever a file says.
        if (results[i].is_number_unsigned()) {
            // An unsigned value above INT64_MAX would turn negative in the int64 read below.
            if (results[i].get<uint64_t>() > uint64_t{INT64_MAX}) {
                return false;
            }
        }
        (*out)[i] = results[i].get<int64_t>();
    }
    return true;
}

bool ReadByteIn(const mjjson::Json& value, int minimum, int maximum, uint8_t* out) {
    if (!value.is_number_integer()) {
        return false;
    }
    // Capping an unsigned value at 256, one above the largest byte, keeps it out of range through
    // the cast: 2^64 - 1 becomes 256 and is refused, where a plain cast would give -1.
    const int64_t number =
        value.is_number_unsigned()
            ? static_cast<int64_t>(std::min<uint64_t>(value.get<uint64_t>(), 256))
            : value.get<int64_t>();
    if (number < minimum || number > maximum) {
        return false;
    }
    *out = static_cast<uint8_t>(number);
    return true;
}

// Appends to `out` without clearing it, so the caller passes an empty vector.
bool ReadWins(const mjjson::Json& wins, std::vector<KeptWin>* out) {
    if (!wins.is_array() || wins.size() > KeptRound::kMaxWins) {
        return false;
    }
    for (const mjjson::Json& item : wins) {
        KeptWin win;
        uint8_t selfDrawn = 0;
        // The size is tested first, so the three indexes below it exist.
        if (!item.is_array() || item.size() != 3 || !ReadByteIn(item[0], 0, 255, &win.hand) ||
            !ReadByteIn(item[1], 0, 255, &win.fan) || !ReadByteIn(item[2], 0, 1, &selfDrawn)) {
            return false;
        }
        win.selfDrawn = selfDrawn != 0;
        out->push_back(win);
    }
    return true;
}

}  // namespace

// The pointer leads into humanWins and lasts only until that vector changes. With fans 3, 5, 5 it
// is the second win.
const KeptWin* KeptRound::biggestWin() const {
    const KeptWin* biggest = nullptr;
    for (const KeptWin& win : humanWins) {
        if (!biggest || win.fan > biggest->fan) {
            biggest = &win;
        }
    }
    return biggest;
}

namespace round_history {

std::string LineOf(const KeptRound& kept) {
    mjjson::Json wins = mjjson::Json::array();
    // Wins past kMaxWins are dropped here because ReadWins would refuse the whole line for them.
    for (size_t i = 0; i < kept.humanWins.size() && i < KeptRound::kMaxWins; ++i) {
        const KeptWin& win = kept.humanWins[i];
        wins.push_back({win.hand, win.fan, win.selfDrawn ? 1 : 0});
    }
    mjjson::Json names = mjjson::Json::array();
    for (const std::string& name : kept.names) {
        names.push_back(name.substr(0, KeptRound::kNameBytes));
    }
    mjjson::Json line = {{"when", kept.when},
                         {"names", std::move(names)},
                         {"results", kept.results},
                         {"wins", std::move(wins)}};
    AddLoggedRound(kept.round, line);
    return mjjson::DumpCompact(line);
}

// On false, `kept` may be partly filled and must be dropped. Parse and ReadLoggedRound get `error`
// to give their own reason.
bool ReadLine(std::string_view text, KeptRound* kept, std::string* error) {
    // 49152 - 128 leaves 49024 bytes.
    if (text.size() > kMaxLineBytes - kRewriteRoom) {
        *error =
            "a round's line has at most " + std::to_string(kMaxLineBytes - kRewriteRoom) + " bytes";
        return false;
    }
    mjjson::Json line;
    if (!mjjson::Parse(text, kMaxDepth, &line, error) ||
        !ReadLoggedRound(line, &kept->round, error)) {
        return false;
    }
    const auto when = line.find("when");
    const auto names = line.find("names");
    const auto results = line.find("results");
    const auto wins = line.find("wins");
    if (when == line.end() || !when->is_number_integer() ||
        (when->is_number_unsigned() && when->get<uint64_t>() > uint64_t{INT64_MAX})) {
        *error = "a kept round needs when, a number of seconds";
        return false;
    }
    kept->when = when->get<int64_t>();
    if (names == line.end() || !ReadNames(*names, &kept->names)) {
        *error = "names are the three computer players' names";
        return false;
    }
    if (results == line.end() || !ReadResults(*results, &kept->results)) {
        *error = "results are four integers";
        return false;
    }
    if (wins == line.end() || !ReadWins(*wins, &kept->humanWins)) {
        *error = "wins are at most " + std::to_string(KeptRound::kMaxWins) +
                 " of [hand, fan, self-drawn 0 or 1]";
        return false;
    }
    return true;
}

Read ReadText(std::string_view text) {
    Read read;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // A last line without a newline gives npos, and the whole rest is removed; npos + 1 would
        // wrap to 0 and the loop would never end.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty()) {
            continue;
        }
        // A new record for each line: ReadWins appends, and a failed read leaves fields behind.
        KeptRound kept;
        std::string error;
        if (ReadLine(line, &kept, &error)) {
            read.rounds.push_back(std::move(kept));
        } else {
            ++read.damagedLines;
        }
    }
    // Drops from the front, where the oldest are: of 103 good rounds the first 3 go.
    if (read.rounds.size() > kRounds) {
        read.rounds.erase(read.rounds.begin(),
                          read.rounds.end() - static_cast<std::ptrdiff_t>(kRounds));
    }
    return read;
}

// Writes whatever it is given; the limit of kRounds is applied only in ReadText.
std::string TextOf(const std::deque<KeptRound>& rounds) {
    std::string text;
    for (const KeptRound& round : rounds) {
        text += LineOf(round);
        text += '\n';
    }
    return text;
}

}  // namespace round_history
