/*
 * Keeps one shared set of preferences and converts it to and from key=value text. The first call
 * of current loads it through reload and parse; changes made on the returned reference reach the
 * file when save writes the result of text. The flag table serves both directions, so reading and
 * writing agree on keys and value texts. Lines with unknown keys are carried along and written
 * back after the known ones.
 */
#include "profile/Preferences.h"

#include <charconv>

#include "base/KeyValueLines.h"
#include "base/WriteLog.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/RegularFile.h"

namespace {

// A few lines; anything bigger is not a preferences file.
constexpr size_t kFileLimit = 16 * 1024;

std::string path() {
    return engine::FileUtils::getInstance().getWritablePath() + Preferences::kFileName;
}

struct Loaded {
    Preferences preferences;
    bool done = false;
};

Loaded& loaded() {
    static Loaded instance;
    return instance;
}

// The two-valued preferences, in the order the file lists them, with the texts of their values.
struct FlagKey {
    const char* key;
    // A pointer to member, so one table row tells parse which field to set and text which field to
    // read.
    bool Preferences::*flag;
    const char* on = Preferences::kOn;
    const char* off = Preferences::kOff;
};
// Every row is written on each save. fullscreen is left out because text writes it only when it is
// set, and parse handles it separately.
constexpr FlagKey kFlagKeys[] = {
    {Preferences::kDiscardHintKey, &Preferences::discardHint},
    {Preferences::kAutoPlayAfterTimeOutsKey, &Preferences::autoPlayAfterTimeOuts},
    {Preferences::kAnimationSpeedKey, &Preferences::fastTable, Preferences::kFast,
     Preferences::kNormal},
    {Preferences::kAutoHuKey, &Preferences::autoHu},
    {Preferences::kTapAgainDiscardsKey, &Preferences::tapAgainDiscards},
    {Preferences::kLargeTilesKey, &Preferences::largeTiles},
    {Preferences::kGuideOfferedKey, &Preferences::guideOffered, "yes", "no"},
};

// "x,y,width,height": four decimal int32s, the size positive.
std::optional<engine::WindowPlacement> parseWindowPlacement(std::string_view text) {
    int numbers[4];
    const char* at = text.data();
    const char* end = text.data() + text.size();
    for (int i = 0; i < 4; ++i) {
        // Each number after the first needs a comma before it, and from_chars skips no blanks.
        // "10,-20,800,600" is accepted; "10,20,800" fails here at the end of the text, and "10,
        // 20,800,600" fails at the blank.
        if (i > 0 && (at == end || *at++ != ',')) {
            return std::nullopt;
        }
        const auto [next, error] = std::from_chars(at, end, numbers[i]);
        if (error != std::errc()) {
            return std::nullopt;
        }
        at = next;
    }
    // Text left over, as in "10,20,800,600px", refuses the whole value.
    if (at != end || numbers[2] <= 0 || numbers[3] <= 0) {
        return std::nullopt;
    }
    return engine::WindowPlacement{numbers[0], numbers[1], numbers[2], numbers[3]};
}

// The index of a strength's name, -1 for any other text.
int strengthIndex(std::string_view name) {
    for (int i = 0; i < Preferences::kRobotStrengthCount; ++i) {
        if (name == Preferences::kRobotStrengths[i]) {
            return i;
        }
    }
    return -1;
}

}  // namespace

Preferences Preferences::parse(std::string_view text, std::string_view source) {
    Preferences out;
    // The value came from a file and may hold anything: the line number only.
    auto reportInvalid = [&](int lineNumber) {
        const std::string file(source);
        WriteLog("偏好文件 %s 第%d行的值无效, 用默认值", file.c_str(), lineNumber);
    };
    forEachKeyValueLine(text, [&](int lineNumber, std::string_view key, std::string_view value,
                                  std::string_view line) {
        if (key == kWindowKey) {
            // An invalid value also clears a window read from an earlier line, whereas a bad
            // strength or flag leaves the earlier value in place.
            out.window = parseWindowPlacement(value);
            if (!out.window) {
                reportInvalid(lineNumber);
            }
            return;
        }
        if (key == kRobotStrengthKey) {
            const int index = strengthIndex(value);
            if (index < 0) {
                reportInvalid(lineNumber);
            }
            out.robotStrength = index < 0 ? out.robotStrength : index;
            return;
        }
        static constexpr FlagKey kFullscreen{kFullscreenKey, &Preferences::fullscreen};
        const FlagKey* known = key == kFullscreenKey ? &kFullscreen : nullptr;
        for (const FlagKey& flagKey : kFlagKeys) {
            if (key == flagKey.key) {
                known = &flagKey;
            }
        }
        if (!known) {
            out.m_keptLines.emplace_back(line);
            return;
        }
        if (value == known->on || value == known->off) {
            // The -> binds before .*, so this sets the field of out that the row's pointer names.
            out.*known->flag = value == known->on;
        } else {
            reportInvalid(lineNumber);
        }
    });
    return out;
}

std::string Preferences::text() const {
    std::string out;
    for (const FlagKey& known : kFlagKeys) {
        out.append(known.key)
            .append("=")
            .append(this->*known.flag ? known.on : known.off)
            .append("\n");
    }
    // An index outside the names is written as the first one, so the lookup below stays within the
    // array; the field itself is unchanged.
    const int strength =
        robotStrength >= 0 && robotStrength < kRobotStrengthCount ? robotStrength : 0;
    out.append(kRobotStrengthKey).append("=").append(kRobotStrengths[strength]).append("\n");
    // The desktop window's keys only once the desktop game has set them.
    if (fullscreen) {
        out.append(kFullscreenKey).append("=").append(kOn).append("\n");
    }
    if (window) {
        out.append(kWindowKey).append("=").append(std::to_string(window->x)).append(",");
        out.append(std::to_string(window->y)).append(",").append(std::to_string(window->width));
        out.append(",").append(std::to_string(window->height)).append("\n");
    }
    for (const std::string& line : m_keptLines) {
        out.append(line).append("\n");
    }
    return out;
}

Preferences& Preferences::current() {
    if (!loaded().done) {
        reload();
    }
    return loaded().preferences;
}

bool Preferences::save() {
    const std::string file = path();
    // current loads the file first if nothing has been read yet, so an early save starts from the
    // stored values rather than bare defaults.
    if (engine::writeFileAtomically(file, current().text())) {
        return true;
    }
    WriteLog("偏好文件 %s 保存失败", file.c_str());
    return false;
}

void Preferences::reload() {
    const std::string file = path();
    const auto text = engine::readWholeRegularFile(file, kFileLimit);
    // When nothing could be read, defaults take over and done is still set, so later calls of
    // current do not read the file again. Unsaved changes are lost on a reload.
    loaded().preferences = text ? parse(*text, file) : Preferences();
    loaded().done = true;
}
