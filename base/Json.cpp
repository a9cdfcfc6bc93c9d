#include "base/Json.h"

#include <cmath>
#include <cstdint>

namespace mjjson {
namespace {

// Whole numbers up to 2^53 print as integers; beyond, a float's digits are its own.
constexpr float kLargestWholeNumber = 9007199254740992.0f;

}  // namespace

Json Number(float value) {
    if (!std::isfinite(value)) {
        return nullptr;
    }
    if (value == std::trunc(value) && std::fabs(value) <= kLargestWholeNumber) {
        return static_cast<int64_t>(value);  // -0 as 0: JSON has no negative zero
    }
    return value;
}

std::string DumpIndented(const Json& value) {
    return value.dump(2, ' ', false, Json::error_handler_t::replace);
}

std::string DumpCompact(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool Parse(std::string_view text, int maxDepth, Json* value, std::string* error) {
    // The callback sees every container as it opens, at the depth of its parent; a deeper one
    // is dropped unbuilt and the whole document refused afterwards.
    bool tooDeep = false;
    const Json::parser_callback_t limitDepth = [&](int depth, Json::parse_event_t event, Json&) {
        const bool opens =
            event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        if (opens && depth >= maxDepth) {
            tooDeep = true;
            return false;
        }
        return !tooDeep;
    };
    try {
        *value = Json::parse(text, limitDepth);
    } catch (const Json::exception& e) {  // malformed text, or a number out of range
        *error = e.what();
        return false;
    }
    if (tooDeep) {
        *value = nullptr;
        *error = "arrays and objects nested more than " + std::to_string(maxDepth) + " deep";
        return false;
    }
    return true;
}

}  // namespace mjjson
