// The player's own choices about play aids, kept in "preferences.txt" in the writable directory
// (key=value lines; profile/README.md describes them), apart from the fixed-size player record.
// Every preference defaults to the plain game. Lines with keys this build does not know are
// kept as they stand, so a newer or older game's choices survive a save.
#pragma once

#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/WindowPlacement.h"

struct Preferences {
    static constexpr const char* kFileName = "preferences.txt";
    static constexpr const char* kDiscardHintKey = "discard_hint";
    static constexpr const char* kAutoPlayAfterTimeOutsKey = "auto_play_after_timeouts";
    static constexpr const char* kOn = "on";
    static constexpr const char* kOff = "off";
    static constexpr const char* kAnimationSpeedKey = "animation_speed";
    static constexpr const char* kNormal = "normal";
    static constexpr const char* kFast = "fast";
    static constexpr const char* kAutoHuKey = "auto_hu";
    static constexpr const char* kTapAgainDiscardsKey = "tap_again_discards";
    static constexpr const char* kLargeTilesKey = "large_tiles";
    static constexpr const char* kRobotStrengthKey = "robot_strength";
    static constexpr const char* kGuideOfferedKey = "guide_offered";
    // The strengths of the three computer players, weakest first (the values of the key; the
    // rules' RobotStrength in the same order).
    static constexpr const char* kRobotStrengths[] = {"easy", "normal", "hard", "master"};
    static constexpr int kRobotStrengthCount = static_cast<int>(std::size(kRobotStrengths));

    static constexpr const char* kFullscreenKey = "fullscreen";
    static constexpr const char* kWindowKey = "window";

    // On the human's turn, mark the tile and the answer the computer-player logic would choose.
    bool discardHint = false;
    // Auto-play (the computer player moves for the human) starts by itself after two turns in a
    // row of one round ran out of time.
    bool autoPlayAfterTimeOuts = false;
    // The table's own animations and delays take half as long (the human's time limits stay).
    bool fastTable = false;
    // A win offered to the human is taken at once, without the action menu.
    bool autoHu = false;
    // A tap on the raised tile throws it (a tap elsewhere lowers it), besides the drag upward.
    bool tapAgainDiscards = false;
    // The hand and the bottom and top seats' discards one step larger, the seats' names and
    // coins too; taken when a table is laid out.
    bool largeTiles = false;
    // Index into kRobotStrengths: the table's computer players play at that strength.
    int robotStrength = 0;
    // The guided first round has been offered (and answered) at a first start; not again.
    bool guideOffered = false;

    // The desktop window (app/desktop): fullscreen as F11 last left it, and the plain window's
    // place at the last exit ("x,y,width,height" in screen points; none: centred, 960 x 540).
    bool fullscreen = false;
    std::optional<engine::WindowPlacement> window;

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
