/*
 * Checks the parsers that turn tile and meld texts into codes, both for what they accept and for
 * what they refuse. Accepted texts are compared with exact codes, and refused tile texts must also
 * leave a reason in the error string.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/GameRecords.h"
#include "rules/TileNotation.h"

namespace {

using Tiles = std::vector<uint8_t>;

// A code is nine times the suit plus the digit less one: 5t is 9 + 4 = 13. The letters m, s and p
// give the same suits as w, t and b.
TEST(TileTextTest, TilesInEveryAcceptedSpelling) {
    const struct {
        const char* text;
        Tiles tiles;
    } cases[] = {
        {"123w55t", {0, 1, 2, 13, 13}},
        {"19m19s19p", {0, 8, 9, 17, 18, 26}},
        {"9b 1w", {26, 0}},
        {"5t", {13}},
    };
    for (const auto& c : cases) {
        Tiles tiles;
        std::string error;
        EXPECT_TRUE(mjtext::ParseTiles(c.text, &tiles, &error)) << c.text << ": " << error;
        EXPECT_EQ(tiles, c.tiles) << c.text;
    }
}

TEST(TileTextTest, MalformedTilesAreRefusedWithAReason) {
    for (const char* text : {"", "123", "w", "12x", "0w", "1w2", "１w"}) {
        Tiles tiles;
        std::string error;
        EXPECT_FALSE(mjtext::ParseTiles(text, &tiles, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(TileTextTest, Melds) {
    std::vector<mjtext::MeldSpec> melds;
    std::string error;
    ASSERT_TRUE(
        mjtext::ParseMelds("peng:5t,angang:9b,shun:7w,minggang:1m,wangang:2p", &melds, &error))
        << error;
    ASSERT_EQ(melds.size(), 5u);
    const uint8_t kinds[] = {MELD_KE, MELD_ANGANG, MELD_SHUN, MELD_MINGGANG, MELD_WANGANG};
    const uint8_t tiles[] = {13, 26, 6, 0, 19};
    for (size_t i = 0; i < melds.size(); ++i) {
        EXPECT_EQ(melds[i].kind, kinds[i]);
        EXPECT_EQ(melds[i].tile, tiles[i]);
    }
    // A shun is named by its lowest tile, so 7w (code 6) covers 6, 7 and 8.
    EXPECT_EQ(mjtext::MeldTiles(melds[2]), (Tiles{6, 7, 8}));
    EXPECT_EQ(mjtext::MeldTiles(melds[1]), (Tiles{26, 26, 26, 26}));
    // The vector still holds five melds here, so parsing an empty text must clear it.
    EXPECT_TRUE(mjtext::ParseMelds("", &melds, &error));
    EXPECT_TRUE(melds.empty());

    for (const char* bad : {"peng", "pong:5t", "peng:55t", "shun:8w", "peng:5t,", ":5t"}) {
        EXPECT_FALSE(mjtext::ParseMelds(bad, &melds, &error)) << bad;
    }
}

}  // namespace
