/*
 * Loads the settings into a sorted map once, at construction; flag answers from that map alone,
 * and setFlag changes it and writes all of it back to the file.
 */
#include "host/HostSettings.h"

#include <utility>

#include "base/KeyValueLines.h"
#include "engine/platform/AtomicFile.h"
#include "host/SmallFile.h"

HostSettings::HostSettings(std::string path) : m_path(std::move(path)) {
    forEachKeyValueLine(
        ReadSmallFile(m_path).value_or(""),
        [this](int, std::string_view key, std::string_view value, std::string_view) {
            if (!key.empty()) {
                // A key that occurs twice keeps the value of its later line.
                m_values[std::string(key)] = value;
            }
        });
}

bool HostSettings::flag(const std::string& key) const {
    const auto found = m_values.find(key);
    // Only the exact texts "1" and "true" count as on; "True" or "yes" reads as off, like an
    // absent key.
    return found != m_values.end() && (found->second == "1" || found->second == "true");
}

bool HostSettings::setFlag(const std::string& key, bool value) {
    m_values[key] = value ? "1" : "0";
    std::string text;
    for (const auto& [name, setting] : m_values) {
        text += name + "=" + setting + "\n";
    }
    return engine::writeFileAtomically(m_path, text);
}
