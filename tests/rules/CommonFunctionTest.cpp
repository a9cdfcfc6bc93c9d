/*
 * Checks the static lookups that turn tile, command and win codes into image names, sound names
 * and texts, along with seat arithmetic, gang candidates and text conversion. Tiles are numbered 0
 * to 26, nine to a suit, so code / 9 is the suit and code % 9 + 1 the face; 255 stands for no
 * tile. Most tests walk a table of inputs and expected results. The sound tests instead gather the
 * names from many calls, because some sounds have random variants.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <set>
#include <string>

#include "rules/CommonFunction.h"

namespace {

// Style 9 doubles as the fallback: 29, 200 and -1 lie outside the codes 0 to 28 and get the same
// style as 2 and 18.
TEST(CommonFunctionTest, EveryPictureCodeHasItsStyle) {
    // Style rows as the views expect them, each with its picture codes.
    const struct {
        int style;
        std::vector<int> types;
    } rows[] = {{1, {0, 16}},
                {2, {4, 6, 14, 24, 26}},
                {3, {12, 28}},
                {4, {7, 15, 27}},
                {5, {5, 13, 25}},
                {6, {9, 11, 21, 23}},
                {7, {8}},
                {8, {10, 20, 22}},
                {9, {2, 18, 29, 200, -1}},
                {10, {3, 19}},
                {11, {1, 17}}};
    std::set<int> covered;
    for (const auto& row : rows) {
        for (int type : row.types) {
            EXPECT_EQ(CommonFunction::GetCardStyleByType(type), row.style) << "type " << type;
            covered.insert(type);
        }
    }
    // Checks the table rather than the function: a code left out of the rows above would otherwise
    // go untested without notice.
    for (int type = 0; type <= 28; ++type) {
        EXPECT_TRUE(covered.count(type)) << "type " << type << " has no expected style";
    }
}

// The name is built from the picture code's style and, for face-up styles, the tile: 10 is suit 1,
// face 2, hence 2_t. Styles that show a back ignore the tile, so 3 and 255 give the same name for
// code 9.
TEST(CommonFunctionTest, FrameNames) {
    const struct {
        int type;
        uint8_t tile;
        const char* name;
    } cases[] = {
        {0, 10, "img_mj_2_t.png"},      {16, 0, "img_mj_1_w.png"},
        {12, 26, "img_mj_cp_9_to.png"}, {4, 18, "img_mj_cp_1_to.png"},
        {7, 8, "img_mj_cmt_9_w.png"},   {13, 13, "img_mj_cm_5_t.png"},
        {9, 3, "img_mj_cbm.png"},       {9, 255, "img_mj_cbm.png"},
        {8, 4, "img_mj_zbm.png"},       {20, 4, "img_mj_zbm.png"},
        {2, 5, "img_mj_bm.png"},        {99, 5, "img_mj_bm.png"},
        {3, 6, "img_mj_yc.png"},        {17, 6, "img_mj_zc.png"},
        {0, 27, "img_mj_1_.png"},  // no such tile: face computed, suit text left empty
    };
    for (const auto& c : cases) {
        // Compares the characters, since the function returns C strings and two equal names need
        // not share an address.
        EXPECT_STREQ(CommonFunction::GetImageByByte(c.type, c.tile), c.name)
            << "type " << c.type << " tile " << int(c.tile);
    }
}

// Every name a call can give, over enough calls to see each random variant.
std::set<std::string> NamesSeen(const std::function<const char*()>& call) {
    std::set<std::string> seen;
    // With five equally likely variants, the chance of missing one in 200 calls is about 0.8 to
    // the power of 200, which is practically nil. Each name is copied into the set, so variants
    // are told apart by content.
    for (int i = 0; i < 200; ++i) {
        seen.insert(call());
    }
    return seen;
}

TEST(CommonFunctionTest, TileVoicesAndTheirVariants) {
    // A fixed seed makes the sequence of variants the same in every run.
    srand48(1);
    using Names = std::set<std::string>;
    EXPECT_EQ(NamesSeen([] { return CommonFunction::GetSoundByByte(1, 4); }),
              Names{"sound/man/4.OGG"});
    EXPECT_EQ(NamesSeen([] { return CommonFunction::GetSoundByByte(1, 26); }),
              (Names{"sound/man/26-0.OGG", "sound/man/26-1.OGG"}));
    EXPECT_EQ(NamesSeen([] { return CommonFunction::GetSoundByByte(0, 10); }),
              (Names{"sound/woman/10-0.OGG", "sound/woman/10-1.OGG"}));
    EXPECT_EQ(NamesSeen([] { return CommonFunction::GetSoundByByte(0, 22); }),
              (Names{"sound/woman/22-0.OGG", "sound/woman/22-1.OGG", "sound/woman/22-2.OGG"}));
    // Only 0 and 1 select a voice. Other values give an empty string, not a null pointer, and
    // EXPECT_STREQ tells those two apart.
    EXPECT_STREQ(CommonFunction::GetSoundByByte(2, 4), "");
    EXPECT_STREQ(CommonFunction::GetSoundByByte(-1, 4), "");
}

TEST(CommonFunctionTest, ClaimVoices) {
    srand48(2);
    using Names = std::set<std::string>;
    EXPECT_EQ(NamesSeen([] { return CommonFunction::GetSoundByCommand(1, 34); }),
              (Names{"sound/man/peng0.OGG", "sound/man/peng1.OGG", "sound/man/peng2.OGG",
                     "sound/man/peng3.OGG", "sound/man/peng4.OGG"}));
    EXPECT_EQ(
        NamesSeen([] { return CommonFunction::GetSoundByCommand(0, 35); }),
        (Names{"sound/woman/gang-0.OGG", "sound/woman/gang-1.OGG", "sound/woman/gang-2.OGG"}));
    EXPECT_EQ(NamesSeen([] { return CommonFunction::GetSoundByCommand(0, 36); }),
              (Names{"sound/woman/angang-0.OGG", "sound/woman/angang-1.OGG"}));
    // Command 37 has one fixed sound, which is also among the three variants of command 35, so a
    // single call is enough here.
    EXPECT_STREQ(CommonFunction::GetSoundByCommand(0, 37), "sound/woman/gang-2.OGG");
    EXPECT_STREQ(CommonFunction::GetSoundByCommand(1, 38), "sound/man/hu.OGG");
    EXPECT_STREQ(CommonFunction::GetSoundByCommand(2, 38), "");
    EXPECT_STREQ(CommonFunction::GetSoundByCommand(0, 31), "");
}

// The last rows probe the gaps between the blocks of codes as well as zero and a negative number.
// They must give an empty string, so a caller can show the result without a null check.
TEST(CommonFunctionTest, HuNames) {
    const struct {
        int code;
        const char* text;
    } cases[] = {{4, "花猪"},    {5, "大叫"},      {21, "平胡"},     {22, "碰碰胡"}, {23, "清一色"},
                 {24, "幺九"},   {25, "七对"},     {26, "清碰"},     {27, "将碰"},   {28, "龙七对"},
                 {29, "清七对"}, {30, "清幺九"},   {31, "青龙七对"}, {41, "天胡"},   {42, "地胡"},
                 {43, "人和"},   {44, "自摸加番"}, {45, "杠开"},     {46, "杠炮"},   {47, "抢杠"},
                 {48, "根"},     {49, "杠"},       {50, "刮风下雨"}, {6, ""},        {0, ""},
                 {32, ""},       {40, ""},         {-4, ""}};
    for (const auto& c : cases) {
        EXPECT_STREQ(CommonFunction::HuTypeToString(c.code), c.text) << "code " << c.code;
    }
}

// The result is the other chair's distance from one's own, counted forward around four seats: own
// chair 3 and chair 1 give (1 - 3 + 4) % 4 = 2. One's own chair is therefore always 0.
TEST(CommonFunctionTest, SeatsAndSuits) {
    for (int chair = 0; chair < 4; ++chair) {
        EXPECT_EQ(CommonFunction::GetChair(0, chair), chair);
    }
    EXPECT_EQ(CommonFunction::GetChair(1, 0), 3);
    EXPECT_EQ(CommonFunction::GetChair(3, 1), 2);
    EXPECT_EQ(CommonFunction::GetChair(2, 2), 0);

    // The rows sit on both edges of each suit, where an error by one in the division would show.
    const struct {
        uint8_t tile;
        uint8_t suit;
    } suits[] = {{0, 0}, {8, 0}, {9, 1}, {17, 1}, {18, 2}, {26, 2}, {27, 255}, {255, 255}};
    for (const auto& c : suits) {
        EXPECT_EQ(CommonFunction::GetCardTypeByContent(c.tile), c.suit) << int(c.tile);
    }
}

// A hand record from the tiles of its suit lists (sorted by the caller's order).
PLAYER_DATA HandOf(std::initializer_list<uint8_t> tiles, uint8_t drawn) {
    // Slot 0 of a suit list is its count, the tiles follow from slot 1, and unused slots hold 255.
    // Tiles passed in must be 0 to 26, because tile / 9 picks the list.
    PLAYER_DATA hand{};
    for (auto& list : hand.suitList) {
        std::fill(std::begin(list), std::end(list), uint8_t{255});
        list[0] = 0;
    }
    for (uint8_t tile : tiles) {
        uint8_t* list = hand.suitList[tile / 9];
        // Raising the count first makes it the index of the next free slot.
        list[++list[0]] = tile;
        ++hand.handCount;
    }
    // The drawn tile is kept apart: it enters neither a suit list nor handCount.
    hand.drawnCard = drawn;
    return hand;
}

// Builds melds that are all pengs, one per tile given. Slots past meldCount keep 255 so they can't
// be taken for tile 0.
STAND_CARD PengsOf(std::initializer_list<uint8_t> tiles) {
    STAND_CARD melds{};
    std::fill(std::begin(melds.meldTaken), std::end(melds.meldTaken), uint8_t{255});
    std::fill(std::begin(melds.meldCard), std::end(melds.meldCard), uint8_t{255});
    for (uint8_t tile : tiles) {
        melds.meldKind[melds.meldCount] = MELD_KE;
        melds.meldTaken[melds.meldCount] = tile;
        melds.meldCard[melds.meldCount] = tile;
        ++melds.meldCount;
    }
    return melds;
}

TEST(CommonFunctionTest, GangCandidates) {
    using Tiles = std::array<uint8_t, 4>;
    const STAND_CARD pengOf7t = PengsOf({15});
    // 2w 2w 2w with 2w drawn, 7t in hand completing the peng of 7t.
    const PLAYER_DATA hand = HandOf({1, 1, 1, 3, 4, 5, 15, 19, 20, 21}, 1);
    // Tile 1 qualifies because three copies are held and the fourth was drawn. Tile 15 qualifies
    // through the peng on the table, which counts only when the last argument is true. Unused
    // places are 255.
    EXPECT_EQ(CommonFunction::GetAGEnableCards(hand, pengOf7t, true), (Tiles{1, 15, 255, 255}));
    EXPECT_EQ(CommonFunction::GetAGEnableCards(hand, pengOf7t, false), (Tiles{1, 255, 255, 255}));
    // Only the melds decide this: tile 1 has four copies at hand but no peng, so the answer is no.
    EXPECT_TRUE(CommonFunction::IsWangGangCard(15, pengOf7t));
    EXPECT_FALSE(CommonFunction::IsWangGangCard(1, pengOf7t));

    // Four copies in hand of two tiles, and the drawn tile completing the peng.
    const PLAYER_DATA fours = HandOf({0, 0, 0, 0, 9, 10, 11, 22, 22, 22, 22}, 15);
    // Concealed gangs come first, in tile order, and the tile that completes a peng follows. Here
    // that tile is the drawn one, whereas above it lay in the hand.
    EXPECT_EQ(CommonFunction::GetAGEnableCards(fours, pengOf7t, true), (Tiles{0, 22, 15, 255}));
    EXPECT_EQ(CommonFunction::GetAGEnableCards(fours, pengOf7t, false), (Tiles{0, 22, 255, 255}));

    // Nothing to gang: no triplet of the drawn tile, no four copies, no peng.
    const PLAYER_DATA plain = HandOf({0, 0, 1, 2, 3, 9, 9, 9, 10, 11, 12, 13, 14}, 5);
    EXPECT_EQ(CommonFunction::GetAGEnableCards(plain, PengsOf({}), true),
              (Tiles{255, 255, 255, 255}));
}

// Text that is already UTF-8 passes unchanged; otherwise it is read as GBK, with EF BF BD, the
// replacement character, for what can't be read. The literals around \xFF are split because the b
// after it would otherwise be taken as another hex digit.
TEST(CommonFunctionTest, TextsBecomeValidUtf8) {
    EXPECT_EQ(CommonFunction::GBKToUTF8("你好 abc"), "你好 abc");
    EXPECT_EQ(CommonFunction::GBKToUTF8(""), "");
    EXPECT_EQ(CommonFunction::GBKToUTF8("\xC4\xE3\xBA\xC3"), "你好");
    // Bytes that are neither UTF-8 nor GBK, and a GBK character cut off at the end.
    EXPECT_EQ(CommonFunction::GBKToUTF8("a\xFF"
                                        "b"),
              "a\xEF\xBF\xBD"
              "b");
    // The complete character before the cut is still converted, so only the lone lead byte is
    // replaced.
    EXPECT_EQ(CommonFunction::GBKToUTF8("\xC4\xE3\xBA"), "你\xEF\xBF\xBD");
}

}  // namespace
