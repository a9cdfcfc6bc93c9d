/*
 * Keeps the settings as a map of strings, filled once from the file by the constructor. Reads go
 * to the map alone, while setFlag changes the map first and then writes all of it back.
 */
#include "host/HostSettings.h"

#include <sstream>
#include <utility>

#include "engine/platform/AtomicFile.h"
#include "host/SmallFile.h"

namespace {

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return "";
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

HostSettings::HostSettings(std::string path) : m_path(std::move(path)) {
    std::istringstream lines(ReadSmallFile(m_path).value_or(""));
    std::string line;
    while (std::getline(lines, line)) {
        const size_t equals = line.find('=');
        const std::string key = Trimmed(line.substr(0, equals));
        // Testing for a missing '=' here also keeps equals + 1 below from wrapping round to 0.
        if (equals == std::string::npos || key.empty() || key[0] == '#') {
            continue;
        }
        // Only the first '=' splits, so "a = b=c" stores "b=c" under "a"; a repeated key takes its
        // last value.
        m_values[key] = Trimmed(line.substr(equals + 1));
    }
}

bool HostSettings::flag(const std::string& key) const {
    const auto found = m_values.find(key);
    return found != m_values.end() && (found->second == "1" || found->second == "true");
}

bool HostSettings::setFlag(const std::string& key, bool value) {
    m_values[key] = value ? "1" : "0";
    std::string text;
    // The map is ordered, so the lines come out sorted by key.
    for (const auto& [name, setting] : m_values) {
        text += name + "=" + setting + "\n";
    }
    return engine::writeFileAtomically(m_path, text);
}
