// The preferences file: defaults, a round trip through the file, bad values and unknown keys.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/platform/FileUtils.h"
#include "profile/Preferences.h"
#include "tests/support/TempDir.h"
#include "tests/support/TraceCapture.h"

namespace {

// The comfort settings as a file without them writes them: all at the plain game's; and the
// guided round not yet offered.
const std::string kComfortOff =
    "animation_speed=normal\nauto_hu=off\ntap_again_discards=off\nlarge_tiles=off\n"
    "guide_offered=no\n";

// Gives each test an empty directory as the writable path. The current preferences are one global
// object, so they are reloaded on the way in and on the way out, and no test sees what another one
// saved.
class PreferencesTest : public ::testing::Test {
  protected:
    PreferencesTest() {
        engine::FileUtils::getInstance().setWritablePath(dir.path());
        Preferences::reload();
    }
    ~PreferencesTest() override {
        // The path is put back before the reload, which would otherwise read the test's file once
        // more and carry its values into the next test.
        engine::FileUtils::getInstance().setWritablePath("");
        Preferences::reload();
    }
    // The whole file as text, or an empty string when there is no file, so comparisons cover the
    // order of the lines too.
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
    EXPECT_FALSE(Preferences::current().autoPlayAfterTimeOuts);
    Preferences::current().discardHint = true;
    ASSERT_TRUE(Preferences::save());
    // A save writes every one of these eight keys in a fixed order, the ones still at their
    // defaults included, and not only the key that changed.
    EXPECT_EQ(fileText(), "discard_hint=on\nauto_play_after_timeouts=off\n" + kComfortOff +
                              "robot_strength=easy\n");
    // Drops the values in memory, so the checks below can pass only on what the file holds.
    Preferences::reload();
    EXPECT_TRUE(Preferences::current().discardHint);
    EXPECT_FALSE(Preferences::current().autoPlayAfterTimeOuts);

    // Each key on its own: switching one leaves the other as it was.
    Preferences::current().discardHint = false;
    Preferences::current().autoPlayAfterTimeOuts = true;
    ASSERT_TRUE(Preferences::save());
    EXPECT_EQ(fileText(), "discard_hint=off\nauto_play_after_timeouts=on\n" + kComfortOff +
                              "robot_strength=easy\n");
    Preferences::reload();
    EXPECT_FALSE(Preferences::current().discardHint);
    EXPECT_TRUE(Preferences::current().autoPlayAfterTimeOuts);
}

TEST_F(PreferencesTest, TheComfortSettingsRoundTripAndTakeOnlyTheirOwnValues) {
    Preferences::current().fastTable = true;
    Preferences::current().autoHu = true;
    Preferences::current().tapAgainDiscards = true;
    Preferences::current().largeTiles = true;
    ASSERT_TRUE(Preferences::save());
    // The fastTable field is stored under the animation_speed key as fast or normal. Only these
    // four neighbouring lines are searched for, which leaves the rest of the file free.
    EXPECT_NE(fileText().find(
                  "animation_speed=fast\nauto_hu=on\ntap_again_discards=on\nlarge_tiles=on\n"),
              std::string::npos)
        << fileText();
    Preferences::reload();
    EXPECT_TRUE(Preferences::current().fastTable);
    EXPECT_TRUE(Preferences::current().autoHu);
    EXPECT_TRUE(Preferences::current().tapAgainDiscards);
    EXPECT_TRUE(Preferences::current().largeTiles);

    struct Case {
        const char* text;
        bool fast;
        bool logged;
    };
    // The speed's values are its own: on/off are refused, as normal/fast are for the flags.
    for (const Case& c :
         {Case{"animation_speed=fast\n", true, false},
          Case{"animation_speed=normal\n", false, false}, Case{"animation_speed=on\n", false, true},
          Case{"animation_speed=FAST\n", false, true}, Case{"auto_hu=fast\n", false, true}}) {
        // A fresh capture for each case, so the count below covers this one parse.
        testutil::TraceCapture trace("");
        const Preferences read = Preferences::parse(c.text, "test");
        EXPECT_EQ(read.fastTable, c.fast) << c.text;
        EXPECT_FALSE(read.autoHu) << c.text;
        EXPECT_EQ(trace.countContaining("偏好文件"), c.logged ? 1 : 0) << c.text;
    }
}

TEST_F(PreferencesTest, BadValuesKeepTheDefaultWithALogLineAndUnknownKeysSurviveASave) {
    struct Case {
        const char* text;
        bool hint;
        bool logged;
        // Defaulted so that only the case that expects it on has to name it.
        bool autoPlay = false;
    };
    // Blanks round key and value and the carriage return are dropped, so "discard_hint = on \r\n"
    // reads as on. A comment or a line without an equals sign is passed over silently, while an
    // empty value is logged as bad. In the last case ON is refused with one log line and the
    // discard_hint after it is still read: a bad line does not end the parse.
    for (const Case& c :
         {Case{"discard_hint = on \r\n", true, false}, Case{"discard_hint=yes\n", false, true},
          Case{"discard_hint=\n", false, true}, Case{"# a comment\nno equals sign\n", false, false},
          Case{"discard_hint=\xff\xfe\n", false, true},
          Case{"auto_play_after_timeouts=on\n", false, false, true},
          Case{"auto_play_after_timeouts=ON\ndiscard_hint=on\n", true, true, false}}) {
        testutil::TraceCapture trace("");
        const Preferences read = Preferences::parse(c.text, "test");
        EXPECT_EQ(read.discardHint, c.hint) << c.text;
        EXPECT_EQ(read.autoPlayAfterTimeOuts, c.autoPlay) << c.text;
        EXPECT_EQ(trace.countContaining("偏好文件"), c.logged ? 1 : 0) << c.text;
    }
    dir.write(Preferences::kFileName, "strength_of_tomorrow=7\ndiscard_hint=on\n");
    Preferences::reload();
    EXPECT_TRUE(Preferences::current().discardHint);
    Preferences::current().discardHint = false;
    ASSERT_TRUE(Preferences::save());
    // The unknown key came first in the file but is written after the known ones, with its value
    // untouched.
    EXPECT_EQ(fileText(), "discard_hint=off\nauto_play_after_timeouts=off\n" + kComfortOff +
                              "robot_strength=easy\n"
                              "strength_of_tomorrow=7\n");
}

TEST_F(PreferencesTest, TheComputerStrengthRoundTripsAndABadNameKeepsEasy) {
    EXPECT_EQ(Preferences::current().robotStrength, 0);
    // Running from 3 down to 0 makes each value differ from the one before it, the default 0
    // included, so a save that did nothing would show.
    for (int strength : {3, 2, 1, 0}) {
        Preferences::current().robotStrength = strength;
        ASSERT_TRUE(Preferences::save());
        Preferences::reload();
        EXPECT_EQ(Preferences::current().robotStrength, strength);
        // The file holds the name, and the number is its index in kRobotStrengths.
        EXPECT_NE(fileText().find(std::string("robot_strength=") +
                                  Preferences::kRobotStrengths[strength] + "\n"),
                  std::string::npos);
    }
    // An unknown name, a wrong capital, an empty value and a bare index are all refused; the index
    // is not a second spelling.
    for (const char* text : {"robot_strength=expert\n", "robot_strength=Hard\n",
                             "robot_strength=\n", "robot_strength=2\n"}) {
        testutil::TraceCapture trace("");
        EXPECT_EQ(Preferences::parse(text, "test").robotStrength, 0) << text;
        EXPECT_EQ(trace.countContaining("偏好文件"), 1) << text;
    }
    // Blanks are trimmed here as well, and normal stands at index 1.
    EXPECT_EQ(Preferences::parse("robot_strength = normal \n", "test").robotStrength, 1);
}

TEST_F(PreferencesTest, TheDesktopWindowIsKeptOnlyOnceSetAndABadPlaceIsNone) {
    Preferences& current = Preferences::current();
    EXPECT_FALSE(current.fullscreen);
    // No placement is held until one is set, which is different from a placement of zeros.
    EXPECT_FALSE(current.window);
    current.fullscreen = true;
    // A negative first number is valid and has to survive the round trip.
    current.window = engine::WindowPlacement{-20, 40, 1280, 720};
    ASSERT_TRUE(Preferences::save());
    // The last two lines appear only now that they are set; the exact texts in the tests above
    // contain neither.
    EXPECT_EQ(fileText(), "discard_hint=off\nauto_play_after_timeouts=off\n" + kComfortOff +
                              "robot_strength=easy\nfullscreen=on\n"
                              "window=-20,40,1280,720\n");
    Preferences::reload();
    EXPECT_TRUE(Preferences::current().fullscreen);
    EXPECT_EQ(Preferences::current().window, (engine::WindowPlacement{-20, 40, 1280, 720}));

    // Too few numbers, too many, a third number of zero or less, a blank inside the list, a value
    // too big for an int, letters, and a byte that is not text. The last case shows that
    // fullscreen takes on and not 1.
    for (const char* bad : {"window=1,2,3\n", "window=1,2,3,4,5\n", "window=1,2,0,4\n",
                            "window=1, 2,3,4\n", "window=1,2,99999999999,4\n", "window=a,b,c,d\n",
                            "window=1,2,-3,4\n", "window=\xff,2,3,4\n", "fullscreen=1\n"}) {
        testutil::TraceCapture trace("");
        const Preferences read = Preferences::parse(bad, "test");
        EXPECT_FALSE(read.window) << bad;
        EXPECT_FALSE(read.fullscreen) << bad;
        EXPECT_EQ(trace.countContaining("偏好文件"), 1) << bad;
    }
}

}  // namespace
