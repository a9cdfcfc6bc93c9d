/*
 * Checks the exact text that the JSON writer produces, down to its two-space indents and line
 * breaks. Values are written in call order, with the writer adding commas and nesting. Numbers and
 * strings are then tried with input that plain formatting would get wrong.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

#include "engine/base/JsonWriter.h"

namespace {

TEST(JsonWriter, NestsAndSeparates) {
    engine::JsonWriter w;
    w.beginObject();
    w.field("name", "a");
    w.key("list");
    w.beginArray();
    w.value(1);
    w.value(2.5);
    w.value(true);
    w.endArray();
    w.key("empty");
    // An object closed without fields stays on one line as {}.
    w.beginObject();
    w.endObject();
    w.endObject();
    EXPECT_EQ(w.str(),
              "{\n  \"name\": \"a\",\n  \"list\": [\n    1,\n    2.5,\n    true\n  ],\n"
              "  \"empty\": {}\n}");
}

TEST(JsonWriter, NumbersAreShortestExactAndLocaleFree) {
    // Where the locale is missing, setlocale() changes nothing and the test still passes.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // a decimal comma, where installed
    engine::JsonWriter w;
    w.beginArray();
    // A float must be printed as a float; widened to double it would read 0.10000000149011612.
    w.value(0.1f);
    w.value(781.344f);
    w.value(1e-7);
    w.value(2.5);
    w.value(-3);
    // JSON has no NaN, so null takes its place.
    w.value(std::nan(""));
    w.endArray();
    // The locale belongs to the whole process, so it is reset before the check.
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(w.str(), "[\n  0.1,\n  781.344,\n  1e-07,\n  2.5,\n  -3,\n  null\n]");
}

TEST(JsonWriter, EscapesAndRepairsStrings) {
    struct Case {
        std::string input;
        std::string expected;
    };
    const Case cases[] = {
        {"plain", "\"plain\""},
        {"say \"hi\"\\", "\"say \\\"hi\\\"\\\\\""},
        {"line\nnext\t\x01", "\"line\\nnext\\t\\u0001\""},
        {"\xE9\xBA\xBB\xE5\xB0\x86", "\"\xE9\xBA\xBB\xE5\xB0\x86\""},  // valid CJK passes through
        {"bad\xFFhere", "\"bad\xEF\xBF\xBDhere\""},
        {"cut\xE9\xBA", "\"cut\xEF\xBF\xBD\xEF\xBF\xBD\""},            // truncated sequence
        {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},                  // overlong slash
        {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},  // surrogate
    };
    for (const Case& c : cases) {
        std::string out;
        // Each byte that is not part of valid UTF-8 becomes one U+FFFD (EF BF BD), so the three
        // surrogate bytes give three.
        engine::appendJsonString(out, c.input);
        EXPECT_EQ(out, c.expected) << c.input;
    }
}

}  // namespace
