// The preferences file: defaults, a round trip through the file, bad values and unknown keys.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/platform/FileUtils.h"
#include "profile/Preferences.h"
#include "tests/support/TempDir.h"
#include "tests/support/TraceCapture.h"

namespace {

class PreferencesTest : public ::testing::Test {
  protected:
    PreferencesTest() {
        engine::FileUtils::getInstance().setWritablePath(dir.path());
        Preferences::reload();
    }
    ~PreferencesTest() override {
        engine::FileUtils::getInstance().setWritablePath("");
        Preferences::reload();
    }
    std::string fileText() const {
        std::ifstream in(dir.path() + Preferences::kFileName);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    testutil::TempDir dir;
};

TEST_F(PreferencesTest, WithoutAFileEveryAidIsOffAndASavedChoiceIsReadBack) {
    EXPECT_FALSE(Preferences::current().discardHint);
    Preferences::current().discardHint = true;
    ASSERT_TRUE(Preferences::save());
    EXPECT_EQ(fileText(), "discard_hint=on\n");
    Preferences::reload();
    EXPECT_TRUE(Preferences::current().discardHint);
}

TEST_F(PreferencesTest, BadValuesKeepTheDefaultWithALogLineAndUnknownKeysSurviveASave) {
    struct Case {
        const char* text;
        bool hint;
        bool logged;
    };
    for (const Case& c :
         {Case{"discard_hint = on \r\n", true, false}, Case{"discard_hint=yes\n", false, true},
          Case{"discard_hint=\n", false, true}, Case{"# a comment\nno equals sign\n", false, false},
          Case{"discard_hint=\xff\xfe\n", false, true}}) {
        testutil::TraceCapture trace("");
        const Preferences read = Preferences::parse(c.text, "test");
        EXPECT_EQ(read.discardHint, c.hint) << c.text;
        EXPECT_EQ(trace.countContaining("偏好文件"), c.logged ? 1 : 0) << c.text;
    }
    dir.write(Preferences::kFileName, "strength_of_tomorrow=7\ndiscard_hint=on\n");
    Preferences::reload();
    EXPECT_TRUE(Preferences::current().discardHint);
    Preferences::current().discardHint = false;
    ASSERT_TRUE(Preferences::save());
    EXPECT_EQ(fileText(), "discard_hint=off\nstrength_of_tomorrow=7\n");
}

}  // namespace
