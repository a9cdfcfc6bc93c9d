// The desktop's stand-in for the remote switches the phone's host fetches: a local file of
// integers (see host/README.md), handed to the game as the host's list.
#pragma once

#include <optional>
#include <string>
#include <vector>

inline constexpr const char* kRemoteSwitchFileName = "remote-switches.txt";

// The integers of the file in order. Nothing when the file is missing, and nothing (with a
// log line) when it holds anything but integers, separators and comments, or no integer.
std::optional<std::vector<int>> ReadRemoteSwitchFile(const std::string& path);
