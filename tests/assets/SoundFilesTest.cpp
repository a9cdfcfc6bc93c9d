// Every call-out and claim sound the lookups can pick, in both voices, plus the music. The
// lookups draw their variants at random, so each is asked often enough to name them all.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "rules/CommonFunction.h"
#include "tests/assets/ShippedAssets.h"

namespace {

constexpr int kDraws = 64;  // a variant of three is missed with odds (2/3)^64

TEST(SoundFilesTest, EverySoundTheLookupsCanNameExists) {
    srand48(7);
    std::set<std::string> names;
    for (int gender : {0, 1}) {
        for (int draw = 0; draw < kDraws; ++draw) {
            for (uint8_t tile = 0; tile < 27; ++tile) {
                names.insert(CommonFunction::GetSoundByByte(gender, tile));
            }
            for (int command : {34, 35, 36, 37, 38}) {
                names.insert(CommonFunction::GetSoundByCommand(gender, command));
            }
        }
    }
    // 37 call-outs and 11 claim sounds per voice
    EXPECT_EQ(names.size(), 2u * 48u);
    for (const std::string& name : names) {
        EXPECT_TRUE(assets_test::fileExists(name)) << name;
    }
    EXPECT_TRUE(assets_test::fileExists("sound/gaming.OGG"));
}

}  // namespace
