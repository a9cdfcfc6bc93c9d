// The winning-tile panel on hand-made rounds: the unseen counts after discards, in melds and in
// the own hand, a tile with none left greyed, the all-gone line, and the panel following
// another player's peng of a winning tile in the next frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <map>
#include <string>

#include "engine/render/Label.h"
#include "table/Node_TingPanel.h"
#include "table/TableLayout.h"
#include "table/WinningTiles.h"
#include "table/preview/FullTable.h"
#include "tests/rules/RiggedRound.h"
#include "tests/rules/TileNotation.h"
#include "tests/support/TempDir.h"
#include "tests/table/TableScreen.h"

namespace {

// Chair 0 waits on 2w and 9t holding two of each; the others hold the other four.
RiggedRound::Setup OwnCopiesSetup() {
    return {.mode = MODE_BLOOD_FLOW,
            .dealer = 0,
            .hands = {"22w 333w 111t 222t 99t", "9t 777w 888w 999w 666b", "2w 111b 222b 333b 555t",
                      "2w 9t 444b 777b 777t 88t"},
            .dealerDraw = "5b",
            .draws = "1w 1w 1w 5b 4w"};
}

// Chair 0 waits on 3w and 6w; chair 2 holds a pair of 3w to peng.
RiggedRound::Setup PengSetup() {
    return {.mode = MODE_BLOOD_FLOW,
            .dealer = 0,
            .hands = {"45w 111t 222t 333t 99t", "3w 777w 888w 999w 666b", "33w 111b 222b 333b 55t",
                      "3w 9b 444b 777b 777t 88t"},
            .dealerDraw = "5b",
            .draws = "1w 1w"};
}

// Every chair with an open option passes it, but `claimer`, who pengs.
void answerOffers(RiggedRound& round, uint8_t claimer = INVALID_BYTE) {
    ASSERT_EQ(round.logic.m_sysPhase, PhaseChoosing);
    for (uint8_t chair = 0; chair < GAME_PLAYER; ++chair) {
        const uint8_t* options = round.logic.m_nChooseBuf[chair];
        if (chair != claimer && (options[OPT_PENG] || options[OPT_GANG] || options[OPT_HU])) {
            ASSERT_TRUE(round.Send(chair, CMD_CANCEL));
        }
    }
    if (claimer != INVALID_BYTE) {
        ASSERT_TRUE(round.Send(claimer, CMD_PENG));
    }
}

WinningTiles listOf(CGameLogical& logic) {
    return humanWinningTiles(logic, readHumanWaits(logic), TingTable{}, 0, INVALID_BYTE);
}

std::map<uint8_t, int> unseenByTile(const WinningTiles& tiles) {
    std::map<uint8_t, int> out;
    for (int i = 0; i < tiles.count; ++i) {
        out[tiles.tiles[i].tile] = tiles.tiles[i].unseen;
    }
    return out;
}

TEST(WinningTiles, CountsCopiesInTheOwnHandAndInEveryDiscardUntilAllAreGone) {
    RiggedRound round(OwnCopiesSetup());
    ASSERT_TRUE(round.DiscardDrawn(0));
    const uint8_t w2 = Tile("2w"), t9 = Tile("9t");
    struct Step {
        uint8_t chair;
        const char* discard;
        int w2Left, t9Left;
    };
    // Two of each in the own hand; then one after another every other copy is thrown.
    EXPECT_EQ(unseenByTile(listOf(round.logic)), (std::map<uint8_t, int>{{w2, 2}, {t9, 2}}));
    for (const Step& step : {Step{3, "2w", 1, 2}, Step{2, "2w", 0, 2}, Step{1, "9t", 0, 1}}) {
        ASSERT_TRUE(round.Discard(step.chair, step.discard)) << step.chair;
        EXPECT_EQ(unseenByTile(listOf(round.logic)),
                  (std::map<uint8_t, int>{{w2, step.w2Left}, {t9, step.t9Left}}))
            << "after chair " << int(step.chair) << " threw " << step.discard;
        EXPECT_FALSE(listOf(round.logic).allGone());
        answerOffers(round);
    }
    // The human's own draw holds 14 tiles: no list until a tile is thrown.
    EXPECT_EQ(listOf(round.logic).count, 0);
    ASSERT_TRUE(round.DiscardDrawn(0));
    ASSERT_TRUE(round.Discard(3, "9t"));
    EXPECT_TRUE(listOf(round.logic).allGone());
}

TEST(WinningTiles, ARaisedTileShowsWhatItsDiscardWouldWaitForAndAWinnerSeesNothing) {
    RiggedRound round(PengSetup());
    // Holding 14: the ting table's candidate 5b leads to the 3w / 6w wait.
    TingTable table{};
    table.candidates[0] = Tile("5b");
    const uint8_t waits[] = {2, Tile("3w"), Tile("6w")};
    std::copy(std::begin(waits), std::end(waits), table.winningTiles[0]);
    const uint8_t fans[] = {2, 1, 1};
    std::copy(std::begin(fans), std::end(fans), table.fans[0]);
    EXPECT_EQ(humanWinningTiles(round.logic, HumanWaits{}, table, 1, Tile("5b")).count, 2);
    EXPECT_EQ(humanWinningTiles(round.logic, HumanWaits{}, table, 1, Tile("1t")).count, 0);
    round.logic.m_PlayerData[0].huCount = 1;
    EXPECT_EQ(humanWinningTiles(round.logic, HumanWaits{}, table, 1, Tile("5b")).count, 0);
}

TEST(TingPanel, FollowsAnotherPlayersPengOfAWinningTileInTheNextFrame) {
    tabletest::TableScreen screen(MAHJONG_TEST_ASSETS);
    RiggedRound round(PengSetup());
    ASSERT_TRUE(round.DiscardDrawn(0));
    auto* panel = Node_TingPanel::create([&round] { return listOf(round.logic); });
    ASSERT_NE(panel, nullptr);
    panel->setPosition(480, 150);
    screen.scene()->addChild(panel);
    screen.advance(1.0f / 60);
    ASSERT_TRUE(panel->isVisible());
    ASSERT_EQ(panel->shown().count, 2);
    EXPECT_EQ(panel->unseenLabel(0)->getString(), "4 张");  // 3w: chair 1, chair 2 x2, chair 3

    ASSERT_TRUE(round.Discard(3, "3w"));
    screen.advance(1.0f / 60);
    EXPECT_EQ(panel->unseenLabel(0)->getString(), "3 张");
    answerOffers(round, 2);
    ASSERT_EQ(round.logic.m_StandCard[2].meldCount, 1);
    screen.advance(1.0f / 60);
    EXPECT_EQ(panel->unseenLabel(0)->getString(), "1 张");
    EXPECT_EQ(panel->unseenLabel(1)->getString(), "4 张");
    EXPECT_FALSE(panel->allGoneLabel()->isVisible());
}

// Over a table with full hands, where the desk puts it. The picture lands in
// $MAHJONG_SCREENSHOTS when it is set (to be looked at), else in a scratch folder.
TEST(TingPanel, GreysATileWithNoneLeftAndSaysWhenEveryTileIsGone) {
    tabletest::TableScreen screen(MAHJONG_TEST_ASSETS);
    table_preview::buildTable(screen.scene(), table_preview::TableLayoutCase::FullHands);
    auto* panel = Node_TingPanel::create(nullptr);
    ASSERT_NE(panel, nullptr);
    panel->setPosition(table_layout::tingPanelCorner());
    screen.scene()->addChild(panel, 20);
    WinningTiles tiles;
    tiles.count = 3;
    tiles.tiles[0] = {Tile("2w"), 2, 0};
    tiles.tiles[1] = {Tile("9b"), 1, 3};
    tiles.tiles[2] = {Tile("5b"), 4, 1};
    panel->show(tiles);
    testutil::TempDir scratch;
    const char* wanted = std::getenv("MAHJONG_SCREENSHOTS");
    const std::string folder = wanted && *wanted ? std::string(wanted) + "/" : scratch.path();
    EXPECT_TRUE(screen.screenshotAt(folder + "ting_panel.png"));
    EXPECT_TRUE(screen.missing().empty()) << *screen.missing().begin();
    EXPECT_EQ(panel->unseenLabel(0)->getString(), "0 张");
    EXPECT_NE(panel->unseenLabel(0)->getTextColor(), panel->unseenLabel(1)->getTextColor());
    EXPECT_FALSE(panel->allGoneLabel()->isVisible());

    tiles.count = 2;
    tiles.tiles[1].unseen = 0;
    panel->show(tiles);
    EXPECT_TRUE(screen.screenshotAt(folder + "ting_panel_all_gone.png"));
    EXPECT_TRUE(panel->allGoneLabel()->isVisible());
    EXPECT_EQ(panel->allGoneLabel()->getString(), Node_TingPanel::kAllGoneText);
    panel->show(WinningTiles{});
    EXPECT_FALSE(panel->isVisible());
}

}  // namespace
