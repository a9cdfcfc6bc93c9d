// What every harness shares: quiet logs, a scratch folder of its own for the files it hands
// to a loader, and the fuzz input written to one of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzzsupport {

// Silences the diagnostic trace and the engine's log once; harnesses call it first.
void quiet();

// A folder below /dev/shm (or /tmp) made once per process, with a trailing '/'; it becomes the
// writable directory and the only search path, so loaders find what the harness writes there.
const std::string& scratch();

// Writes the input as scratch() + name and gives the full path.
std::string writeInput(const std::string& name, const uint8_t* data, size_t size);

// The input cut at NUL bytes: a list of words (command-line arguments, two texts…).
std::vector<std::string> splitAtNul(const uint8_t* data, size_t size);

}  // namespace fuzzsupport
