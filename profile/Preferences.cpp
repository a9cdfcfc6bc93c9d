#include "profile/Preferences.h"

#include "base/WriteLog.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/RegularFile.h"
#include "profile/KeyValueLines.h"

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

}  // namespace

Preferences Preferences::parse(std::string_view text, std::string_view source) {
    Preferences out;
    forEachKeyValueLine(text, [&](int lineNumber, std::string_view key, std::string_view value,
                                  std::string_view line) {
        bool* flag = key == kDiscardHintKey ? &out.discardHint : nullptr;
        if (!flag) {
            out.m_keptLines.emplace_back(line);
            return;
        }
        if (value == kOn || value == kOff) {
            *flag = value == kOn;
        } else {
            // The value came from a file and may hold anything: the line number only.
            const std::string file(source);
            WriteLog("偏好文件 %s 第%d行的值无效, 用默认值", file.c_str(), lineNumber);
        }
    });
    return out;
}

std::string Preferences::text() const {
    std::string out;
    out.append(kDiscardHintKey).append("=").append(discardHint ? kOn : kOff).append("\n");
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
    if (engine::writeFileAtomically(file, current().text())) {
        return true;
    }
    WriteLog("偏好文件 %s 保存失败", file.c_str());
    return false;
}

void Preferences::reload() {
    const std::string file = path();
    const auto text = engine::readWholeRegularFile(file, kFileLimit);
    loaded().preferences = text ? parse(*text, file) : Preferences();
    loaded().done = true;
}
