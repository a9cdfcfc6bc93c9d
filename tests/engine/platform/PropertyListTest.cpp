/*
 * Tests the parser that turns property list XML into a tree of Value objects. Sound text must keep
 * each value's kind and exact content, odd but well-formed structure is tolerated in silence, and
 * broken text gives a null Value with a single log line. The fixture collects the log lines, so
 * the tests can tell a silent result from a reported one.
 */
#include "engine/platform/PropertyList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace {

using engine::Value;

class PropertyListTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::setLogSink([this](const std::string& line) { m_lines.push_back(line); });
    }
    void TearDown() override { engine::setLogSink(nullptr); }

    std::vector<std::string> m_lines;
};

TEST_F(PropertyListTest, ReadsEveryKindNestedAsWritten) {
    const std::string xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
    <key>frames</key>
    <dict>
        <key>a.png</key>
        <dict><key>frame</key><string>{{0,0},{960,720}}</string><key>rotated</key><false/></dict>
    </dict>
    <key>count</key><integer>-17</integer>
    <key>scale</key><real>0.5</real>
    <key>on</key><true/>
    <key>names</key><string>甲,
	乙 &amp; 丙</string>
    <key>blank</key><string> </string>
    <key>list</key><array><integer>1</integer><string>two</string><array/></array>
</dict>
</plist>)";
    const Value root = engine::parsePropertyList(xml, "test.plist");
    ASSERT_EQ(root.getType(), Value::Type::Map);
    const engine::ValueMap& map = root.asValueMap();
    const engine::ValueMap& frame = map.at("frames").asValueMap().at("a.png").asValueMap();
    EXPECT_EQ(frame.at("frame").asString(), "{{0,0},{960,720}}");
    // The kind is checked besides the value, because Value converts between kinds: a number read
    // as text would still pass asInt.
    EXPECT_EQ(frame.at("rotated").getType(), Value::Type::Boolean);
    EXPECT_FALSE(frame.at("rotated").asBool());
    EXPECT_EQ(map.at("count").getType(), Value::Type::Integer);
    EXPECT_EQ(map.at("count").asInt(), -17);
    EXPECT_EQ(map.at("scale").getType(), Value::Type::Real);
    EXPECT_DOUBLE_EQ(map.at("scale").asDouble(), 0.5);
    EXPECT_TRUE(map.at("on").asBool());
    // The line break and tab inside the string are kept, and the entity becomes a plain ampersand.
    EXPECT_EQ(map.at("names").asString(), "甲,\n\t乙 & 丙");
    // Text made only of white space is content here and must not be dropped like the indentation
    // between tags.
    EXPECT_EQ(map.at("blank").asString(), " ");
    const engine::ValueVector& list = map.at("list").asValueVector();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].asInt(), 1);
    EXPECT_EQ(list[1].asString(), "two");
    // An empty array is still a list, not a null value.
    EXPECT_EQ(list[2].getType(), Value::Type::Vector);
    EXPECT_TRUE(m_lines.empty());
}

TEST_F(PropertyListTest, ToleratesOddStructureInsideAWellFormedList) {
    // A value without a key is dropped, a key without a value is dropped, a repeated key
    // keeps its last value, a bare root without <plist> is read.
    const Value root = engine::parsePropertyList(
        "<dict><string>orphan</string><key>a</key><integer>1</integer><key>a</key>"
        "<integer>x2</integer><key>dangling</key></dict>",
        "odd.plist");
    const engine::ValueMap& map = root.asValueMap();
    ASSERT_EQ(map.size(), 1u);
    // The key a is first 1 and then the unusable number x2, which reads as 0. Getting 0 shows that
    // the later entry replaced the earlier one.
    EXPECT_EQ(map.at("a").asInt(), 0);
    EXPECT_TRUE(m_lines.empty());
}

TEST_F(PropertyListTest, BrokenTextGivesNullAndOneLogLine) {
    // These 5000 levels are properly closed, so the text is valid XML. It has to be refused for
    // its depth, before nested parsing can use up the stack.
    std::string deep;
    for (int i = 0; i < 5000; ++i) {
        deep += "<array>";
    }
    for (int i = 0; i < 5000; ++i) {
        deep += "</array>";
    }
    // The cases range from no markup at all to a plist without a value inside. The garbage text
    // has an explicit length of 6 because it contains a zero byte.
    const struct {
        const char* label;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"not xml", "just words"},
        {"truncated", "<plist><dict><key>a</key><string>b"},
        {"mismatched tags", "<plist><dict></array></plist>"},
        {"empty plist", "<plist version=\"1.0\"></plist>"},
        {"garbage bytes", std::string("\xff\xfe\x00<\x80\x81", 6)},
        {"nested without bound", deep},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        m_lines.clear();
        EXPECT_TRUE(engine::parsePropertyList(c.text, "broken.plist").isNull());
        ASSERT_EQ(m_lines.size(), 1u);
        // The second argument of the parser is the name that the log line must show, as the text
        // itself does not say where it came from.
        EXPECT_NE(m_lines[0].find("broken.plist"), std::string::npos) << m_lines[0];
    }
}

}  // namespace
