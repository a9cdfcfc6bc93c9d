// mahjong-cli history: the game's round history as JSON.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "base/Json.h"
#include "base/OpenRegularFile.h"
#include "rules/CommonFunction.h"
#include "rules/RoundHistory.h"
#include "tools/cli/CommandLine.h"
#include "tools/cli/Subcommands.h"

namespace mjcli {

namespace {

mjjson::Json WinJson(const KeptWin& win) {
    return {{"hand", win.hand},
            {"hand_name", CommonFunction::HuTypeToString(win.hand)},
            {"fan", win.fan},
            {"self_drawn", win.selfDrawn}};
}

// One entry of the listing. Only the number of commands is reported, not the commands.
mjjson::Json RoundJson(const KeptRound& kept) {
    mjjson::Json wins = mjjson::Json::array();
    for (const KeptWin& win : kept.humanWins) {
        wins.push_back(WinJson(win));
    }
    // Null when the human won nothing in the round; the report then carries a JSON null under
    // biggest_win, so the key is always there.
    const KeptWin* biggest = kept.biggestWin();
    return {{"when", kept.when},
            {"mode", kept.round.mode},
            {"base", kept.round.base},
            {"seed", Hex64(kept.round.seed)},
            {"commands", kept.round.commands.size()},
            {"names", kept.names},
            {"results", kept.results},
            {"wins", std::move(wins)},
            {"biggest_win", biggest ? WinJson(*biggest) : mjjson::Json()}};
}

}  // namespace

// Exit statuses differ by stage: wrong words or a file that cannot be opened count as a usage
// error, a failure while reading gives kExitFailure.
int RunHistory(const std::vector<std::string>& args, FILE* out, FILE* err) {
    CommandLine line;
    std::string error;
    // The list of known names is empty, so every option is refused.
    if (!line.Parse(args, {}, &error)) {
        return UsageError(err, error);
    }
    if (line.Positional().size() != 1) {
        return UsageError(err, "history needs exactly one FILE");
    }
    const std::string& path = line.Positional()[0];
    // Only a regular file: a FIFO or a device would block the listing or feed it without end.
    const int fd = mjfile::OpenRegularFile(path);
    if (fd < 0) {
        // errno is copied before the message is built, because building the strings could change
        // it.
        const int error = errno;
        return UsageError(err, error == EISDIR || error == EINVAL
                                   ? "'" + path + "' is no regular file"
                                   : "cannot read '" + path + "': " + std::strerror(error));
    }
    // The game reads no further, and neither does this.
    std::string text(round_history::kMaxFileBytes + 1, '\0');
    size_t size = 0;
    // A read may return less than was asked for, so the loop goes on until the buffer is full or
    // the file ends. The buffer is one byte larger than the limit: a file of exactly kMaxFileBytes
    // leaves that byte unused, a longer one fills it.
    while (size < text.size()) {
        const ssize_t got = ::read(fd, text.data() + size, text.size() - size);
        // A signal interrupted the read before any data came; nothing is lost and the same read is
        // tried again.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            // Saved before close, which may set errno itself.
            const int error = errno;
            ::close(fd);
            std::fprintf(err, "mahjong-cli: cannot read '%s': %s\n", path.c_str(),
                         std::strerror(error));
            return kExitFailure;
        }
        if (got == 0) {
            break;
        }
        size += static_cast<size_t>(got);
    }
    ::close(fd);
    // Cuts off the zero bytes the buffer was filled with, which would otherwise be parsed as part
    // of the last line.
    text.resize(size);
    const bool tooLong = size > round_history::kMaxFileBytes;
    if (tooLong) {
        // Drops the extra byte, so that only the permitted length is parsed. The cut can fall
        // inside a line and leave the last one incomplete.
        text.resize(round_history::kMaxFileBytes);
    }
    const round_history::Read read = round_history::ReadText(text);
    mjjson::Json rounds = mjjson::Json::array();
    // Walks the rounds from last to first, which gives the newest_first order when the file has
    // the latest round at its end.
    for (auto kept = read.rounds.rbegin(); kept != read.rounds.rend(); ++kept) {
        rounds.push_back(RoundJson(*kept));
    }
    const mjjson::Json report = {{"rounds", read.rounds.size()},
                                 {"damaged_lines", read.damagedLines},
                                 {"longer_than_a_history", tooLong},
                                 {"newest_first", std::move(rounds)}};
    // The report is printed even when lines were damaged or the file was too long; those facts are
    // fields in it and do not change the exit status.
    return PrintOutput(out, err, mjjson::DumpCompact(report) + "\n");
}

}  // namespace mjcli
