/*
 * Checks the computer player's decisions against fixed table positions, and the memo of suit shape
 * readings behind them. The fixture writes a Position straight into a CGameLogical and attaches
 * the robot to it; a test then asks for a decision and compares the command, tile and hand
 * position chosen. Tables of cases share one engine and one robot, so each case starts by setting
 * the position up again. Choosing must not alter the chair's record, which several tests prove by
 * comparing its bytes before and after. The last two tests need no table and work on tile lists
 * alone.
 */
#include "rules/Robot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "rules/CGameLogical.h"
#include "rules/RobotShapes.h"

namespace {

// Each suit takes a block of nine codes: W(1) to W(9) are 0 to 8, T gives 9 to 17 and B gives 18
// to 26, so code / 9 is the suit. Faces must be 1 to 9: W(0) would wrap to 255 and T(0) would be
// the code of 9w.
constexpr uint8_t W(int face) {
    return static_cast<uint8_t>(face - 1);
}
constexpr uint8_t T(int face) {
    return static_cast<uint8_t>(8 + face);
}
constexpr uint8_t B(int face) {
    return static_cast<uint8_t>(17 + face);
}
// Lies above the last tile code, 26, and serves for no tile, no suit and no hand position alike.
constexpr uint8_t kNone = 255;
constexpr uint8_t kChair = 2;

struct Meld {
    uint8_t kind;
    uint8_t tile;
};

// One chair's situation: everything else at the table is empty.
struct Position {
    int mode = MODE_BLOOD_FLOW;
    uint8_t voidSuit = kNone;  // declared void suit (blood battle)
    std::vector<uint8_t> hand = {};
    uint8_t drawn = kNone;
    std::vector<Meld> melds = {};
    uint8_t huCount = 0;
    std::vector<uint8_t> otherPile = {};  // discards of chair 1
};

class RobotTest : public ::testing::Test {
  protected:
    // Puts the engine through OnInit and InitData first and only then writes the case over their
    // result, so that nothing set here is lost and cases run in a loop do not mix.
    void SetUpPosition(const Position& position) {
        logic.m_Config.m_nGameMode = position.mode;
        logic.OnInit();
        logic.InitData();
        logic.m_nCountAllot = 53;
        PLAYER_DATA& me = logic.m_PlayerData[kChair];
        for (uint8_t tile : position.hand) {
            logic.InsertToHand(kChair, tile);
        }
        // The count covers the listed tiles only; the drawn tile stays apart in drawnCard and is
        // not part of it.
        me.handCount = static_cast<uint8_t>(position.hand.size());
        me.drawnCard = position.drawn;
        me.huCount = position.huCount;
        STAND_CARD& stand = logic.m_StandCard[kChair];
        for (const Meld& meld : position.melds) {
            stand.meldKind[stand.meldCount] = meld.kind;
            stand.meldCard[stand.meldCount] = meld.tile;
            stand.meldTaken[stand.meldCount] = meld.tile;
            // A concealed gang comes from the chair itself; other melds are recorded as taken from
            // chair 0.
            stand.meldFrom[stand.meldCount] = meld.kind == MELD_ANGANG ? kChair : 0;
            ++stand.meldCount;
        }
        for (uint8_t tile : position.otherPile) {
            logic.AddTableCard(1, tile);
        }
        // The declared flag comes first, then the suit: {1, PAI_TONG} with a void suit, {0, 255}
        // without one.
        logic.m_DingQue[kChair] = {uint8_t(position.voidSuit != kNone), position.voidSuit};
        robot.Init(&logic, kChair);
        // Every setup returns the robot to level 0, so a test that wants another level must set it
        // after this call.
        robot.SetAILevel(0);
    }

    CGameLogical logic;
    Robot robot;
};

// The three slots are filled backwards. In the second case wan has 2 tiles, tiao 5 and tong 6: 3w
// goes to slot 2, 8w to slot 1, and with wan used up the lowest tiao, 1t, goes to slot 0.
TEST_F(RobotTest, ExchangeGivesTheShortestSuitFirst) {
    const struct {
        std::vector<uint8_t> hand = {};
        uint8_t expected[3];
    } cases[] = {
        // 1 tong, 5 tiao, 7 wan: the tong and the two lowest tiao, filled from the last slot.
        {{W(1), W(2), W(3), W(4), W(5), W(6), W(7), T(2), T(3), T(5), T(7), T(9), B(4)},
         {T(3), T(2), B(4)}},
        // 2 wan, 5 tiao, 6 tong: both wan, then the lowest tiao.
        {{W(3), W(8), T(1), T(1), T(4), T(6), T(9), B(2), B(3), B(4), B(5), B(6), B(9)},
         {T(1), W(8), W(3)}},
        // Equal smallest suits: the lower suit number gives.
        {{W(1), W(5), W(9), W(9), T(2), T(3), T(4), T(4), B(1), B(1), B(2), B(2), B(3)},
         {W(9), W(5), W(1)}},
    };
    for (const auto& c : cases) {
        SetUpPosition({.hand = c.hand});
        uint8_t out[3];
        robot.SelExChangeCard(out);
        // Compared slot by slot, so the right tiles in another order fail as well.
        EXPECT_EQ(std::vector<uint8_t>(out, out + 3),
                  std::vector<uint8_t>(c.expected, c.expected + 3));
    }
}

// The suit counts are 4-4-5, 7-3-3 and 5-7-1. The first two tie for the shortest, and the lower
// suit number wins; the third has a single shortest suit.
TEST_F(RobotTest, VoidSuitIsTheShortestLowerOnTies) {
    const struct {
        std::vector<uint8_t> hand = {};
        uint8_t suit;
    } cases[] = {
        {{W(1), W(2), W(3), W(4), T(1), T(2), T(3), T(4), B(1), B(2), B(3), B(4), B(5)}, PAI_WAN},
        {{W(1), W(2), W(3), W(4), W(5), W(6), W(7), T(1), T(2), T(3), B(1), B(2), B(3)}, PAI_TIAO},
        {{W(1), W(2), W(3), W(4), W(5), T(1), T(2), T(3), T(4), T(5), T(6), T(7), B(1)}, PAI_TONG},
    };
    for (const auto& c : cases) {
        SetUpPosition({.hand = c.hand});
        EXPECT_EQ(robot.DingQue(), c.suit);
    }
}

// A hand waiting on 2t or 5t, and one that is not ready.
const std::vector<uint8_t> kReadyHand = {W(1), W(2), W(3), W(4), W(5), W(6), W(7),
                                         W(8), W(9), T(2), T(2), T(5), T(5)};
// Holds the same pair of 5t as the ready hand, so one discard can offer a peng to both and only
// readiness decides the answer.
const std::vector<uint8_t> kUnreadyHand = {W(1), W(2), W(3), W(4), W(5), W(7), W(9),
                                           T(2), T(2), T(5), T(5), T(8), T(9)};

// The order tested is hu, gang, peng, cancel. A ready hand gives up a peng but not a gang, and a
// tile of the declared void suit is refused for both. The three flags are the offers as given: the
// gang cases offer one although the hands hold only two 5t.
TEST_F(RobotTest, AnswersToADiscard) {
    const struct {
        const char* what;
        int mode;
        uint8_t voidSuit;
        const std::vector<uint8_t>* hand;
        uint8_t discard;
        bool peng, gang, hu;
        uint8_t expected;
    } cases[] = {
        {"peng while not ready", MODE_BLOOD_FLOW, kNone, &kUnreadyHand, T(5), 1, 0, 0, CMD_PENG},
        {"ready: no peng", MODE_BLOOD_FLOW, kNone, &kReadyHand, T(5), 1, 0, 0, CMD_CANCEL},
        {"ready: gang all the same", MODE_BLOOD_FLOW, kNone, &kReadyHand, T(5), 1, 1, 0,
         CMD_ZHI_GANG},
        {"hu first", MODE_BLOOD_FLOW, kNone, &kReadyHand, T(5), 1, 1, 1, CMD_HU},
        {"nothing offered", MODE_BLOOD_FLOW, kNone, &kUnreadyHand, T(5), 0, 0, 0, CMD_CANCEL},
        {"void suit: no gang", MODE_BLOOD_FIGHT, PAI_TIAO, &kUnreadyHand, T(5), 1, 1, 0,
         CMD_CANCEL},
        {"void suit: no peng", MODE_BLOOD_FIGHT, PAI_TIAO, &kUnreadyHand, T(5), 1, 0, 0,
         CMD_CANCEL},
        {"other suit under the rule", MODE_BLOOD_FIGHT, PAI_TONG, &kUnreadyHand, T(5), 1, 0, 0,
         CMD_PENG},
    };
    for (const auto& c : cases) {
        SetUpPosition({.mode = c.mode, .voidSuit = c.voidSuit, .hand = *c.hand});
        // Builds the list of winning tiles for the hand just laid out, before the robot is asked;
        // the ready and unready cases differ in nothing but that hand.
        logic.InitHuList(kChair);
        // Chair 1 is recorded as the thrower of the tile being answered.
        logic.m_OutCard = {1, c.discard};
        EXPECT_EQ(robot.ChoosingCommon(c.peng, c.gang, c.hu), c.expected) << c.what;
    }
}

// After a draw the order differs from the answer to a discard: a gang comes before hu. A gang tile
// of the void suit is thrown instead, and if a gang is offered but no tile fits it, the drawn
// position 13 is chosen while the tile stays at 255.
TEST_F(RobotTest, AnswersAfterItsOwnDraw) {
    const struct {
        const char* what;
        Position position;
        bool anGang, wanGang, hu;
        uint8_t command, tile, index;
    } cases[] = {
        {"concealed gang beats self-drawn hu",
         {.hand = {W(1), W(1), W(1), W(2), W(3), W(4), W(5), W(6), W(7), T(2), T(2), T(2), T(5)},
          .drawn = W(1)},
         1,
         0,
         1,
         CMD_AN_GANG,
         W(1),
         kNone},
        {"added gang of the drawn tile",
         {.hand = {W(1), W(2), W(3), W(4), W(5), W(6), W(7), W(8), W(9), T(3)},
          .drawn = T(5),
          .melds = {{MELD_KE, T(5)}}},
         0,
         1,
         1,
         CMD_WAN_GANG,
         T(5),
         13},
        {"only hu", {.hand = kReadyHand, .drawn = T(5)}, 0, 0, 1, CMD_HU, kNone, kNone},
        {"void-suit gang is thrown instead",
         {.mode = MODE_BLOOD_FIGHT,
          .voidSuit = PAI_TONG,
          .hand = {W(1), W(2), W(3), W(4), W(5), W(6), W(7), W(8), W(9), T(1), B(3), B(3), B(3)},
          .drawn = B(3)},
         1,
         0,
         0,
         CMD_OUT_CARD,
         B(3),
         13},
        {"gang outside the void suit",
         {.mode = MODE_BLOOD_FIGHT,
          .voidSuit = PAI_TONG,
          .hand = {W(1), W(2), W(3), W(4), W(5), W(6), W(7), W(8), T(9), T(9), T(9), T(1), B(3)},
          .drawn = T(9)},
         1,
         0,
         0,
         CMD_AN_GANG,
         T(9),
         kNone},
        {"no gang tile to be found: the draw goes",
         {.hand = kUnreadyHand, .drawn = W(6)},
         1,
         0,
         0,
         CMD_OUT_CARD,
         kNone,
         13},
    };
    for (const auto& c : cases) {
        SetUpPosition(c.position);
        const PLAYER_DATA before = logic.m_PlayerData[kChair];
        EXPECT_EQ(robot.ChoosingCommonAfterMo(c.anGang, c.wanGang, c.hu), c.command) << c.what;
        // For hu the command says everything, so the selected tile and position are left
        // unchecked.
        if (c.command != CMD_HU) {
            EXPECT_EQ(robot.GetSelectedCard(), c.tile) << c.what;
            EXPECT_EQ(robot.GetSelectedIndex(), c.index) << c.what;
        }
        EXPECT_EQ(std::memcmp(&before, &logic.m_PlayerData[kChair], sizeof before), 0) << c.what;
    }
}

struct DiscardCase {
    const char* what;
    Position position;
    uint8_t aiLevel;
    // Positions run along the sorted hand and end at 12, with 13 for the draw: a hand of ten
    // starts at 3, a hand of seven at 6. In the third case the trailing 7w sorts ahead of the
    // tiao, so 9t, written twelfth, is at 12.
    uint8_t tile, index;
};

// Seven pairs save one: discarding 6t waits on 9t and discarding 9t waits on 6t, while the
// shape alone rates the lone 9t worst.
const std::vector<uint8_t> kSevenPairsHand = {W(1), W(1), W(3), W(3), W(5), W(5), W(7),
                                              W(7), T(2), T(2), T(4), T(4), T(6)};

// Counts include the draw: in the first blood flow case tiao has 4 tiles and tong 3 + 1 = 4, a tie
// that drops tong. In the edge-wait case 4w 5w wait on eight tiles of which three are seen,
// leaving 5, while 1t 2t wait on the four 3t, so 1t goes.
TEST_F(RobotTest, Discards) {
    const DiscardCase cases[] = {
        {"drawn void tile goes at once",
         {.mode = MODE_BLOOD_FIGHT,
          .voidSuit = PAI_TONG,
          .hand = {W(1), W(2), W(3), W(4), W(5), W(6), W(7), W(8), W(9), T(1), T(1), T(2), T(3)},
          .drawn = B(5)},
         0,
         B(5),
         13},
        {"lowest void tile of the hand",
         {.mode = MODE_BLOOD_FIGHT,
          .voidSuit = PAI_TIAO,
          .hand = {W(1), W(2), W(3), W(4), W(5), W(6), W(7), W(8), W(9), W(9), T(3), T(7), B(2)},
          .drawn = W(5)},
         0,
         T(3),
         10},
        {"lone tile before a partial sequence",
         {.mode = MODE_BLOOD_FIGHT,
          .voidSuit = PAI_TONG,
          .hand = {W(1), W(2), W(3), W(4), W(5), W(6), W(7), T(2), T(3), T(5), T(5), T(9), W(7)},
          .drawn = W(7)},
         0,
         T(9),
         12},
        {"only tile of its suit before partial sequences",
         {.mode = MODE_BLOOD_FIGHT,
          .voidSuit = PAI_WAN,
          .hand = {T(1), T(2), T(2), T(3), T(3), T(4), T(5), T(6), T(6), T(6), T(7), T(8), B(5)},
          .drawn = T(9)},
         0,
         B(5),
         12},
        {"among equally bad tiles a 1 or 9 goes first",
         {.mode = MODE_BLOOD_FIGHT,
          .voidSuit = PAI_TONG,
          .hand = {W(4), W(9), T(1), T(2), T(3), T(4), T(5), T(5), T(5), T(6), T(7), T(8), T(9)},
          .drawn = T(5)},
         0,
         W(9),
         1},
        {"an edge wait is worse than a two-sided one with tiles seen",
         {.hand = {W(4), W(5), W(7), W(8), W(9), T(1), T(2), T(5), T(5), T(7), T(8), T(9), T(9)},
          .drawn = T(9),
          .otherPile = {W(3), W(3), W(6)}},
         0,
         T(1),
         5},
        {"a better wait found later lowers a tile's level",
         {.hand = {W(1), W(1), W(4), W(4), W(6), W(7), T(2), T(3), T(5), T(5), T(5), T(7), T(8)},
          .drawn = T(9),
          .otherPile = {T(1), T(1)}},
         0,
         T(2),
         6},
        {"blood flow: the suit with fewest tiles is dropped, tong on ties",
         {.hand = {W(1), W(2), W(3), W(4), W(5), W(6), T(1), T(2), T(3), T(4), B(2), B(3), B(4)},
          .drawn = B(5)},
         0,
         B(2),
         10},
        {"blood flow: one suit shown, the smaller other suit is dropped",
         {.hand = {W(1), W(2), W(3), W(5), T(2), T(3), T(4), T(6), T(7), T(9)},
          .drawn = W(9),
          .melds = {{MELD_KE, B(5)}}},
         0,
         W(1),
         3},
        {"blood flow: the shown suit is kept even when its count ties",
         {.hand = {W(2), W(4), W(6), T(1), T(2), T(3), T(5), T(6), B(7), B(8)},
          .drawn = B(9),
          .melds = {{MELD_KE, B(5)}}},
         0,
         W(2),
         3},
        {"blood flow: two suits shown, the third is dropped",
         {.hand = {W(2), W(3), W(4), W(6), W(6), T(7), T(8)},
          .drawn = T(9),
          .melds = {{MELD_KE, B(5)}, {MELD_KE, T(5)}}},
         0,
         W(2),
         6},
        {"shape play keeps the waits it cannot see",
         {.hand = kSevenPairsHand, .drawn = T(9)},
         0,
         T(9),
         13},
        {"ready-hand search takes the first of equal waits",
         {.hand = kSevenPairsHand, .drawn = T(9)},
         3,
         T(6),
         12},
        {"winner in blood flow passes its draw on",
         {.hand = kReadyHand, .drawn = W(3), .huCount = 1},
         0,
         W(3),
         13},
    };
    for (const DiscardCase& c : cases) {
        SetUpPosition(c.position);
        // Has to follow SetUpPosition, which sets the level back to 0.
        robot.SetAILevel(c.aiLevel);
        const PLAYER_DATA before = logic.m_PlayerData[kChair];
        // The choice is made on a copy, so that the selection it stores does not stay in the
        // fixture's robot.
        Robot decision = robot;
        decision.ChoosingOutCard();
        EXPECT_EQ(decision.GetSelectedCard(), c.tile) << c.what;
        EXPECT_EQ(decision.GetSelectedIndex(), c.index) << c.what;
        EXPECT_EQ(std::memcmp(&before, &logic.m_PlayerData[kChair], sizeof before), 0) << c.what;
    }
}

TEST_F(RobotTest, WallWatchingRobotWaitsOnTilesStillInTheWall) {
    SetUpPosition({.hand = kSevenPairsHand, .drawn = T(9)});
    // Two 6t still in the wall and no 9t: waiting on 6t (discarding 9t) is the better wait.
    logic.m_nCountAllot = 100;
    // The codes start at offset 100, the same value as m_nCountAllot, and so form the undealt
    // rest: 100 + 8 = 108, four of each of the 27 tiles.
    const uint8_t rest[8] = {T(6), T(6), W(2), W(2), W(4), W(4), W(6), W(6)};
    std::memcpy(logic.m_nCardBuf + 100, rest, sizeof rest);

    Robot wallWatcher = robot;
    wallWatcher.SetAILevel(4);
    wallWatcher.ChoosingOutCard();
    EXPECT_EQ(wallWatcher.GetSelectedCard(), T(9));
    EXPECT_EQ(wallWatcher.GetSelectedIndex(), 13);

    // Counting what is visible instead, both waits look alike and the first one is kept.
    Robot counter = robot;
    // The hand with its draw shows one 6t and one 9t and the table shows neither, so three of each
    // are unseen. Only a look into the wall, as at level 4, tells the two waits apart.
    counter.SetAILevel(3);
    counter.ChoosingOutCard();
    EXPECT_EQ(counter.GetSelectedCard(), T(6));
}

TEST_F(RobotTest, FullSuitListWithTheDrawnTileLeavesTheHandAlone) {
    // Fourteen wan and a drawn wan: the list has no room for the draw, so it is weighed
    // without it and nothing is taken out of the list afterwards.
    SetUpPosition({.hand = {W(1), W(1), W(2), W(3), W(4), W(4), W(5), W(6), W(6), W(7), W(8), W(9),
                            W(9), W(9)},
                   .drawn = W(4)});
    const PLAYER_DATA before = logic.m_PlayerData[kChair];
    Robot decision = robot;
    decision.ChoosingOutCard();
    EXPECT_EQ(std::memcmp(&before, &logic.m_PlayerData[kChair], sizeof before), 0);
    // Any position up to the drawn tile is accepted; the test is about the untouched record, not
    // about which tile goes.
    EXPECT_LE(decision.GetSelectedIndex(), DRAWN_CARD_POS);
}

// The kept readings against reading each holding afresh: every holding of up to eight tiles
// in each suit (more than the memo's slots, so readings are evicted and read again), twice,
// and random longer ones.
TEST(RobotShapesTest, KeptReadingsEqualFreshOnes) {
    // Takes faces 0 to 8 in ascending order, reads them once afresh and then asks for the kept
    // reading in all three suits, where only the codes shift by 9. A failed ASSERT leaves just
    // this lambda, so the holdings after it are still tried.
    const auto expectSame = [](const std::vector<uint8_t>& faces) {
        const int n = static_cast<int>(faces.size());
        SuitShapeReading fresh;
        fresh.Read(faces.data(), n);
        for (int suit = 0; suit < 3; ++suit) {
            uint8_t tiles[LIST_MAX_TILES];
            for (int i = 0; i < n; ++i) {
                tiles[i] = static_cast<uint8_t>(faces[static_cast<size_t>(i)] + 9 * suit);
            }
            SuitShapeReading scratch;
            const SuitShapeReading& kept = ReadingOf(tiles, n, suit, scratch);
            // The scratch reading is the fallback for holdings that are not kept; getting it back
            // here would mean the memo was bypassed and the comparison proved nothing about it.
            ASSERT_NE(&kept, &scratch);
            ASSERT_EQ(kept.free, fresh.free) << n << " tiles, suit " << suit;
            for (int i = 0; i < n; ++i) {
                ASSERT_EQ(kept.level[i], fresh.level[i]) << "index " << i + 1;
                ASSERT_EQ(kept.partner[i], fresh.partner[i]) << "index " << i + 1;
            }
        }
    };
    std::vector<uint8_t> faces;
    std::vector<int> count(9, 0);
    // Chooses 0 to 4 copies of each face in turn, going deeper after each added copy, and reports
    // a holding once all nine faces are decided. It receives itself as a parameter because a
    // lambda cannot name itself. Faces are appended in rising order, so every list is sorted
    // without further work.
    const auto enumerate = [&](auto&& self, int face) -> void {
        if (face == 9) {
            expectSame(faces);
            return;
        }
        self(self, face + 1);
        while (count[face] < 4 && faces.size() < 8) {
            ++count[face];
            faces.push_back(static_cast<uint8_t>(face));
            self(self, face + 1);
        }
        // Deeper levels have already removed their own tiles, so exactly count[face] tiles at the
        // end belong to this level. Dropping them gives the caller back the list it passed in.
        faces.resize(faces.size() - static_cast<size_t>(count[face]));
        count[face] = 0;
    };
    for (int pass = 0; pass < 2; ++pass) {
        enumerate(enumerate, 0);
    }
    std::mt19937 random(19);
    for (int trial = 0; trial < 20000; ++trial) {
        std::vector<int> copies(9, 0);
        // Gives 9 to 14 tiles, starting just above the eight that the enumeration covers.
        const int n = 9 + static_cast<int>(random() % 6);
        faces.clear();
        while (static_cast<int>(faces.size()) < n) {
            const int face = static_cast<int>(random() % 9);
            // A fifth copy is thrown away and drawn again; nine faces with four copies each leave
            // ample room for 14 tiles, so the loop can finish.
            if (copies[face] < 4) {
                ++copies[face];
                faces.push_back(static_cast<uint8_t>(face));
            }
        }
        // The random draws come unordered, while the readings are compared on ascending lists as
        // in the enumeration.
        std::sort(faces.begin(), faces.end());
        expectSame(faces);
    }
}

TEST(RobotShapesTest, TileOutsideTheSuitIsReadButNotKept) {
    const uint8_t tiles[] = {W(1), W(2), 200};
    SuitShapeReading scratch;
    const SuitShapeReading& reading = ReadingOf(tiles, 3, PAI_WAN, scratch);
    EXPECT_EQ(&reading, &scratch);
    // 1w and 2w wait together; the stray code has no neighbour.
    EXPECT_EQ(scratch.free, 0b111);
    // Partners are numbered from 1, so that 0 can mean none: the 1w at index 0 names the second
    // tile.
    EXPECT_EQ(scratch.partner[0], 2);
    EXPECT_EQ(scratch.partner[2], 0);
}

}  // namespace
