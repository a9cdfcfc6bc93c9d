/*
 * Turns the argument words into a GameOptions and supplies the texts and table values that
 * start-up takes from it. ParseGameOptions lets CLI11 split the words, checks each value with the
 * small parsers here, then checks the combinations. The first problem found becomes
 * ParsedOptions::error; the options may then be half filled, so a caller looks at the error first.
 * ResolveTableField comes later and relies on the ranges checked during parsing.
 */
#include "app/GameOptions.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>

#include <CLI/CLI.hpp>

#include "base/LocalCalendar.h"
#include "lobby/Scene_BloodFightToEnd.h"
#include "lobby/Scene_BloodFlowLikeRiver.h"

namespace {

// Takes a decimal number that runs to the end of the text and lies within low and high, both
// included; out is left alone on failure. The empty text needs its own check because strtoll would
// give 0 with end on the terminator, which looks like a good number.
bool ParseInt(const std::string& text, int64_t low, int64_t high, int64_t& out) {
    if (text.empty()) {
        return false;
    }
    // strtoll sets errno on overflow but does not clear it on success, so an older error would
    // refuse a good number. "12x" stops end at the x and fails.
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || value < low || value > high) {
        return false;
    }
    out = value;
    return true;
}

bool ParseSpeed(const std::string& text, double& out) {
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    // errno is not needed here: a value too large comes back as infinity and one too small as
    // about zero, both outside the range. "1e3" is taken as 1000, the upper bound itself.
    const double value = std::strtod(text.c_str(), &end);
    // Also refuses NaN, which fails every comparison.
    if (*end != '\0' || !(value >= kSlowestSpeed && value <= kFastestSpeed)) {
        return false;
    }
    out = value;
    return true;
}

// 0.1 as "0.1", 1000 as "1000".
std::string SpeedText(double speed) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", speed);
    return text;
}

}  // namespace

bool ParseLocalTime(const std::string& text, int64_t& out) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    char end = 0;
    // The closing %c catches text after the minute: "2024-05-01 12:30" reads 5 items, with an x
    // behind it 6, which is refused. A date alone reads 3 and leaves hour and minute at 0, which
    // is midnight.
    const int read = std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d%c", &year, &month, &day, &hour,
                                 &minute, &end);
    // The length keeps out "2024-5-1" and "2024-05-01 noon", which also read 3 items.
    const bool dateOnly = read == 3 && text.size() == 10;
    if (!dateOnly && read != 5) {
        return false;
    }
    int64_t time = 0;
    if (!mjtime::LocalSeconds(year, month, day, hour, minute, time)) {
        return false;
    }
    if (time <= 0 || time > int64_t{UINT32_MAX}) {
        return false;
    }
    out = time;
    return true;
}

ParsedOptions ParseGameOptions(const std::vector<std::string>& args) {
    ParsedOptions parsed;
    GameOptions& o = parsed.options;
    // CLI11 splits the words and finds options without their value; the values are read and
    // checked below, in the order of kValueOptions, with this program's own messages. Its own
    // help is replaced by GameOptionsHelp, and words it does not know are left over for the
    // message.
    CLI::App app;
    app.set_help_flag();
    app.allow_extras();
    app.add_flag("-h,--help", o.help);
    app.add_flag("--version", o.version);
    app.add_flag("--headless", o.headless);
    app.add_flag("--frame-clock", o.frameClock);
    constexpr const char* kValueOptions[] = {"--table",    "--base", "--min",   "--max",
                                             "--rounds",   "--seed", "--speed", "--script",
                                             "--data-dir", "--now",  "--assets"};
    std::map<std::string, const CLI::Option*> values;
    for (const char* name : kValueOptions) {
        // A repeated option keeps its last value.
        values[name] = app.add_option(name)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    }
    // This overload of parse expects the words last first, as it takes them from the back.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::ArgumentMismatch& error) {
        // An option without its value: CLI11 names the option before the colon.
        const std::string what = error.what();
        // This handler has to come before the one for ParseError, its base class, or the message
        // would be CLI11's own. For --seed as the last word the result is "--seed needs a value".
        parsed.error = what.substr(0, what.find(':')) + " needs a value";
        return parsed;
    } catch (const CLI::ParseError& error) {
        parsed.error = error.what();
        return parsed;
    }
    if (!app.remaining().empty()) {
        parsed.error = "unknown option: " + app.remaining().front();
        return parsed;
    }
    // The option's text (the last one given).
    auto value = [&](const std::string& name) { return values.at(name)->results().back(); };
    auto given = [&](const std::string& name) { return values.at(name)->count() > 0; };
    // Reads and range-checks one whole-number option; false means parsed.error is set and the
    // caller returns at once. The bounds passed in must fit int32_t, as those below do, for the
    // cast to keep the value.
    auto number = [&](const std::string& name, int64_t low, int64_t high, int32_t& out) {
        const std::string text = value(name);
        int64_t n = 0;
        if (!ParseInt(text, low, high, n)) {
            parsed.error = name + ": not a number from " + std::to_string(low) + " to " +
                           std::to_string(high) + ": " + text;
            return false;
        }
        out = static_cast<int32_t>(n);
        return true;
    };
    std::string text;
    if (given("--table")) {
        if (!number("--table", 1, 2, o.mode)) {
            return parsed;
        }
        o.tableGiven = true;
    }
    // Presence is kept apart from the values because the defaults cannot show it: --rounds 1
    // equals the default and still has to be refused in a window.
    const bool baseGiven = given("--base"), minGiven = given("--min"), maxGiven = given("--max");
    const bool roundsGiven = given("--rounds");
    // A range is checked only for an option that was given, and the first bad one stops the chain
    // with its message. --base 70000 gives "--base: not a number from 1 to 65535: 70000".
    if ((baseGiven && !number("--base", 1, UINT16_MAX, o.baseStake)) ||
        (minGiven && !number("--min", 0, INT32_MAX, o.minCoins)) ||
        (maxGiven && !number("--max", 0, INT32_MAX, o.maxCoins)) ||
        (roundsGiven && !number("--rounds", 0, INT32_MAX, o.rounds))) {
        return parsed;
    }
    if (given("--seed")) {
        text = value("--seed");
        char* end = nullptr;
        errno = 0;
        const unsigned long long seed = std::strtoull(text.c_str(), &end, 10);
        // strtoull wraps a negative number instead of refusing it: "-1" would become
        // 18446744073709551615. Hence the look at the first character; errno reports anything
        // above that same number.
        if (text.empty() || text[0] == '-' || *end != '\0' || errno != 0) {
            parsed.error = "--seed: not a whole number: " + text;
            return parsed;
        }
        o.seed = seed;
    }
    if (given("--speed")) {
        text = value("--speed");
        if (!ParseSpeed(text, o.speed)) {
            parsed.error = "--speed: not a factor from " + SpeedText(kSlowestSpeed) + " to " +
                           SpeedText(kFastestSpeed) + ": " + text;
            return parsed;
        }
    }
    for (auto [name, out] :
         {std::pair{"--script", &o.scriptFile}, std::pair{"--data-dir", &o.dataDir},
          std::pair{"--assets", &o.assetsDir}}) {
        if (given(name)) {
            *out = value(name);
        }
    }
    if (given("--now")) {
        text = value("--now");
        int64_t now = 0;
        if (!ParseLocalTime(text, now)) {
            parsed.error =
                "--now: not a local time \"YYYY-MM-DD HH:MM\" from 1970 to 2106: " + text;
            return parsed;
        }
        o.now = now;
    }
    // The three make one field, so a part of it is an error rather than being filled up from the
    // mode's first field. Equal bounds pass. Without --table the mode stays 1.
    if (baseGiven || minGiven || maxGiven) {
        if (!(baseGiven && minGiven && maxGiven)) {
            parsed.error = "--base, --min and --max go together";
            return parsed;
        }
        if (o.minCoins > o.maxCoins) {
            parsed.error = "--min is above --max";
            return parsed;
        }
        o.fieldGiven = true;
    }
    // These checks need all options read, and the first that applies gives the message. --headless
    // with a complete field passes the first one, since opensTable counts a field as well as
    // --table.
    if (o.headless && o.scriptFile.empty() && !o.opensTable()) {
        // The start-up screen waits for a player who is not there.
        parsed.error = "--headless without --script needs --table";
    } else if (o.frameClock && o.headless) {
        parsed.error = "--frame-clock is for a window: a headless run always keeps that clock";
    } else if (roundsGiven && !(o.headless && o.scriptFile.empty())) {
        // A window's player or a script decides when to play on.
        parsed.error = "--rounds needs --headless and --table, without --script";
    }
    return parsed;
}

// A given field goes with options.mode, which is 1 unless --table set it. Its stake fits uint16_t
// because parsing caps --base at 65535.
TableField ResolveTableField(const GameOptions& options) {
    if (options.fieldGiven) {
        return {options.mode, static_cast<uint16_t>(options.baseStake), options.minCoins,
                options.maxCoins};
    }
    Scene_Main::FieldAttr first;
    if (options.mode == 2) {
        Scene_BloodFlowLikeRiver::getFieldAttr(0, first);
    } else {
        Scene_BloodFightToEnd::getFieldAttr(0, first);
    }
    return {first.mode, static_cast<uint16_t>(first.baseStake), first.minCoins, first.maxCoins};
}

std::string GameVersionText(const std::string& program, const std::string& assets) {
    return program + " " MAHJONG_VERSION "\nassets: " + (assets.empty() ? "none found" : assets) +
           "\n";
}

// The text is written by hand, not drawn from the parser: a new option, another speed range or
// another default for rounds has to be entered here too.
std::string GameOptionsHelp(const std::string& program) {
    return "Usage: " + program +
           " [options]\n"
           "Sichuan mahjong: you against three computer players.\n"
           "\n"
           "Without --table the game starts at its start-up screen and lobby.\n"
           "\n"
           "  --table 1|2          open a table at once (a debug entry): blood battle to the end\n"
           "                       (1) or blood flowing into a river (2); leaving it ends the "
           "game\n"
           "  --base B --min M --max X\n"
           "                       that table's field: base stake and the coin range (default:\n"
           "                       the first field of the mode)\n"
           "  --headless           no window: draw offscreen on a virtual clock\n"
           "  --script FILE        play an automation script (wait, tap, drag, key back,\n"
           "                       screenshot, dump, quit)\n"
           "  --seed N             fix every random draw of the run\n"
           "  --speed X            run the game's clock X times as fast (0.1 to 1000)\n"
           "  --data-dir DIR       keep the player record and the log in DIR\n"
           "  --assets DIR         read the game's pictures and sounds from DIR\n"
           "  --version            the game's version and the assets folder it reads\n"
           "  --help               this text\n"
           "\n"
           "Debug options:\n"
           "  --frame-clock        in a window: each frame moves the game's clock by one frame's\n"
           "                       time however long it took (the headless clock), so a script\n"
           "                       plays the same on a slow or busy machine\n"
           "  --rounds N           with --headless and --table, without --script: play N rounds\n"
           "                       (default 1), pressing 再来一局 after each; 0 plays on for as\n"
           "                       long as the player can pay for the field\n"
           "  --now \"YYYY-MM-DD HH:MM\"\n"
           "                       start the player record's clock at this local time (sign-in\n"
           "                       days, the daily reset); it then runs with the game's clock\n"
           "  script command: clock forward N[d|h|m|s]\n"
           "                       move that clock forward by N days, hours, minutes or seconds\n";
}
