/*
 * Gives the player record a time made of a start, the director's running time since then and the
 * seconds a script has added. One global clock holds these parts, and Connect fills it before
 * handing it to the record. The script command passes its argument through ParseDuration and then
 * adds to the same clock.
 */
#include "app/desktop/DebugClock.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/WriteLog.h"
#include "engine/scene/Director.h"
#include "engine/testing/ScriptPlayer.h"
#include "shell/SaveData.h"

namespace {

struct DebugClock {
    int64_t start = 0;
    double directorTimeAtStart = 0;
    int64_t forward = 0;  // seconds added by the script

    int64_t now() const {
        // Only the director's time since Connect counts; the cast below drops the fraction of a
        // second.
        const double ran = engine::Director::getInstance()->getTotalTime() - directorTimeAtStart;
        return start + static_cast<int64_t>(ran) + forward;
    }
};

DebugClock g_clock;

void Connect(SaveData& record, int64_t start) {
    g_clock.start = start;
    g_clock.directorTimeAtStart = engine::Director::getInstance()->getTotalTime();
    g_clock.forward = 0;
    record.setClock([] { return g_clock.now(); });
}

// "3d", "12h", "90m", "45s" in seconds; false for anything else or more than ten years.
bool ParseDuration(const std::string& text, int64_t& seconds) {
    if (text.size() < 2 || text[0] < '0' || text[0] > '9') {
        return false;
    }
    errno = 0;
    char* end = nullptr;
    const long long count = std::strtoll(text.c_str(), &end, 10);
    // The number must stop exactly one character before the end: "90m" leaves end on the m and
    // gives 5400, while "90" and "90mm" fail.
    if (errno != 0 || end != text.c_str() + text.size() - 1) {
        return false;
    }
    int64_t unit = 0;
    switch (*end) {
        case 'd':
            unit = 86400;
            break;
        case 'h':
            unit = 3600;
            break;
        case 'm':
            unit = 60;
            break;
        case 's':
            unit = 1;
            break;
        default:
            return false;
    }
    constexpr int64_t kTenYears = 3653LL * 86400;
    // Dividing the limit avoids an overflow in the product below; "3653d" is the longest time
    // accepted.
    if (count > kTenYears / unit) {
        return false;
    }
    seconds = count * unit;
    return true;
}

}  // namespace

void InstallDebugClock(SaveData& record, std::optional<int64_t> start) {
    if (start) {
        Connect(record, *start);
        WriteLog("debug clock: starts at %lld", static_cast<long long>(*start));
    }
    SaveData* target = &record;
    engine::ScriptPlayer::registerCommand(
        "clock", [target, connected = start.has_value()](const std::vector<std::string>& args,
                                                         std::string& error) mutable {
            int64_t seconds = 0;
            if (args.size() != 2 || args[0] != "forward" || !ParseDuration(args[1], seconds)) {
                error = "clock needs: forward N followed by d, h, m or s";
                return false;
            }
            // The first move takes over at the record's own present time, so connecting adds no
            // jump. Later moves must not connect again, as that would set forward back to 0.
            if (!connected) {
                Connect(*target, target->now());
                connected = true;
            }
            g_clock.forward += seconds;
            WriteLog("debug clock: forward %lld s", static_cast<long long>(seconds));
            return true;
        });
}
