// The house's JSON document type, for headers that only pass documents along; base/Json.h has
// the whole library and the helpers.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace mjjson {

// Members keep the order they were added in. Whole numbers are exact 64-bit integers; other
// numbers are single precision, all that the node dumps and the tool's reports carry, so that
// they print with the fewest digits that read back as the same number.
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                  std::int64_t, std::uint64_t, float>;

}  // namespace mjjson
