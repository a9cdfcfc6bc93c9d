/*
 * Loads the deployment settings from two files and hands out one shared copy. get reads them at
 * its first call through reload; load starts from defaults and runs apply on the shipped file,
 * then on the one in the writable directory. apply checks each value before storing it, so a
 * refused line leaves whatever an earlier line or file had set.
 */
#include "profile/GameSettings.h"

#include <optional>

#include "base/KeyValueLines.h"
#include "base/WriteLog.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/RegularFile.h"
#include "engine/ui/BrowserLauncher.h"

namespace {

// Counts bytes and accepts ASCII characters only: "+1 (23) 45-6" passes, "12x" does not.
bool isPhoneNumber(std::string_view text) {
    if (text.empty() || text.size() > GameSettings::kPhoneLimit) {
        return false;
    }
    for (char c : text) {
        const bool allowed =
            (c >= '0' && c <= '9') || c == ' ' || c == '+' || c == '-' || c == '(' || c == ')';
        if (!allowed) {
            return false;
        }
    }
    return true;
}

// The line number only: the line itself came from a file and may hold anything.
void logRefused(std::string_view source, int lineNumber, const char* why) {
    const std::string file(source);
    WriteLog("设置文件 %s 第%d行被忽略: %s", file.c_str(), lineNumber, why);
}

// A settings file is a few lines; anything bigger is not one and is ignored.
constexpr size_t kFileLimit = 64 * 1024;

// Only an oversized file is logged here; an empty path or a file that can't be read gives nullopt
// without a message, and load goes on without it.
std::optional<std::string> readFile(const std::string& path) {
    if (path.empty()) {
        return std::nullopt;
    }
    engine::FileRead read = engine::readRegularFile(path, kFileLimit);
    if (read.moreThanLimit) {
        WriteLog("设置文件 %s 太大, 被忽略", path.c_str());
        return std::nullopt;
    }
    if (!read.ok()) {
        return std::nullopt;
    }
    return std::move(read.bytes);
}

struct Loaded {
    GameSettings settings;
    bool done = false;
};

Loaded& current() {
    static Loaded loaded;
    return loaded;
}

void load(GameSettings& settings) {
    // Clears the previous load, so a key deleted from a file does not survive a reload. With
    // service_phone=111 shipped and service_phone=222 in the writable directory, the second apply
    // leaves 222.
    settings = GameSettings();
    const auto& files = engine::FileUtils::getInstance();
    const std::string shipped = files.fullPathForFilename(GameSettings::kFileName);
    if (auto text = readFile(shipped)) {
        settings.apply(*text, shipped);
    }
    const std::string own = files.getWritablePath() + GameSettings::kFileName;
    if (auto text = readFile(own)) {
        settings.apply(*text, own);
    }
}

}  // namespace

void GameSettings::apply(std::string_view text, std::string_view source) {
    forEachKeyValueLine(text, [&](int lineNumber, std::string_view key, std::string_view trimmed,
                                  std::string_view) {
        const std::string value(trimmed);
        // Null here means the key names no page address, and the phone and unknown-key branches
        // decide.
        std::string* address = key == kUserAgreementKey      ? &userAgreementUrl
                               : key == kPrivacyPolicyKey    ? &privacyPolicyUrl
                               : key == kChannelAgreementKey ? &channelAgreementUrl
                               : key == kChannelPrivacyKey   ? &channelPrivacyUrl
                                                             : nullptr;
        if (address) {
            if (value.empty() || engine::ui::isOpenableAddress(value)) {
                *address = value;
            } else {
                logRefused(source, lineNumber, "not an http or https address");
            }
        } else if (key == kServicePhoneKey) {
            if (value.empty() || isPhoneNumber(value)) {
                servicePhone = value;
            } else {
                logRefused(source, lineNumber, "not a phone number");
            }
        } else {
            logRefused(source, lineNumber, "unknown key");
        }
    });
}

const GameSettings& GameSettings::get() {
    if (!current().done) {
        reload();
    }
    // The reference stays valid after a reload, but then shows the new values.
    return current().settings;
}

void GameSettings::reload() {
    load(current().settings);
    current().done = true;
}
