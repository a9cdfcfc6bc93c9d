/*
 * Tests the Value type: conversions between scalar kinds, the answer when a container is asked of
 * the wrong kind, and ownership on copy and move. Conversions do not fail; they fall back to zero,
 * false or empty text, or stop at the limits of int.
 */
#include "engine/platform/Value.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// One value with the result expected from each of its four scalar conversions.
struct ConversionCase {
    const char* label;
    Value value;
    bool asBool;
    int asInt;
    double asDouble;
    const char* asString;
};

TEST(ValueTest, ConvertsBetweenScalarKinds) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // 5000000000 is above the int maximum of 2147483647 and stops there, while the double and the
    // text keep the full number. Text converts by its leading number, so 7px gives 7. The word
    // true is true as a bool but 0 as a number, so the bool does not simply follow the number.
    const ConversionCase cases[] = {
        {"none", Value(), false, 0, 0.0, ""},
        {"true", Value(true), true, 1, 1.0, "true"},
        {"false", Value(false), false, 0, 0.0, "false"},
        {"integer", Value(-42), true, -42, -42.0, "-42"},
        {"large integer saturates", Value(int64_t{5'000'000'000}), true, kMax, 5e9, "5000000000"},
        {"real truncates", Value(2.75), true, 2, 2.75, "2.75"},
        {"huge real saturates", Value(-1e300), true, kMin, -1e300, "-1e+300"},
        {"numeric text", Value(" 12 "), true, 12, 12.0, " 12 "},
        {"text with a number in front", Value("7px"), true, 7, 7.0, "7px"},
        {"text past int64", Value("99999999999999999999"), true, kMax, 1e20,
         "99999999999999999999"},
        {"word text", Value("abc"), false, 0, 0.0, "abc"},
        {"text true", Value("true"), true, 0, 0.0, "true"},
        {"list", Value(ValueVector{Value(1)}), false, 0, 0.0, ""},
    };
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.value.asBool(), c.asBool);
        EXPECT_EQ(c.value.asInt(), c.asInt);
        EXPECT_DOUBLE_EQ(c.value.asDouble(), c.asDouble);
        EXPECT_EQ(c.value.asString(), c.asString);
    }
}

TEST(ValueTest, WrongKindGivesEmptyContainers) {
    // Asking for the wrong container gives an empty one, so callers can look inside without
    // checking the kind first.
    EXPECT_TRUE(Value(3).asValueVector().empty());
    EXPECT_TRUE(Value("x").asValueMap().empty());
    EXPECT_TRUE(Value().asValueMap().empty());
}

TEST(ValueTest, CopiesAreDeepAndMovedFromValuesStaySafe) {
    Value original(ValueMap{{"list", Value(ValueVector{Value("a"), Value(2)})}});
    Value copy = original;
    // Overwriting the original would show up in the copy if the two shared their nested
    // containers.
    original = Value(1);
    ASSERT_EQ(copy.getType(), Value::Type::Map);
    const ValueVector& list = copy.asValueMap().at("list").asValueVector();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].asString(), "a");
    EXPECT_EQ(list[1].asInt(), 2);

    Value moved = std::move(copy);
    EXPECT_EQ(moved.asValueMap().size(), 1u);
    // A moved-from container must still answer without touching freed memory.
    EXPECT_TRUE(copy.asValueMap().empty());  // NOLINT(bugprone-use-after-move)
    // Copying a moved-from value must work too, not just reading it.
    Value again = copy;                      // NOLINT(bugprone-use-after-move)
    EXPECT_TRUE(again.asValueMap().empty());
}

}  // namespace
