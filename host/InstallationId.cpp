/*
 * Reuses the identifier in the file if it has the right form, and otherwise draws a random one and
 * tries to store it. A failed write does not stop the caller from getting an identifier.
 */
#include "host/InstallationId.h"

#include <cstdio>
#include <random>

#include "base/WriteLog.h"
#include "engine/platform/AtomicFile.h"
#include "host/SmallFile.h"

namespace {

constexpr size_t kIdLength = 32;

// Uppercase digits do not pass, so a file holding them is replaced with a new identifier.
bool IsInstallationId(const std::string& text) {
    return text.size() == kIdLength &&
           text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::string NewInstallationId() {
    std::random_device device;
    std::string id;
    while (id.size() < kIdLength) {
        // Eight hex digits and the terminating null; zero padding keeps each piece at eight, so
        // four rounds give exactly 32.
        char digits[9];
        std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(device()));
        id += digits;
    }
    return id;
}

}  // namespace

std::string LoadOrCreateInstallationId(const std::string& path) {
    std::string stored = ReadSmallFile(path).value_or("");
    // The file is written with a line end, which would otherwise fail the length check.
    while (!stored.empty() && (stored.back() == '\n' || stored.back() == '\r')) {
        stored.pop_back();
    }
    if (IsInstallationId(stored)) {
        return stored;
    }
    const std::string id = NewInstallationId();
    if (!engine::writeFileAtomically(path, id + "\n")) {
        // The identifier still serves this run; the next run makes another.
        WriteLog("installation id: cannot write %s", path.c_str());
    }
    return id;
}
