// The desktop host's settings file: "key=value" lines (see host/README.md). It holds the
// player's privacy consent, which the host writes, and options the player may set by hand.
#pragma once

#include <map>
#include <string>

class HostSettings {
  public:
    static constexpr const char* kFileName = "host-settings.txt";
    static constexpr const char* kPrivacyAccepted = "privacy_accepted";
    static constexpr const char* kAutoLogin = "auto_login";

    // Reads the file; a missing or garbled file gives the defaults (everything off).
    explicit HostSettings(std::string path);

    bool flag(const std::string& key) const;
    // Sets a flag and rewrites the file at once (false when it cannot be written; the value
    // still holds for this run). Keys the host does not know are kept as they were.
    bool setFlag(const std::string& key, bool value);

  private:
    std::string m_path;
    std::map<std::string, std::string> m_values;
};
