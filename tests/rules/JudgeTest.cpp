/*
 * Checks the hand-judging rules of CGameLogical, from the tile lists up to whole hands. The list
 * tests call static functions on plain byte arrays in which slot 0 is the count, the tiles follow
 * in ascending order and unused slots hold INVALID_BYTE. The Judge tests put a hand straight into
 * one chair of a game object, set the few state fields a rule reads, such as the mode, the void
 * suit or the last discard, and call a single judging function. No round is played, so every field
 * that matters has to be set by the test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/WriteLog.h"
#include "rules/CGameLogical.h"
#include "tests/rules/TileNotation.h"

namespace {

// Each test gets its own game object. The logging switch is global, so it is turned off here and
// back on in TearDown.
class Judge : public ::testing::Test {
  protected:
    void SetUp() override {
        mjlog::SetEnabled(false);
        // The mode is set before OnInit, and tests that need another mode repeat both steps in the
        // same order.
        logic.m_Config.m_nGameMode = MODE_BLOOD_FLOW;  // no void suit, no first-turn additions
        logic.OnInit();
    }
    void TearDown() override { mjlog::SetEnabled(true); }

    // The first entry is the hand type and the additions follow it. Entries past methodCount don't
    // belong to the result and are left out.
    std::vector<uint8_t> Methods(uint8_t chair) const {
        const HU_CURT& curt = logic.GetHuCurt()[chair];
        return {curt.nMethod, curt.nMethod + curt.methodCount};
    }

    CGameLogical logic;
};

// Builds a list by inserting one tile at a time, so the result is sorted whatever the order of the
// text. The tests using it therefore depend on ListInsert. Returns the count.
uint8_t ListOf(const char* text, uint8_t* list) {
    std::memset(list, INVALID_BYTE, LIST_SIZE);
    list[0] = 0;
    for (uint8_t tile : Tiles(text)) {
        CGameLogical::ListInsert(list, tile);
    }
    return list[0];
}

}  // namespace

TEST(TileList, InsertKeepsOrderAndDeleteRestoresIt) {
    uint8_t list[LIST_SIZE];
    ListOf("", list);
    // The return value is the slot the tile was put in: 5 goes to slot 1, then 3 takes slot 1 and
    // moves the 5 up.
    EXPECT_EQ(CGameLogical::ListInsert(list, 5), 1);
    EXPECT_EQ(CGameLogical::ListInsert(list, 3), 1);
    EXPECT_EQ(CGameLogical::ListInsert(list, 5), 3);  // after the equal tile
    EXPECT_EQ(CGameLogical::ListInsert(list, 4), 2);
    EXPECT_EQ((std::vector<uint8_t>(list, list + 6)), (std::vector<uint8_t>{4, 3, 4, 5, 5, 255}));
    // ListFind gives the number of copies, not a position: the two fives stand in slots 3 and 4.
    EXPECT_EQ(CGameLogical::ListFind(list, 5), 2);
    mjlog::SetEnabled(false);
    EXPECT_FALSE(CGameLogical::ListDelete(list, 8));
    EXPECT_TRUE(CGameLogical::ListDelete(list, 4));
    EXPECT_EQ((std::vector<uint8_t>(list, list + 5)), (std::vector<uint8_t>{3, 3, 5, 5, 255}));
    uint8_t empty[LIST_SIZE];
    ListOf("", empty);
    EXPECT_FALSE(CGameLogical::ListDelete(empty, 3));
    // A full list refuses a fifteenth tile instead of writing past its end.
    uint8_t full[LIST_SIZE];
    EXPECT_EQ(ListOf("11112222333344w", full), 14);
    // Slot 0 holds the count, so 0 can never be the slot of a tile and is free to mean refused.
    EXPECT_EQ(CGameLogical::ListInsert(full, 5), 0);
    EXPECT_EQ(full[0], 14);
    mjlog::SetEnabled(true);

    uint8_t bytes[] = {9, 2, 7, 2, 0, 26, 1};
    // ListSort takes a bare run of bytes and its length. Unlike the other list functions it
    // expects no count in front.
    CGameLogical::ListSort(bytes, 7);
    EXPECT_EQ((std::vector<uint8_t>(bytes, bytes + 7)),
              (std::vector<uint8_t>{0, 1, 2, 2, 7, 9, 26}));
}

TEST(TileList, DeleteTakesOneCopyWhereverItStands) {
    struct Case {
        const char* list;
        const char* tile;
        bool deleted;
        const char* left;
    };
    // The rows take a tile from the front, the middle and the end, empty a list of one, miss
    // altogether, and work on a full list where shifting touches the last slot.
    const Case cases[] = {
        {"1233w", "1w", true, "233w"},
        {"1233w", "3w", true, "123w"},
        {"1239w", "9w", true, "123w"},
        {"5w", "5w", true, ""},
        {"1233w", "4w", false, "1233w"},
        {"11112222333344w", "4w", true, "1111222233334w"},
        {"11112222333344w", "1w", true, "1112222333344w"},
    };
    mjlog::SetEnabled(false);
    for (const Case& c : cases) {
        uint8_t list[LIST_SIZE];
        uint8_t left[LIST_SIZE];
        ListOf(c.list, list);
        const uint8_t count = ListOf(c.left, left);
        EXPECT_EQ(CGameLogical::ListDelete(list, Tiles(c.tile)[0]), c.deleted) << c.list << c.tile;
        // Compares count + 1 bytes, so the count in slot 0 is checked together with the tiles.
        EXPECT_EQ((std::vector<uint8_t>(list, list + count + 1)),
                  (std::vector<uint8_t>(left, left + count + 1)))
            << c.list << " less " << c.tile;
        if (c.deleted) {
            // The tiles behind the deleted one move down, and the slot this frees has to be
            // cleared; otherwise the last tile would still stand there a second time.
            EXPECT_EQ(list[count + 1], INVALID_BYTE) << c.list << c.tile;
        }
    }
    // A count past the list's room is refused, not followed past the end.
    uint8_t corrupt[LIST_SIZE];
    ListOf("123w", corrupt);
    corrupt[0] = 200;
    EXPECT_FALSE(CGameLogical::ListDelete(corrupt, Tiles("1w")[0]));
    mjlog::SetEnabled(true);
}

TEST(TileList, ShapeTests) {
    struct Case {
        const char* tiles;
        int normal32;  // result, and the pair reported when 2
        const char* normalPair;
        int pengPeng;
        bool dui;
        bool yaoJiu;
    };
    // The numeric results mean: 0 the tiles don't fit, 1 sets only, 2 sets and one pair. An empty
    // list gives 1 and true, because a suit without tiles must not spoil a hand. In 11123w, taking
    // 111 leaves 23, which fits nothing, so the search goes back, takes 11 as the pair and is left
    // with 123.
    const Case cases[] = {
        {"", 1, nullptr, 1, true, true},
        {"5w", 0, nullptr, 0, false, false},
        {"55w", 2, "5w", 2, true, false},
        {"11123w", 2, "1w", 0, false, true},   // triplet first fails, then the pair 11
        {"11122w", 2, "2w", 2, false, false},  // triplet 111 kept, pair 22 (2 is not 1/9)
        {"123w", 1, nullptr, 0, false, true},
        {"1122w", 0, nullptr, 0, true, false},
        {"1111w", 0, nullptr, 0, true, false},    // four copies: two pairs, never a set
        {"111123w", 1, nullptr, 0, false, true},  // a triplet found first ends the search
        {"112233w", 1, nullptr, 0, true, true},
        {"789999w", 1, nullptr, 0, false, true},
        {"456w", 1, nullptr, 0, false, false},
        {"11122233399w", 2, "9w", 2, false, true},  // 123 123 123 99
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tiles);
        uint8_t list[LIST_SIZE];
        ListOf(c.tiles, list);
        // Preset to a number that is no tile, so a pair that was never reported can't match by
        // accident. It is compared only when the result is 2.
        uint8_t pair = 77;
        EXPECT_EQ(CGameLogical::ListJudgeNormal32(list, pair), c.normal32);
        if (c.normal32 == 2) {
            EXPECT_EQ(pair, Tile(c.normalPair));
        }
        EXPECT_EQ(CGameLogical::ListJudgePengPeng(list, pair), c.pengPeng);
        EXPECT_EQ(CGameLogical::ListJudgeDui(list), c.dui);
        EXPECT_EQ(CGameLogical::ListJudgeYaoJiu(list), c.yaoJiu);
    }
}

TEST_F(Judge, HandTypeAndAdditions) {
    struct Case {
        const char* hand;            // 14 tiles with the last tile in the hand
        std::vector<uint8_t> melds;  // MELD_KE / gang kinds, tiles below
        const char* meldTiles;
        uint8_t type;  // 0: no win
        std::vector<uint8_t> additions;
    };
    // A gen is four equal tiles within the hand. In 111122223333w 55t the dragon uses up one such
    // group and the other two count as gens. In the row with a peng of 9w and a fourth 9w in hand
    // no gen is expected, so copies lying in melds are not added to those in the hand.
    const Case cases[] = {
        // Seven pairs and four sets at once: the seven-pairs branch decides.
        {"11223344556677w", {}, "", HU_QINGQIDUI, {}},
        {"1133557799w 2244t", {}, "", HU_QIDUI, {}},
        // A dragon's four tiles are not also a gen.
        {"1111w 22w 33w 44t 55t 66t", {}, "", HU_LONGQIDUI, {}},
        {"11112233445566w", {}, "", HU_QINGLONGQIDUI, {}},
        {"111122223333w 55t", {}, "", HU_LONGQIDUI, {HU_ADD_GEN, HU_ADD_GEN}},
        // Four identical tiles: no peng-peng, but one gen.
        {"1111w 23w 555t 777t 99t", {}, "", HU_PING, {HU_ADD_GEN}},
        {"111w 333w 555t 777t 99t", {}, "", HU_PENGPENG, {}},
        {"222w 555w 888w 555t 22t", {}, "", HU_JIANGPENG, {}},
        {"111333555777w 99w", {}, "", HU_QINGPENG, {}},
        {"12345678999w 123w", {}, "", HU_QINGYISE, {}},
        {"123w 789w 123t 789t 99t", {}, "", HU_YAOJIU, {}},
        {"111w 123w 789w 789w 99w", {}, "", HU_QINGYAOJIU, {HU_ADD_GEN, HU_ADD_GEN}},
        {"123w 456w 789w 11t 234t", {}, "", HU_PING, {}},
        // Melds are sets of their own; every gang adds one.
        {"555t 22t", {MELD_KE, MELD_ANGANG, MELD_KE}, "2w 5w 8w", HU_JIANGPENG, {HU_ADD_GANG}},
        {"33t 777t", {MELD_MINGGANG, MELD_KE, MELD_KE}, "1w 3w 9w", HU_PENGPENG, {HU_ADD_GANG}},
        {"123w 456w 789w 11w", {MELD_KE}, "9w", HU_QINGYISE, {}},
        // Three suits never win, whatever the shape.
        {"123w 456w 11w 123t 456b", {}, "", 0, {}},
        {"11w 22w 33t 44t 55b 66b 77b", {}, "", 0, {}},
        {"123w 456w 11w 12t 456t", {}, "", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        SetHand(logic, 1, c.hand);
        const std::vector<uint8_t> meldTiles = Tiles(c.meldTiles);
        for (size_t m = 0; m < c.melds.size(); ++m) {
            // The melds are written directly into the chair's record, with meldCount raised along
            // with them so that each entry counts. An entry past the count would be ignored.
            STAND_CARD& melds = logic.m_StandCard[1];
            melds.meldKind[m] = c.melds[m];
            melds.meldCard[m] = melds.meldTaken[m] = meldTiles[m];
            melds.meldCount = static_cast<uint8_t>(m + 1);
        }
        logic.GetHuCurt()[1].clear();
        ASSERT_EQ(logic.JudgeHu(1), c.type != 0);
        if (c.type != 0) {
            // The order matters in this comparison: the hand type first, then the additions in the
            // order in which the row lists them.
            std::vector<uint8_t> expected{c.type};
            expected.insert(expected.end(), c.additions.begin(), c.additions.end());
            EXPECT_EQ(Methods(1), expected);
        }
    }
}

TEST_F(Judge, VoidSuitBlocksWinAndPengInBloodFight) {
    logic.m_Config.m_nGameMode = MODE_BLOOD_FIGHT;
    logic.OnInit();
    logic.m_bFirstTurn = 0;
    // The hand below holds 123t, so with this suit void it counts as a flower pig and can't win
    // although its shape is complete. Changing the void suit to one it doesn't hold is all it
    // takes to win.
    logic.m_DingQue[2] = {1, PAI_TIAO};
    SetHand(logic, 2, "123456789w 11w 123t");
    EXPECT_TRUE(logic.JudgeHuaZhu(2));
    EXPECT_FALSE(logic.JudgeHu(2));
    logic.m_DingQue[2].suit = PAI_TONG;
    EXPECT_TRUE(logic.JudgeHu(2));

    SetHand(logic, 2, "55w 123456789t 12t");
    // FindPeng looks at the last discard, given here as chair and tile. The two 5w in hand would
    // be enough, but not while that suit is void.
    logic.m_OutCard = {0, Tile("5w")};
    logic.m_DingQue[2].suit = PAI_WAN;
    EXPECT_FALSE(logic.FindPeng(2));
    logic.m_DingQue[2].suit = PAI_TONG;
    EXPECT_TRUE(logic.FindPeng(2));
}

TEST_F(Judge, FirstTurnAdditionsOnlyInBloodFight) {
    logic.m_Config.m_nGameMode = MODE_BLOOD_FIGHT;
    logic.OnInit();
    // The dealer gets 天胡 and another chair 地胡 for the same tiles, so the difference can come only
    // from m_nBanker.
    logic.m_nBanker = 3;
    logic.m_DingQue[3] = {1, PAI_TONG};
    logic.m_DingQue[1] = {1, PAI_TONG};
    SetHand(logic, 3, "123456789w 11w 123t");
    SetHand(logic, 1, "123456789w 11w 123t");
    ASSERT_TRUE(logic.JudgeHu(3));
    EXPECT_EQ(Methods(3), (std::vector<uint8_t>{HU_PING, HU_ADD_TIANHU}));
    ASSERT_TRUE(logic.JudgeHu(1));
    EXPECT_EQ(Methods(1), (std::vector<uint8_t>{HU_PING, HU_ADD_DIHU}));
    // After the first draw: 地胡 only for the chair to play, while it has drawn fewer than two.
    logic.m_bFirstTurn = 0;
    logic.m_nCurrentChair = 1;
    logic.m_nDrawCount[1] = 1;
    // The win record is not cleared between these calls. The exact match shows that JudgeHu builds
    // the list anew instead of adding to the old one.
    ASSERT_TRUE(logic.JudgeHu(1));
    EXPECT_EQ(Methods(1), (std::vector<uint8_t>{HU_PING, HU_ADD_DIHU}));
    logic.m_nDrawCount[1] = 2;
    ASSERT_TRUE(logic.JudgeHu(1));
    EXPECT_EQ(Methods(1), (std::vector<uint8_t>{HU_PING}));
    ASSERT_TRUE(logic.JudgeHu(3));
    EXPECT_EQ(Methods(3), (std::vector<uint8_t>{HU_PING}));
}

// The second hand has no four equal tiles, so its gen can come only from what was recorded at the
// first win. The judgement before huCount is raised is therefore a needed step.
TEST_F(Judge, LaterWinsCountGenAndGangsAsAtTheFirst) {
    SetHand(logic, 0, "1111w 23w 555t 777t 99t");
    ASSERT_TRUE(logic.JudgeHu(0));
    logic.m_PlayerData[0].huCount = 1;
    SetHand(logic, 0, "123w 23w 555t 777t 99t 4w");
    ASSERT_TRUE(logic.JudgeHu(0));
    EXPECT_EQ(Methods(0), (std::vector<uint8_t>{HU_PING, HU_ADD_GEN}));
}

TEST_F(Judge, FanByTypeAndAdditionsWithTheCap) {
    struct Case {
        std::vector<uint8_t> methods;
        int maxFan;
        int fan;
    };
    // The cap applies to the sum: the same type and addition give 12 fan under a limit of 99 and 4
    // under a limit of 4. An unknown type or an empty list is worth 0.
    const Case cases[] = {
        {{HU_PING}, 4, 1},
        {{HU_PENGPENG, HU_ADD_GANG}, 4, 3},
        {{HU_QINGQIDUI}, 4, 4},
        {{HU_QINGLONGQIDUI}, 4, 4},
        {{HU_QINGLONGQIDUI, HU_ADD_TIANHU}, 4, 4},
        {{HU_QINGLONGQIDUI, HU_ADD_TIANHU}, 99, 12},
        {{HU_QINGYAOJIU, HU_ADD_GEN, HU_ADD_GANGKAI}, 99, 7},
        {{HU_QIDUI, HU_ADD_DIHU, HU_ADD_QIANGGANG, HU_ADD_GANGPAO}, 99, 11},
        {{HU_PING, HU_ADD_ZIMO}, 99, 0},  // 44 is a settlement mark, not an addition
        {{20}, 99, 0},
        {{}, 99, 0},
    };
    for (const Case& c : cases) {
        logic.m_Config.m_nMaxFan = c.maxFan;
        // The reference points into the game's own record, which JudgeFan reads. methodCount has
        // to match the number of entries copied.
        HU_CURT& curt = logic.GetHuCurt()[0];
        curt.clear();
        curt.methodCount = static_cast<uint8_t>(c.methods.size());
        std::copy(c.methods.begin(), c.methods.end(), curt.nMethod);
        EXPECT_EQ(logic.JudgeFan(0), c.fan) << int(c.methods.empty() ? 0 : c.methods[0]);
    }
}

TEST_F(Judge, ReadyAfterTakingTheGangTileOut) {
    // Waiting only on 3w itself: the gang tile is not among the tested codes.
    SetHand(logic, 0, "333w 12w 456t 789t 55t");
    // Without the three 3w the rest waits on 3w alone, and the gang uses up all four of those, so
    // the hand would not be ready.
    EXPECT_FALSE(logic.CardFunKeInHu(0, PAI_WAN, Tile("3w")));
    SetHand(logic, 0, "111w 234w 567w 99w 22t");
    // With 111w gone, 234w 567w 99w 22t is left, which waits on 9w and 2t.
    EXPECT_TRUE(logic.CardFunKeInHu(0, PAI_WAN, Tile("1w")));
    // The function removes the copies from the real hand while it tests. The count of 11, three
    // sets and a pair of w tiles, shows that they were put back.
    EXPECT_EQ(logic.m_PlayerData[0].suitList[0][0], 11);  // the copies are back
    // The suit passed in must be the tile's own; a mismatch is refused.
    EXPECT_FALSE(logic.CardFunKeInHu(0, PAI_TIAO, Tile("1w")));
}

TEST_F(Judge, PengAndGangOnADiscard) {
    SetHand(logic, 1, "555w 123t 456t 789t 1b");
    logic.m_OutCard = {0, Tile("5w")};
    EXPECT_TRUE(logic.FindPeng(1));
    // Three copies allow both claims, so one discard can offer a peng and a gang together.
    EXPECT_TRUE(logic.FindMingGangCome(1));
    // In blood flow a chair that has won never pengs, and gangs only while it stays ready.
    logic.m_PlayerData[1].huCount = 1;
    EXPECT_FALSE(logic.FindPeng(1));
    EXPECT_TRUE(logic.FindMingGangCome(1));  // after the gang still ready on 1b
    // After the gang this hand has two gaps, 8t and 2b, and no single tile fills both. The gang is
    // refused until huCount goes back to 0, when staying ready is no longer required.
    SetHand(logic, 1, "555w 123t 456t 79t 13b");
    EXPECT_FALSE(logic.FindMingGangCome(1));
    logic.m_PlayerData[1].huCount = 0;
    EXPECT_TRUE(logic.FindMingGangCome(1));
    logic.m_OutCard = {0, Tile("9t")};
    EXPECT_FALSE(logic.FindPeng(1));  // one copy
    EXPECT_FALSE(logic.FindMingGangCome(1));
}

// Both searches add to the same m_GangMine, so it is cleared first and the order of the calls sets
// the order of the entries: the two concealed gangs by suit, then the 4b that joins its peng.
TEST_F(Judge, GangCandidatesOfADraw) {
    SetHand(logic, 2, "5555w 1111t 23t 99t 4b");
    AddTestMeld(logic, 2, MELD_KE, "4b");
    logic.m_GangMine.clear();
    EXPECT_TRUE(logic.FindAnGang(2));
    EXPECT_TRUE(logic.FindWanGang(2));
    ASSERT_EQ(logic.m_GangMine.count, 3);
    EXPECT_EQ(logic.m_GangMine.card[0], Tile("5w"));
    EXPECT_EQ(logic.m_GangMine.cmd[0], CMD_AN_GANG);
    EXPECT_EQ(logic.m_GangMine.card[1], Tile("1t"));
    EXPECT_EQ(logic.m_GangMine.card[2], Tile("4b"));
    EXPECT_EQ(logic.m_GangMine.cmd[2], CMD_WAN_GANG);
}

TEST_F(Judge, TingListsAndBestReadyHand) {
    SetHand(logic, 0, "1112345678999w");
    logic.SetHuList(0);
    // Slot 0 of the wait list is again a count, and the tiles follow in ascending order.
    EXPECT_EQ(logic.m_nHuList[0][0], 9);  // the nine gates wait on every wan
    // 1w completes 1111 (a gen), so it is the richest wait.
    EXPECT_EQ(logic.JudgeDajiao(0), 4);
    // With the higher limit the fan values show their real sums. Otherwise rich waits would all be
    // cut to the same number.
    logic.m_Config.m_nMaxFan = 99;
    logic.InitHuList(0);
    ASSERT_EQ(logic.m_nHuList[0][0], 9);
    // The fan list runs parallel to the wait list: slot 0 is the count, and slot i is the fan for
    // winning on the tile in slot i.
    EXPECT_EQ(logic.m_nHuListFan[0][0], 9);
    EXPECT_EQ(logic.m_nHuListFan[0][1], 4);  // 1w: 清一色 + 根
    EXPECT_EQ(logic.m_nHuListFan[0][2], 3);  // 2w
    EXPECT_TRUE(logic.IsInHuList(0, Tile("5w")));
    EXPECT_FALSE(logic.IsInHuList(0, Tile("5t")));

    // With a drawn tile, the best fan over every choice of discard.
    SetHand(logic, 0, "123w 456w 789w 11t 23t");
    logic.m_PlayerData[0].drawnCard = Tile("9b");
    EXPECT_EQ(logic.JudgeDajiao(0), 1);  // discard 9b, wait 1t/4t for a 平胡
    // Trying out discards changes the hand for a moment. These two checks show that the drawn tile
    // is back in its own field and not left in the b list.
    EXPECT_EQ(logic.m_PlayerData[0].suitList[2][0], 0);
    EXPECT_EQ(logic.m_PlayerData[0].drawnCard, Tile("9b"));
    SetHand(logic, 0, "123w 456w 1t 3t 5t 7t 9b");
    // 0 means that no choice leaves a ready hand, which keeps it apart from the cheapest ready
    // hand at 1.
    EXPECT_EQ(logic.JudgeDajiao(0), 0);
}

// No void suit is chosen in this mode, so the test is whether all three suits are present. The
// last step shows that melds count: the b tiles lie only in the peng.
TEST_F(Judge, FlowerPigNeedsAllThreeSuitsOrTheVoidSuit) {
    SetHand(logic, 0, "1w 1t 1b");
    EXPECT_TRUE(logic.JudgeHuaZhu(0));
    SetHand(logic, 0, "1w 1t");
    EXPECT_FALSE(logic.JudgeHuaZhu(0));
    AddTestMeld(logic, 0, MELD_KE, "5b");
    EXPECT_TRUE(logic.JudgeHuaZhu(0));
}

TEST_F(Judge, UnseenCopiesCountWallRestAndOtherHands) {
    logic.InitData();
    // Wall entries before this index count as dealt. InitData repeats the codes 0 to 26 four
    // times, so entry 100 is 100 - 81 = 19, which is 2b, and it is the only copy left in the wall.
    logic.m_nCountAllot = 100;  // wall entries 100..107 are 19..26
    SetHand(logic, 0, "2b 2b");
    SetHand(logic, 1, "2b");
    SetHand(logic, 2, "");
    SetHand(logic, 3, "5w");
    EXPECT_EQ(logic.FindNotOutCardCount(0, Tile("2b")), 2);  // wall 100 and chair 1
    // Chair 1 sees one copy fewer in its own hand but can't see the two of chair 0: one in the
    // wall and two there make 3.
    EXPECT_EQ(logic.FindNotOutCardCount(1, Tile("2b")), 3);
}
