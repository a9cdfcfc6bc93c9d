// Every call-out and claim sound the game can pick, in both voices, plus the music.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/assets/ShippedAssets.h"

namespace {

// Tile codes with several recorded wordings, and how many.
int variantsOf(int tile) {
    switch (tile) {
        case 0:
        case 10:
        case 25:
        case 26:
            return 2;
        case 9:
        case 18:
        case 22:
            return 3;
        default:
            return 0;
    }
}

std::vector<std::string> voiceStems() {
    std::vector<std::string> stems;
    for (int tile = 0; tile < 27; ++tile) {
        if (variantsOf(tile) == 0) {
            stems.push_back(std::to_string(tile));
        }
        for (int v = 0; v < variantsOf(tile); ++v) {
            stems.push_back(std::to_string(tile) + "-" + std::to_string(v));
        }
    }
    for (int v = 0; v < 5; ++v) {
        stems.push_back("peng" + std::to_string(v));
    }
    for (int v = 0; v < 3; ++v) {
        stems.push_back("gang-" + std::to_string(v));
    }
    for (int v = 0; v < 2; ++v) {
        stems.push_back("angang-" + std::to_string(v));
    }
    stems.push_back("hu");
    return stems;
}

TEST(SoundFilesTest, BothVoicesHaveEveryCallOutAndClaim) {
    for (const char* voice : {"sound/woman/", "sound/man/"}) {
        for (const std::string& stem : voiceStems()) {
            EXPECT_TRUE(assets_test::fileExists(voice + stem + ".OGG")) << voice << stem;
        }
    }
    EXPECT_TRUE(assets_test::fileExists("sound/gaming.OGG"));
}

}  // namespace
