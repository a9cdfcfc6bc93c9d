// The player's own choices about play aids, kept in "preferences.txt" in the writable directory
// (key=value lines; profile/README.md describes them), apart from the fixed-size player record.
// Every preference defaults to the plain game. Lines with keys this build does not know are
// kept as they stand, so a newer or older game's choices survive a save.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct Preferences {
    static constexpr const char* kFileName = "preferences.txt";
    static constexpr const char* kDiscardHintKey = "discard_hint";
    static constexpr const char* kOn = "on";
    static constexpr const char* kOff = "off";

    // On the human's turn, mark the tile and the answer the computer-player logic would choose.
    bool discardHint = false;

    // Reads `text` over the defaults. A known key with a value it cannot take keeps the default
    // and logs one line naming `source` and the line number.
    static Preferences parse(std::string_view text, std::string_view source);
    // The file's text: the known keys, then the kept lines.
    std::string text() const;

    // The preferences of this run, read from the writable directory at the first call. Main
    // thread only.
    static Preferences& current();
    // Writes current() to the file (atomically); false, logged, when it cannot.
    static bool save();
    // Reads the file again (tests after changing the writable directory).
    static void reload();

  private:
    std::vector<std::string> m_keptLines;
};
