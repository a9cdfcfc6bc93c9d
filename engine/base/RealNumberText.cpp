/*
 * Converts real numbers to their shortest exact text and parses them back. Where the library has
 * the floating-point to_chars and from_chars they do the work; otherwise, snprintf and strtod are
 * wrapped to give matching results.
 */
#include "engine/base/RealNumberText.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

#if !defined(__cpp_lib_to_chars)
template <class Real>
std::string shortestFromC(Real value) {
    char text[32];
    // Tries ever more digits until the text reads back as the same Real; 17 are enough for any
    // double. For 0.1f one digit already does. NaN equals nothing, so its loop simply runs to the
    // end.
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (static_cast<Real>(std::strtod(text, nullptr)) == value) {
            break;
        }
    }
    return text;
}
#endif

template <class Real>
std::string shortest(Real value) {
#if defined(__cpp_lib_to_chars)
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    // to_chars writes no terminator, so the string is cut at the returned end.
    return std::string(text, result.ptr);
#else
    return shortestFromC(value);
#endif
}

}  // namespace

std::string shortestRealText(double value) {
    return shortest(value);
}

std::string shortestRealText(float value) {
    return shortest(value);
}

size_t parseRealPrefix(std::string_view text, double& value) {
#if defined(__cpp_lib_to_chars)
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() ? static_cast<size_t>(end - text.data()) : 0;
#else
    // strtod also takes what from_chars refuses: blanks and "+" in front, hexadecimal.
    const size_t sign = !text.empty() && text.front() == '-' ? 1 : 0;
    const std::string_view body = text.substr(sign);
    if (body.empty() ||
        !(std::isdigit(static_cast<unsigned char>(body.front())) || body.front() == '.' ||
          body.front() == 'i' || body.front() == 'I' || body.front() == 'n' ||
          body.front() == 'N') ||
        (body.size() > 1 && body[0] == '0' && (body[1] == 'x' || body[1] == 'X'))) {
        return 0;
    }
    // strtod needs a terminated string, which a string_view does not promise.
    const std::string copy(text);
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would
    // look like a failure.
    errno = 0;
    const double parsed = std::strtod(copy.c_str(), &end);
    if (end == copy.c_str() || errno == ERANGE) {
        return 0;
    }
    value = parsed;
    return static_cast<size_t>(end - copy.c_str());
#endif
}

}  // namespace engine
