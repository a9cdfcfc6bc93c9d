// A strict reader for the JSON the tool writes itself (round logs, reports): objects, arrays,
// numbers, strings, true/false/null. Malformed or over-deep input is an error, never a crash.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace mjcli {

struct JsonValue {
    enum class Kind { Null, Bool, Integer, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    int64_t integer = 0;  // Kind::Integer
    double number = 0;    // Kind::Integer and Kind::Number
    std::string text;
    std::vector<JsonValue> items;
    std::map<std::string, JsonValue, std::less<>> members;

    // The member, or nullptr when this is not an object or lacks it.
    const JsonValue* Find(std::string_view key) const;
};

bool ParseJson(std::string_view text, JsonValue* value, std::string* error);

}  // namespace mjcli
