/*
 * Checks the lowest layer of the rules: the tile code arithmetic, the byte layout of the
 * settlement line, the values a new engine starts with, and the random generator. Tile codes run
 * from 0 to 26, nine faces in each of three suits, and 27 serves as the first invalid one. The
 * generator tests run the C library's own generator beside Random48 from the same seed, so both
 * must be advanced in step.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "base/WriteLog.h"
#include "rules/CGameLogical.h"
#include "rules/Random48.h"

TEST(TileCode, SuitAndFaceOfEveryCodeAndBeyond) {
    std::vector<std::string> lines;
    // The sink holds a reference to the local vector, so it has to be replaced before this test
    // returns; otherwise a later log line would write into a destroyed object.
    mjlog::SetSystemLogSink([&lines](const char* line) { lines.emplace_back(line); });
    mjlog::SetStandardOutputSink([](const char*) {});
    EXPECT_EQ(CGameLogical::GetCardType(27), INVALID_BYTE);
    EXPECT_EQ(lines, (std::vector<std::string>{"nCard wrong in GetCardType", "nCard == 27"}));
    mjlog::SetSystemLogSink({});
    mjlog::SetStandardOutputSink({});

    for (uint8_t code = 0; code < MAX_CARD_CODE; ++code) {
        EXPECT_EQ(CGameLogical::GetCardType(code), code / 9);
        EXPECT_EQ(CGameLogical::GetCardValue(code), code % 9 + 1);
    }
    // An invalid code gives -1 here but INVALID_BYTE for the suit, so callers cannot test both
    // results against one value.
    EXPECT_EQ(CGameLogical::GetCardValue(27), -1);
    // Code 10 is 10 / 9 = suit 1 and 10 % 9 + 1 = face 2.
    EXPECT_STREQ(CGameLogical::GetCard(10), "(2条)");
    EXPECT_STREQ(CGameLogical::GetCard(26), "(9筒)");
}

TEST(TileCode, TileClassesByFace) {
    struct Case {
        uint8_t code;
        bool yaoJiu, yaoQi, is456, is258;
    };
    // Code 4 is face 5, which belongs to both 456 and 258, so the classes overlap. Code 27 must
    // fall in none of them, although 27 % 9 + 1 would give face 1.
    const Case cases[] = {
        {0, true, true, false, false},   {1, false, false, false, true},
        {4, false, false, true, true},   {6, false, true, false, false},
        {8, true, false, false, false},  {13, false, false, true, true},
        {25, false, false, false, true}, {27, false, false, false, false},
    };
    mjlog::SetEnabled(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.code));
        EXPECT_EQ(CGameLogical::IsYaoJiu(c.code), c.yaoJiu);
        EXPECT_EQ(CGameLogical::IsYaoQi(c.code), c.yaoQi);
        EXPECT_EQ(CGameLogical::Is456(c.code), c.is456);
        EXPECT_EQ(CGameLogical::Is258(c.code), c.is258);
    }
    mjlog::SetEnabled(true);
}

TEST(Records, HuInfoKeepsItsMoneyLittleEndianWithoutPadding) {
    HU_INFO line{};
    // -500 is 0xFFFFFE0C in two's complement, so the lowest byte 0x0C comes first.
    line.SetMoney(-500);
    EXPECT_EQ(line.moneyBytes[0], 0x0C);
    EXPECT_EQ(line.moneyBytes[1], 0xFE);
    EXPECT_EQ(line.moneyBytes[2], 0xFF);
    EXPECT_EQ(line.moneyBytes[3], 0xFF);
    EXPECT_EQ(line.GetMoney(), -500);
    line.SetMoney(INT32_MIN);
    EXPECT_EQ(line.GetMoney(), INT32_MIN);
    // The byte image of a line is chair, other chair, count, money, fan, types.
    const uint8_t* raw = reinterpret_cast<const uint8_t*>(&line);
    // Money starts at offset 3, where a plain int32_t member would normally be padded to offset 4;
    // keeping it as bytes holds fan at 3 + 4 = 7.
    EXPECT_EQ(raw + 3, line.moneyBytes);
    EXPECT_EQ(raw + 7, &line.fan);
}

TEST(Records, FreshEngineRecords) {
    CGameLogical logic;
    for (int c = 0; c < GAME_PLAYER; ++c) {
        const HU_CURT& curt = logic.GetHuCurt()[c];
        EXPECT_EQ(curt.method, HM_NONE);
        EXPECT_EQ(curt.huCard, INVALID_BYTE);
        EXPECT_EQ(curt.methodCount, 0);
        const STAND_CARD& melds = logic.GetStandCard()[c];
        EXPECT_EQ(melds.meldCount, 0);
        for (int m = 0; m < MAX_MELDS; ++m) {
            EXPECT_EQ(melds.meldCard[m], INVALID_BYTE);
            EXPECT_EQ(melds.meldTaken[m], INVALID_BYTE);
        }
        EXPECT_EQ(logic.GetPlayerData()[c].claimFlag, 1);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(logic.GetExChangeCards(c)[i], INVALID_BYTE);
        }
    }
    // Before the wash the wall is four runs of 0..26.
    for (int i = 0; i < ALL_CARD_COUNT; ++i) {
        EXPECT_EQ(logic.GetCardBuf()[i], i % 27);
    }
    EXPECT_EQ(CmdIdName(CMD_WAN_GANG), std::string("弯杠"));
    EXPECT_EQ(CmdIdName(CMD_DING_QUE), std::string("unknown"));
}

TEST(Random48, SameSequenceAsTheCLibrary) {
    // Zero, a negative seed and the largest 31-bit value cover the edges of seeding.
    for (long seed : {0L, 1L, 1766496000L, -7L, 0x7FFFFFFFL}) {
        SCOPED_TRACE(seed);
        Random48 ours;
        ours.Seed(seed);
        srand48(seed);
        for (int i = 0; i < 200; ++i) {
            // Stops at the first difference, since one skipped or extra step shifts the rest of
            // the sequence.
            ASSERT_EQ(ours.Next(), lrand48());
        }
    }
}

TEST(Random48, TwoAtOnceFollowTheSameSequence) {
    for (long seed : {0L, 1L, 1766496000L, -7L, 0x7FFFFFFFL}) {
        SCOPED_TRACE(seed);
        Random48 pairs;
        pairs.Seed(seed);
        srand48(seed);
        for (int i = 0; i < 200; ++i) {
            uint32_t first = 0;
            uint32_t second = 0;
            pairs.NextTwo(first, second);
            ASSERT_EQ(first, lrand48());
            ASSERT_EQ(second, lrand48());
        }
        // The state after the pairs goes on as the library's does.
        ASSERT_EQ(pairs.Next(), lrand48());
    }
}
