// The table judgement against the list-walking one it was built from: every way of holding
// one suit alone, then many whole hands with melds, in both blood modes, void suits included.
// Hand type, gen count and pair must agree everywhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "base/WriteLog.h"
#include "rules/CGameLogical.h"
#include "rules/HandQueries.h"
#include "rules/SuitShapes.h"

namespace {

constexpr uint8_t kChair = 2;

struct Judgement {
    uint8_t type;
    uint8_t gens;
    uint8_t pair;
    bool operator==(const Judgement&) const = default;
};

class SuitShapes : public ::testing::Test {
  protected:
    void SetUp() override { mjlog::SetEnabled(false); }
    void TearDown() override { mjlog::SetEnabled(true); }

    void Reset(int mode) {
        logic.m_Config.m_nGameMode = mode;
        logic.OnInit();
        logic.InitData();
    }

    // Both judgements of the chair's hand, from the same start.
    std::pair<Judgement, Judgement> BothJudgements() {
        logic.m_nGenCount[kChair] = 77;
        logic.m_nJiang[kChair] = 77;
        const uint8_t byTables = logic.JudgeHuType(kChair);
        const Judgement tables{byTables, logic.m_nGenCount[kChair], logic.m_nJiang[kChair]};
        logic.m_nGenCount[kChair] = 77;
        logic.m_nJiang[kChair] = 77;
        const uint8_t byLists = logic.JudgeHuTypeByLists(kChair);
        const Judgement lists{byLists, logic.m_nGenCount[kChair], logic.m_nJiang[kChair]};
        return {tables, lists};
    }

    // The chair's hand asked as a value: the hand type, gens and pair of the list judgement
    // (`lists`), and JudgeHuaZhu, JudgeHu's list and JudgeFan of the chair.
    void ExpectWinOfAsTheChair(const Judgement& lists) {
        const HandWin win = WinOf(HandOfChair(logic, kChair));
        ASSERT_EQ(win.gens, lists.gens) << HandText();
        ASSERT_EQ(win.jiang, lists.pair) << HandText();
        ASSERT_EQ(win.flowerPig, logic.JudgeHuaZhu(kChair)) << HandText();
        logic.m_HuCurt[kChair].clear();
        const bool wins = logic.JudgeHu(kChair);
        ASSERT_EQ(win.Wins(), wins) << HandText();
        ASSERT_EQ(wins, !win.flowerPig && lists.type != 0) << HandText();
        const HU_CURT& curt = logic.m_HuCurt[kChair];
        if (wins) {
            ASSERT_EQ(win.type, lists.type) << HandText();
            ASSERT_EQ(win.methods.methodCount, curt.methodCount) << HandText();
            ASSERT_TRUE(
                std::equal(curt.nMethod, curt.nMethod + curt.methodCount, win.methods.nMethod))
                << HandText();
            ASSERT_EQ(win.fan, logic.JudgeFan(kChair)) << HandText();
        }
        logic.m_HuCurt[kChair].clear();
    }

    std::string HandText() const {
        std::string text;
        const PLAYER_DATA& hand = logic.m_PlayerData[kChair];
        for (int s = 0; s < 3; ++s) {
            for (int i = 1; i <= hand.suitList[s][0]; ++i) {
                text += std::to_string(hand.suitList[s][i]) + " ";
            }
        }
        const STAND_CARD& melds = logic.m_StandCard[kChair];
        for (int m = 0; m < melds.meldCount; ++m) {
            text += "| kind " + std::to_string(melds.meldKind[m]) + " tile " +
                    std::to_string(melds.meldCard[m]) + " ";
        }
        return text;
    }

    CGameLogical logic;
};

// Calls visit(counts) for every holding of one suit: 0-4 of each face, 14 tiles at most.
template <typename Visit>
void EveryHolding(std::array<uint8_t, 9>& counts, int face, int room, Visit& visit) {
    if (face == 9) {
        visit(counts);
        return;
    }
    for (int c = 0; c <= 4 && c <= room; ++c) {
        counts[face] = static_cast<uint8_t>(c);
        EveryHolding(counts, face + 1, room - c, visit);
    }
    counts[face] = 0;
}

}  // namespace

TEST_F(SuitShapes, EveryHoldingOfOneSuitIsJudgedAsTheListsJudgeIt) {
    Reset(MODE_BLOOD_FLOW);
    int holdings = 0;
    int wins = 0;
    auto visit = [&](const std::array<uint8_t, 9>& counts) {
        // Each holding in turn in one of the three suits, the other lists empty.
        const int suit = holdings % 3;
        for (auto& list : logic.m_PlayerData[kChair].suitList) {
            list[0] = 0;
        }
        uint8_t* list = logic.m_PlayerData[kChair].suitList[suit];
        for (int face = 0; face < 9; ++face) {
            for (int c = 0; c < counts[face]; ++c) {
                list[++list[0]] = static_cast<uint8_t>(suit * 9 + face);
            }
        }
        ++holdings;
        const auto [tables, lists] = BothJudgements();
        wins += lists.type != 0;
        if (!(tables == lists)) {
            ADD_FAILURE() << HandText() << ": tables " << int(tables.type) << "/"
                          << int(tables.gens) << "/" << int(tables.pair) << ", lists "
                          << int(lists.type) << "/" << int(lists.gens) << "/" << int(lists.pair);
        }
        ExpectWinOfAsTheChair(lists);
    };
    std::array<uint8_t, 9> counts{};
    EveryHolding(counts, 0, 14, visit);
    EXPECT_EQ(holdings, suitshapes::kSuitHoldings);
    EXPECT_GT(wins, 0);
}

// Each holding's word, worked out from its counts, gives every answer the list tests give
// for the same holding as a list, in every suit: also the answers no single-suit hand type
// shows on its own (the yao-jiu and 2-5-8 tests, the triplets' split, pairs only, gens).
TEST_F(SuitShapes, EveryHoldingsWordAnswersAsTheListTests) {
    int holdings = 0;
    auto visit = [&](const std::array<uint8_t, 9>& counts) {
        const int suit = holdings++ % 3;
        uint8_t list[LIST_SIZE] = {};
        suitshapes::SuitKey key = 0;
        for (int face = 0; face < 9; ++face) {
            key += counts[face] * suitshapes::FaceUnit(face);
            for (int c = 0; c < counts[face]; ++c) {
                list[++list[0]] = static_cast<uint8_t>(suit * 9 + face);
            }
        }
        const suitshapes::SuitShape word = suitshapes::ShapeOf(key);
        uint8_t pair = INVALID_BYTE;
        const int normal = CGameLogical::ListJudgeNormal32(list, pair);
        uint8_t pengPair = INVALID_BYTE;
        bool no456 = true;
        bool all258 = true;
        for (int i = 1; i <= list[0]; ++i) {
            no456 = no456 && !CGameLogical::Is456(list[i]);
            all258 = all258 && CGameLogical::Is258(list[i]);
        }
        ASSERT_EQ(word.Normal(), normal) << key;
        if (normal == 2) {
            ASSERT_EQ(word.PairFace(), pair % 9) << key;
        }
        ASSERT_EQ(word.PengPeng(), CGameLogical::ListJudgePengPeng(list, pengPair)) << key;
        ASSERT_EQ(word.Pairs(), CGameLogical::ListJudgeDui(list)) << key;
        ASSERT_EQ(word.YaoJiu(), no456 && CGameLogical::ListJudgeYaoJiu(list)) << key;
        ASSERT_EQ(word.All258(), all258) << key;
        ASSERT_EQ(word.Gens(), CGameLogical::ListGenCount(list)) << key;
        ASSERT_EQ((word.Bits() & suitshapes::SuitShape::kHoldsTiles) != 0, list[0] != 0) << key;
        // The walk of the list reads the same word.
        suitshapes::SuitShape looked;
        ASSERT_TRUE(suitshapes::LookUp(list, &looked)) << key;
        ASSERT_EQ(looked.Bits(), word.Bits()) << key;
    };
    std::array<uint8_t, 9> counts{};
    EveryHolding(counts, 0, 14, visit);
}

// The shapes one tile away, worked out together for the ting lists, are those of the
// holdings themselves.
TEST_F(SuitShapes, ShapesOneTileAwayAreTheHoldingsOwn) {
    auto visit = [&](const std::array<uint8_t, 9>& counts) {
        suitshapes::SuitKey key = 0;
        int tiles = 0;
        for (int face = 0; face < 9; ++face) {
            key += counts[face] * suitshapes::FaceUnit(face);
            tiles += counts[face];
        }
        suitshapes::SuitShape held;
        suitshapes::SuitShape withFace[9];
        const uint16_t addable = suitshapes::ShapesAround(key, tiles, &held, withFace);
        ASSERT_EQ(held.Bits(), suitshapes::ShapeOf(key).Bits()) << key;
        for (int face = 0; face < 9; ++face) {
            const bool fits = tiles < 14 && counts[face] < 4;
            ASSERT_EQ(((addable >> face) & 1) != 0, fits) << key << " face " << face;
            if (fits) {
                ASSERT_EQ(withFace[face].Bits(),
                          suitshapes::ShapeOf(key + suitshapes::FaceUnit(face)).Bits())
                    << key << " face " << face;
            }
        }
    };
    std::array<uint8_t, 9> counts{};
    EveryHolding(counts, 0, 14, visit);
}

// Whole hands: melds of every kind, tiles from one, two or three suits, complete hands built
// on purpose and then often spoiled, blood fight with a void suit and blood flow after a win.
TEST_F(SuitShapes, RandomWholeHandsAreJudgedAsTheListsJudgeThem) {
    std::mt19937 rng(20261224);
    auto below = [&rng](int n) { return static_cast<int>(rng() % unsigned(n)); };
    std::array<int, 32> typesSeen{};
    for (int round = 0; round < 200000; ++round) {
        const int mode = below(2) == 0 ? MODE_BLOOD_FIGHT : MODE_BLOOD_FLOW;
        Reset(mode);
        PLAYER_DATA& hand = logic.m_PlayerData[kChair];
        hand.huCount = static_cast<uint8_t>(mode == MODE_BLOOD_FLOW ? below(2) : 0);
        logic.m_DingQue[kChair] = {1, static_cast<uint8_t>(below(3))};
        std::array<int, 27> left;
        left.fill(4);
        const int suits = 1 + below(3);
        const int firstSuit = below(3);
        auto tileOf = [&](int face) {
            return static_cast<uint8_t>((firstSuit + below(suits)) % 3 * 9 + face);
        };
        // Takes copies of a tile when they are still there.
        auto take = [&](uint8_t tile, int copies) {
            if (tile >= 27 || left[tile] < copies) {
                return false;
            }
            left[tile] -= copies;
            return true;
        };
        STAND_CARD& melds = logic.m_StandCard[kChair];
        const int meldCount = below(5);
        for (int m = 0; m < meldCount; ++m) {
            const uint8_t kind = static_cast<uint8_t>(below(5));
            const uint8_t tile = tileOf(below(kind == MELD_SHUN ? 7 : 9));
            const bool taken = kind == MELD_SHUN
                                   ? take(tile, 1) && take(tile + 1, 1) && take(tile + 2, 1)
                                   : take(tile, kind == MELD_KE ? 3 : 4);
            if (taken) {
                melds.meldKind[melds.meldCount] = kind;
                melds.meldCard[melds.meldCount] = tile;
                ++melds.meldCount;
            }
        }
        std::vector<uint8_t> tiles;
        const int target = 14 - 3 * melds.meldCount - below(2);
        const int shape = below(3);
        while (static_cast<int>(tiles.size()) < target) {
            const int room = target - static_cast<int>(tiles.size());
            uint8_t tile = tileOf(below(9));
            int copies = 1;
            if (shape == 0 && room >= 3) {  // sets and a pair
                copies = below(2) == 0 ? 3 : 0;
                if (copies == 0 && tile % 9 < 7 && take(tile, 1) && take(tile + 1, 1)) {
                    if (take(tile + 2, 1)) {
                        tiles.insert(tiles.end(), {tile, uint8_t(tile + 1), uint8_t(tile + 2)});
                        continue;
                    }
                    ++left[tile];
                    ++left[tile + 1];
                }
                copies = 3;
            } else if (shape <= 1 && room >= 2) {  // pairs
                copies = 2;
            }
            if (copies > 0 && take(tile, copies)) {
                tiles.insert(tiles.end(), copies, tile);
            } else if (take(tile, 1)) {
                tiles.push_back(tile);
            }
        }
        if (below(3) == 0) {  // spoil one tile
            tiles[below(static_cast<int>(tiles.size()))] = tileOf(below(9));
        }
        for (uint8_t tile : tiles) {
            logic.InsertToHand(kChair, tile);
        }
        hand.handCount = static_cast<uint8_t>(tiles.size());
        const auto [tables, lists] = BothJudgements();
        ++typesSeen[lists.type];
        ASSERT_EQ(tables, lists) << "mode " << mode << ": " << HandText() << " tables "
                                 << int(tables.type) << " lists " << int(lists.type);
        // The whole win, additions included, goes through the same type, also when the hand
        // is asked as a value.
        ExpectWinOfAsTheChair(lists);
    }
    for (int type = HU_PING; type <= HU_QINGLONGQIDUI; ++type) {
        EXPECT_GT(typesSeen[type], 0) << "hand type " << type << " never came up";
    }
}

// A hand as a value holding a fifth copy lies outside the tables and is judged by the list
// walk, as the engine judges such a hand: a wait on a tile the hand holds four times, and a
// win with it.
TEST_F(SuitShapes, AFifthCopyIsJudgedByTheListWalk) {
    Reset(MODE_BLOOD_FLOW);
    for (const uint8_t tile : {0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 8, 8, 8}) {
        logic.InsertToHand(kChair, tile);
    }
    const Hand hand = HandOfChair(logic, kChair);
    const HandWaits waits = WaitsOf(hand);
    logic.InitHuListByJudging(kChair);
    const uint8_t* list = logic.GetHuList(kChair);
    ASSERT_EQ(waits.count, list[0]);
    EXPECT_TRUE(std::equal(waits.tile, waits.tile + waits.count, list + 1));
    EXPECT_NE(std::find(waits.tile, waits.tile + waits.count, uint8_t{0}),
              waits.tile + waits.count);
    const HandWin win = WinOf(hand.With(0));
    EXPECT_EQ(win.type, HU_QINGYISE);
    logic.InsertToHand(kChair, 0);
    EXPECT_TRUE(logic.JudgeHu(kChair));
    EXPECT_EQ(win.fan, logic.JudgeFan(kChair));
}

// Lists the tables do not cover (out of order, a fifth copy) still get the list judgement.
TEST_F(SuitShapes, ListsOutsideTheTablesFallBackToTheListJudgement) {
    uint8_t list[LIST_SIZE] = {3, 2, 1, 0};
    suitshapes::SuitShape shape;
    EXPECT_FALSE(suitshapes::LookUp(list, &shape));
    const uint8_t five[LIST_SIZE] = {5, 4, 4, 4, 4, 4};
    EXPECT_FALSE(suitshapes::LookUp(five, &shape));
    const uint8_t mixed[LIST_SIZE] = {2, 8, 9};
    EXPECT_FALSE(suitshapes::LookUp(mixed, &shape));
    const uint8_t pair[LIST_SIZE] = {2, 13, 13};
    ASSERT_TRUE(suitshapes::LookUp(pair, &shape));
    EXPECT_EQ(shape.Normal(), 2);
    EXPECT_EQ(shape.PairFace(), 4);
}

// A list is looked up only in its own suit: a tile below or above the suit, a code past every
// suit or a count past the list's room puts it outside, in whichever place of the list.
TEST_F(SuitShapes, ListsReachingOutOfTheirSuitAreOutsideTheTables) {
    struct Case {
        std::array<uint8_t, LIST_SIZE> list;
        int suit;
        bool within;
    };
    const Case cases[] = {
        {{0}, 1, true},
        {{3, 9, 13, 17}, 1, true},
        {{1, 8}, 1, false},          // the suit below, alone
        {{3, 8, 9, 10}, 1, false},   // the suit below, first
        {{3, 9, 10, 18}, 1, false},  // the suit above, last
        {{1, 26}, 2, true},
        {{1, 27}, 2, false},           // past every suit
        {{2, 20, 200}, 2, false},      // a byte no tile has, last
        {{2, 18, 18 + 32}, 2, false},  // a byte that names a face of the suit once cut to five bits
        {{15, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4}, 0, false},  // past the list's room
    };
    for (const Case& c : cases) {
        suitshapes::SuitShape shape;
        EXPECT_EQ(suitshapes::ShapeOfSuitList(c.list.data(), c.suit, &shape), c.within)
            << "list of " << int(c.list[0]) << " in suit " << c.suit << ", first "
            << int(c.list[1]);
    }
}

// The walk starts at the place its count names: at every count, a sorted list of the suit is
// read as its key reads, and the same list with any one place falling, or holding a tile just
// below or just above the suit, is outside.
TEST_F(SuitShapes, EveryCountAndEveryPlaceOfTheWalkIsTested) {
    for (int suit = 0; suit < 3; ++suit) {
        for (int n = 0; n <= LIST_MAX_TILES; ++n) {
            std::array<uint8_t, LIST_SIZE> list{};
            list[0] = static_cast<uint8_t>(n);
            for (int i = 0; i < n; ++i) {
                list[i + 1] = static_cast<uint8_t>(suit * 9 + i * 9 / n);
            }
            suitshapes::SuitKey key = 0;
            ASSERT_TRUE(suitshapes::KeyOf(list.data(), &key)) << "count " << n;
            suitshapes::SuitShape shape;
            ASSERT_TRUE(suitshapes::ShapeOfSuitList(list.data(), suit, &shape)) << "count " << n;
            EXPECT_EQ(shape.Bits(), suitshapes::ShapeOf(key).Bits()) << "count " << n;
            for (int place = 1; place <= n; ++place) {
                for (int stray : {suit * 9 - 1, suit * 9 + 9}) {
                    auto strayed = list;
                    strayed[place] = static_cast<uint8_t>(stray);
                    EXPECT_FALSE(suitshapes::ShapeOfSuitList(strayed.data(), suit, &shape))
                        << "count " << n << ", tile " << stray << " at place " << place;
                }
                if (place < n && list[place] != list[place + 1]) {
                    auto falling = list;
                    std::swap(falling[place], falling[place + 1]);
                    EXPECT_FALSE(suitshapes::ShapeOfSuitList(falling.data(), suit, &shape))
                        << "count " << n << ", places " << place << " and " << place + 1;
                }
            }
        }
    }
}

// After a ting list, a tile added through InsertToHand is judged from the suit's part; a list
// changed behind the engine's back afterwards (the computer player writes lists directly) must
// not keep the noted shape, nor may a note outlive the holding it was taken on.
TEST_F(SuitShapes, ShapesNotedOnInsertFollowTheListsAsTheyAre) {
    std::mt19937 rng(7);
    for (int round = 0; round < 3000; ++round) {
        Reset(round % 2 == 0 ? MODE_BLOOD_FIGHT : MODE_BLOOD_FLOW);
        logic.m_bFirstTurn = 0;
        std::array<int, 27> left;
        left.fill(4);
        const int suits = 1 + static_cast<int>(rng() % 3);
        for (int n = 0; n < 13;) {
            const uint8_t tile = static_cast<uint8_t>(rng() % (9u * suits));
            if (left[tile] > 0) {
                --left[tile];
                logic.InsertToHand(kChair, tile);
                ++n;
            }
        }
        logic.InitHuList(kChair);
        for (uint8_t tile = 0; tile < 9 * suits; ++tile) {
            logic.InsertToHand(kChair, tile);
            const auto [tables, lists] = BothJudgements();
            ASSERT_EQ(tables, lists) << "added " << int(tile) << ": " << HandText();
            // Noted again, and not judged before the changes below.
            logic.DeleteFromHand(kChair, tile);
            logic.InsertToHand(kChair, tile);
            // The added tile turned into its neighbour in place, as a direct write would.
            uint8_t* list = logic.m_PlayerData[kChair].suitList[tile / 9];
            uint8_t* added = std::find(list + 1, list + 1 + list[0], tile);
            const uint8_t neighbour = static_cast<uint8_t>(tile % 9 == 8 ? tile - 1 : tile + 1);
            *added = neighbour;
            std::sort(list + 1, list + 1 + list[0]);
            const auto [changedTables, changedLists] = BothJudgements();
            ASSERT_EQ(changedTables, changedLists) << "changed: " << HandText();
            // The parts follow the changed hand, and then the list is put back as noted: the
            // note was of the holding before, so it no longer answers.
            logic.InitHuList(kChair);
            *std::find(list + 1, list + 1 + list[0], neighbour) = tile;
            std::sort(list + 1, list + 1 + list[0]);
            const auto [backTables, backLists] = BothJudgements();
            ASSERT_EQ(backTables, backLists) << "put back: " << HandText();
            logic.DeleteFromHand(kChair, tile);
            logic.InitHuList(kChair);
        }
    }
}

// Codes without a list of their own are refused, and no list or record beyond changes.
TEST_F(SuitShapes, TilesWithoutAListAreNotInserted) {
    Reset(MODE_BLOOD_FLOW);
    logic.InsertToHand(kChair, 5);
    const PLAYER_DATA before = logic.m_PlayerData[kChair];
    const PLAYER_DATA next = logic.m_PlayerData[kChair + 1];
    for (const uint8_t tile : {uint8_t(45), uint8_t(200), INVALID_BYTE}) {
        logic.InsertToHand(kChair, tile);
        EXPECT_FALSE(logic.DeleteFromHand(kChair, tile));
        EXPECT_EQ(std::memcmp(&before, &logic.m_PlayerData[kChair], sizeof before), 0) << int(tile);
        EXPECT_EQ(std::memcmp(&next, &logic.m_PlayerData[kChair + 1], sizeof next), 0) << int(tile);
    }
}
