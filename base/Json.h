// JSON for the whole house, through nlohmann's library: numbers print in their shortest exact
// form whatever the C locale, and text that is not valid UTF-8 is written with U+FFFD in place
// of each bad sequence, so the output always parses.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "base/JsonFwd.h"

namespace mjjson {

// A real number as JSON: a whole number as an integer, printed without a decimal point ("3",
// not "3.0"); infinities and NaN as null, as JSON has neither.
Json Number(float value);

// Members and elements on lines of their own, two spaces deeper per level; empty containers
// as {} and [].
std::string DumpIndented(const Json& value);
// On one line, without spaces.
std::string DumpCompact(const Json& value);

// Reads a whole document. False, with the reason in `error`, for text that is not JSON (also
// invalid UTF-8 in a string), has anything after the value, or nests arrays and objects more
// than `maxDepth` deep.
bool Parse(std::string_view text, int maxDepth, Json* value, std::string* error);

}  // namespace mjjson
