// The desktop's stand-in for the analytics SDK's device identifier: a random identifier made
// once per installation and kept in a file of the writable directory.
#pragma once

#include <string>

inline constexpr const char* kInstallationIdFileName = "installation-id.txt";

// The identifier stored at path; when there is none (or the file holds something else), a new
// one of 32 hex digits, stored there for the next run.
std::string LoadOrCreateInstallationId(const std::string& path);
