// The deployment settings: the shipped file, the player's override and what is refused.
#include <gtest/gtest.h>

#include "engine/platform/FileUtils.h"
#include "profile/GameSettings.h"
#include "tests/support/TempDir.h"
#include "tests/support/TraceCapture.h"

namespace {

// Feeds settings text to GameSettings and checks which values it takes over and which it leaves
// alone. The first test calls apply() on fresh objects, one line at a time; the second goes
// through reload() and get(), where the shipped file is read first and the player's file is laid
// over it.
TEST(GameSettingsTest, LinesSetKnownKeysAndRefuseTheRest) {
    testutil::TempDir dir;
    testutil::TraceCapture trace(dir.path());
    const GameSettings defaults;
    struct Case {
        const char* line;
        // A pointer to the member that the line aims at, so one loop can check every field.
        std::string GameSettings::*field;
        std::string expected;  // "" keeps the default
    };
    // Blanks around key and value and a closing carriage return are cut off. A scheme in capitals
    // is accepted and kept as written.
    const Case cases[] = {
        {"user_agreement_url = https://a.example/u ", &GameSettings::userAgreementUrl,
         "https://a.example/u"},
        {"privacy_policy_url=HTTP://a.example/p", &GameSettings::privacyPolicyUrl,
         "HTTP://a.example/p"},
        {"channel_user_agreement_url=http://c.example/u", &GameSettings::channelAgreementUrl,
         "http://c.example/u"},
        {"channel_privacy_url=https://c.example/p\r", &GameSettings::channelPrivacyUrl,
         "https://c.example/p"},
        {"service_phone=+86 (10) 8888-0000", &GameSettings::servicePhone, "+86 (10) 8888-0000"},
        // Refused: not a web address, a blank in it, a command in the number, too long.
        {"user_agreement_url=file:///etc/passwd", &GameSettings::userAgreementUrl, ""},
        {"privacy_policy_url=javascript:alert(1)", &GameSettings::privacyPolicyUrl, ""},
        {"channel_privacy_url=https://c.example/a b", &GameSettings::channelPrivacyUrl, ""},
        {"service_phone=400; rm -rf /", &GameSettings::servicePhone, ""},
        {"service_phone=123456789012345678901234567890123", &GameSettings::servicePhone, ""},
        {"service_phone=", &GameSettings::servicePhone, ""},
        {"# service_phone=1", &GameSettings::servicePhone, ""},
        {"service_phone 1", &GameSettings::servicePhone, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // A new object for each line, so a value accepted earlier cannot hide a refusal.
        GameSettings settings;
        settings.apply(c.line, "test");
        EXPECT_EQ(settings.*c.field, c.expected.empty() ? defaults.*c.field : c.expected);
    }
    GameSettings garbled;
    const char garbledText[] = "\xff\xfe=\x01\nnot_a_key=1\n\0\nservice_phone=\xe4\xb8\n";
    // The length is given because the text has a zero byte in the middle, where a string built
    // from the pointer alone would end. The 1 leaves out the closing zero of the literal.
    garbled.apply(std::string(garbledText, sizeof garbledText - 1), "garbled");
    EXPECT_EQ(garbled.servicePhone, defaults.servicePhone);
    EXPECT_EQ(garbled.userAgreementUrl, defaults.userAgreementUrl);
}

TEST(GameSettingsTest, ThePlayersFileOverridesTheShippedOne) {
    testutil::TempDir assets;
    testutil::TempDir data;
    testutil::TraceCapture trace(assets.path());
    engine::FileUtils::getInstance().setWritablePath(data.path());
    assets.write(GameSettings::kFileName,
                 "service_phone=111\nuser_agreement_url=https://shipped.example/u\n");
    data.write(GameSettings::kFileName, "service_phone=222\nprivacy_policy_url=ftp://x\n");
    GameSettings::reload();
    const GameSettings& settings = GameSettings::get();
    // The phone is in both files and the player's wins; the agreement address is only in the
    // shipped file and stays.
    EXPECT_EQ(settings.servicePhone, "222");
    EXPECT_EQ(settings.userAgreementUrl, "https://shipped.example/u");
    EXPECT_EQ(settings.privacyPolicyUrl, GameSettings().privacyPolicyUrl);
    // The refused ftp address is on the second line of the player's file, and the trace names that
    // line once.
    EXPECT_EQ(trace.countContaining("第2行"), 1);

    // 71680 characters without a single setting. After the reload the 222 is gone and the shipped
    // 111 is back, so nothing is carried over from the earlier load.
    data.write(GameSettings::kFileName, std::string(70 * 1024, '#'));
    GameSettings::reload();
    EXPECT_EQ(GameSettings::get().servicePhone, "111");
    // FileUtils is shared by the whole process, so the path must not go on pointing at this test's
    // directory.
    engine::FileUtils::getInstance().setWritablePath("");
}

}  // namespace
