/*
 * Pins the exact text the JSON writer produces and the input its parser refuses. The dump tests
 * compare whole strings, so any change in spacing, number format or escaping fails them; the parse
 * test works against a nesting limit and expects a message with each refusal in its list. The
 * process locale is the one piece of shared state, changed by a single test and then set to "C".
 */
#include "base/Json.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

namespace {

using mjjson::Json;

TEST(Json, IndentedDumpNestsAndSeparates) {
    Json doc = Json::object();
    doc["name"] = "a";
    doc["list"] = {1, mjjson::Number(2.5f), true};
    doc["empty"] = Json::object();
    EXPECT_EQ(mjjson::DumpIndented(doc),
              "{\n  \"name\": \"a\",\n  \"list\": [\n    1,\n    2.5,\n    true\n  ],\n"
              "  \"empty\": {}\n}");
    EXPECT_EQ(mjjson::DumpCompact(doc), "{\"name\":\"a\",\"list\":[1,2.5,true],\"empty\":{}}");
}

TEST(Json, NumbersAreShortestExactAndLocaleFree) {
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // a decimal comma, where installed
    // Numbers are written as the shortest text that reads back to the same float, so 0.1f gives
    // 0.1 and not 0.10000000149. NaN has no JSON form and becomes null, and negative zero loses
    // its sign.
    const Json list = {mjjson::Number(0.1f),
                       mjjson::Number(781.344f),
                       mjjson::Number(1e-7f),
                       mjjson::Number(2.5f),
                       -3,
                       mjjson::Number(std::nanf("")),
                       mjjson::Number(-0.0f),
                       mjjson::Number(12.0f),
                       mjjson::Number(-1.0f / 3),
                       mjjson::Number(29.140015f)};
    const std::string dumped = mjjson::DumpIndented(list);
    // Set back before the check, so that later tests format under "C" even if it fails.
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(dumped,
              "[\n  0.1,\n  781.344,\n  1e-07,\n  2.5,\n  -3,\n  null,\n  0,\n  12,\n"
              "  -0.33333334,\n  29.140015\n]");
}

TEST(Json, StringsAreEscapedAndInvalidUtf8Replaced) {
    struct Case {
        std::string input;
        std::string expected;
    };
    // U+FFFD is the bytes EF BF BD. A sequence cut short gives one for the whole remainder, while
    // the overlong slash gives one per byte, two in all, and the surrogate three.
    const Case cases[] = {
        {"plain", "\"plain\""},
        {"say \"hi\"\\", "\"say \\\"hi\\\"\\\\\""},
        {"line\nnext\t\x01", "\"line\\nnext\\t\\u0001\""},
        {"\xE9\xBA\xBB\xE5\xB0\x86", "\"\xE9\xBA\xBB\xE5\xB0\x86\""},  // valid CJK passes through
        {"bad\xFFhere", "\"bad\xEF\xBF\xBDhere\""},
        {"cut\xE9\xBA", "\"cut\xEF\xBF\xBD\""},                        // truncated sequence
        {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},                  // overlong slash
        {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},  // surrogate
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mjjson::DumpCompact(c.input), c.expected) << c.input;
    }
}

TEST(Json, ParseRefusesMalformedTrailingAndOverDeepText) {
    Json value;
    std::string error;
    // The object, its array and the inner array use up the limit of 3 exactly; [[[[1]]]] below
    // needs 4 and is refused. 2e58 fits a double but not a float.
    EXPECT_TRUE(mjjson::Parse("{\"a\":[1,[2]]}", 3, &value, &error)) << error;
    EXPECT_EQ(value["a"][1][0], 2);
    for (const std::string text : {"{\"a\":", "[1,2", "\"open", "[1] 2", "\"bad\xFF\"", "",
                                   "[[[[1]]]]", "2e58", "[1e400]"}) {
        error.clear();
        EXPECT_FALSE(mjjson::Parse(text, 3, &value, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    const std::string deep(100000, '[');
    EXPECT_FALSE(mjjson::Parse(deep, 32, &value, &error));
}

}  // namespace
