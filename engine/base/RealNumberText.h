// Real numbers to text and back, as std::to_chars and std::from_chars do: the fewest digits
// that read back as the same number, and a parse of the longest number at the front. The
// browser's C++ library lacks the floating-point forms of both; there they are made from the
// C library's.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

std::string shortestRealText(double value);
std::string shortestRealText(float value);

// Reads the number at the front of `text` (no leading blanks, no "+", no hexadecimal) into
// `value` and returns how many characters it took; 0 when there is none or it is out of range
// (`value` is then untouched).
size_t parseRealPrefix(std::string_view text, double& value);

}  // namespace engine
