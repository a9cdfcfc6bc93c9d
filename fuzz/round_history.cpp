// The game's round history "round_history.jsonl": any bytes load without stopping the game,
// keep at most a hundred rounds, and what was kept writes back as a history that reads the same.
#include <cstdlib>

#include "fuzz/FuzzSupport.h"
#include "shell/RoundHistoryFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::quiet();
    const std::string path = fuzzsupport::writeInput(RoundHistoryFile::kFileName, data, size);
    RoundHistoryFile history;
    history.load(path);
    if (history.rounds().size() > round_history::kRounds) {
        std::abort();
    }
    const std::string text = round_history::TextOf(history.rounds());
    const round_history::Read again = round_history::ReadText(text);
    if (again.damagedLines != 0 || again.rounds.size() != history.rounds().size() ||
        round_history::TextOf({again.rounds.begin(), again.rounds.end()}) != text) {
        std::abort();
    }
    for (const KeptRound& kept : again.rounds) {
        if (kept.round.commands.size() > LoggedRound::kMaxCommands ||
            kept.humanWins.size() > KeptRound::kMaxWins || kept.round.dealer > 3) {
            std::abort();
        }
    }
    return 0;
}
