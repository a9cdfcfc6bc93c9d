// Rounds replayed on rigged walls: each checks the records, the phase, the settlement lines
// and the coins of one situation of the rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/WriteLog.h"
#include "rules/RoundInvariants.h"
#include "tests/rules/RiggedRound.h"
#include "tests/rules/RiggedSetups.h"
#include "tests/rules/TileNotation.h"

namespace {

struct Line {
    int chair, other, money, fan;
    std::vector<uint8_t> types;
    bool operator==(const Line&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Line& line) {
    out << "(" << line.chair << "," << line.other << "," << line.money << ",fan " << line.fan
        << ",";
    for (uint8_t type : line.types) {
        out << " " << int(type);
    }
    return out << ")";
}

std::vector<Line> LinesOf(const RiggedRound& round, bool withGangLines = false) {
    std::vector<Line> lines;
    for (const HU_INFO& info : round.Lines()) {
        const bool gangLine = info.typeCount == 1 && info.types[0] == HU_SETTLE_GANG;
        if (withGangLines || !gangLine) {
            lines.push_back({info.chair,
                             info.otherChair,
                             info.GetMoney(),
                             info.fan,
                             {info.types, info.types + info.typeCount}});
        }
    }
    return lines;
}

std::vector<int64_t> Moved(const RiggedRound& round) {
    return {round.CoinsMoved(0), round.CoinsMoved(1), round.CoinsMoved(2), round.CoinsMoved(3)};
}

void ExpectConsistent(const RiggedRound& round) {
    std::string why;
    EXPECT_TRUE(CheckRoundInvariants(round.logic, &why)) << why;
}

class Scenario : public ::testing::Test {
  protected:
    void SetUp() override { mjlog::SetEnabled(false); }
    void TearDown() override { mjlog::SetEnabled(true); }
};

}  // namespace

TEST_F(Scenario, DealerGangsBeforeTheFirstDiscard) {
    RiggedRound round({.mode = MODE_BLOOD_FIGHT,
                       .dealer = 0,
                       .hands = {"5555w 123w 46w 789w 1t", "222t 333t 444t 55t 7t 8t",
                                 "666t 777t 888t 999t 5t", "11b 22b 33b 44b 55b 66b 7b"},
                       .dealerDraw = "1t",
                       .draws = "9b 8b",
                       .voids = {PAI_TONG, PAI_WAN, PAI_WAN, PAI_WAN}});
    CGameLogical& g = round.logic;
    EXPECT_EQ(g.m_nCurrentChair, 0);
    // 5555w 123w 46w 789w 11t: a concealed gang, or a win as 123 456 555 789 11.
    EXPECT_EQ(g.m_nChooseBuf[0][OPT_PENG], 1);
    EXPECT_EQ(g.m_nChooseBuf[0][OPT_HU], 1);

    ASSERT_TRUE(round.Send(0, CMD_AN_GANG, Tile("5w")));
    const STAND_CARD& melds = g.m_StandCard[0];
    ASSERT_EQ(melds.meldCount, 1);
    EXPECT_EQ(melds.meldKind[0], MELD_ANGANG);
    EXPECT_EQ(melds.meldCard[0], Tile("5w"));
    EXPECT_EQ(g.m_PlayerData[0].drawnCard, Tile("9b"));  // the replacement tile
    EXPECT_EQ(g.m_nLastCmd, CMD_AN_GANG);
    EXPECT_EQ(Moved(round), (std::vector<int64_t>{600, -200, -200, -200}));
    EXPECT_EQ(g.m_nGangMoney[0][0], 600);
    EXPECT_EQ(g.m_nGangMoney[0][2], 200);
    EXPECT_EQ(round.Balance(0), RiggedRound::kStartCoins + 600);
    ExpectConsistent(round);

    // Nothing claims the first discard: the chair after the dealer in play order draws.
    ASSERT_TRUE(round.DiscardDrawn(0));
    EXPECT_EQ(g.m_sysPhase, PhaseThinkingOutCard);
    EXPECT_EQ(g.m_nCurrentChair, 3);
    EXPECT_EQ(g.m_PlayerData[3].drawnCard, Tile("8b"));
    EXPECT_EQ(g.m_OutCard.card, Tile("9b"));  // reaches the pile with the next discard
    EXPECT_EQ(g.GetNumTableCards(0), 0);
    ASSERT_TRUE(round.DiscardDrawn(3));
    EXPECT_EQ(g.GetNumTableCards(0), 1);
    ExpectConsistent(round);
}

TEST_F(Scenario, DealerWinsBeforeTheFirstDiscard) {
    RiggedRound round(DealerWinsSetup());
    CGameLogical& g = round.logic;
    EXPECT_EQ(g.m_nChooseBuf[2][OPT_HU], 1);
    ASSERT_TRUE(round.Send(2, CMD_HU));
    // 平胡 + 天胡 is 7 fan, paid as the cap of 4: 8 bases from each chair.
    const std::vector<uint8_t> codes{HU_PING, HU_ADD_TIANHU};
    EXPECT_EQ(LinesOf(round), (std::vector<Line>{{0, 2, -800, 0, codes},
                                                 {1, 2, -800, 0, codes},
                                                 {3, 2, -800, 0, codes},
                                                 {2, 2, 2400, 0, codes}}));
    EXPECT_EQ(Moved(round), (std::vector<int64_t>{-800, -800, 2400, -800}));
    EXPECT_EQ(g.m_HuCurt[2].method, HM_ZIMO);
    EXPECT_EQ(g.m_PlayerData[2].state, PS_LEFT);
    EXPECT_EQ(g.m_nLastZiMoChair, 2);
    EXPECT_EQ(g.m_nCurrentChair, 1);
    EXPECT_EQ(g.m_PlayerData[1].drawnCard, Tile("5b"));
    ExpectConsistent(round);
}

TEST_F(Scenario, TwoWinnersOnOneDiscardBothPaidBothLeave) {
    RiggedRound round(TwoWinnersSetup());
    CGameLogical& g = round.logic;
    ASSERT_TRUE(round.DiscardDrawn(0));
    ASSERT_EQ(g.m_sysPhase, PhaseChoosing);
    ASSERT_TRUE(round.Send(1, CMD_HU));
    EXPECT_EQ(g.m_sysPhase, PhaseChoosing);  // chair 3 has still to answer
    ASSERT_TRUE(round.Send(3, CMD_HU));

    // 地胡: the dealer's first discard. Each winner is paid by the discarder, in the order of
    // the answers.
    const std::vector<uint8_t> codes{HU_PING, HU_ADD_DIHU};
    EXPECT_EQ(LinesOf(round), (std::vector<Line>{{0, 1, -800, 0, codes},
                                                 {1, 1, 800, 0, codes},
                                                 {0, 3, -800, 0, codes},
                                                 {3, 3, 800, 0, codes}}));
    EXPECT_EQ(Moved(round), (std::vector<int64_t>{-1600, 800, 0, 800}));
    EXPECT_EQ(g.m_PlayerData[1].state, PS_LEFT);
    EXPECT_EQ(g.m_PlayerData[3].state, PS_LEFT);
    EXPECT_EQ(g.m_nWinnerCount, 2);
    EXPECT_EQ(g.m_nPaoChair, 0);
    EXPECT_EQ(g.m_nLastCmd, CMD_HU);
    // The next draw follows the discarder, skipping the chairs that left.
    EXPECT_EQ(g.m_nCurrentChair, 2);
    EXPECT_EQ(g.m_PlayerData[2].drawnCard, Tile("7t"));
    EXPECT_EQ(g.m_OutCard.card, INVALID_BYTE);
    EXPECT_EQ(g.m_PlayerData[1].drawnCard, Tile("5t"));  // both show the won tile
    EXPECT_EQ(g.m_PlayerData[3].drawnCard, Tile("5t"));
    ExpectConsistent(round);
}

TEST_F(Scenario, HuBeatsAnEarlierPeng) {
    RiggedRound round(PengOrHuSetup());
    CGameLogical& g = round.logic;
    ASSERT_TRUE(round.DiscardDrawn(0));
    ASSERT_EQ(g.m_nChooseBuf[1][OPT_PENG], 1);
    ASSERT_EQ(g.m_nChooseBuf[3][OPT_HU], 1);
    ASSERT_TRUE(round.Send(1, CMD_PENG));
    ASSERT_TRUE(round.Send(3, CMD_HU));
    EXPECT_EQ(g.m_StandCard[1].meldCount, 0);
    EXPECT_EQ(g.m_PlayerData[3].state, PS_LEFT);
    EXPECT_EQ(LinesOf(round).size(), 2u);
    EXPECT_EQ(g.m_nCurrentChair, 2);
    ExpectConsistent(round);
}

TEST_F(Scenario, FalseHuVoidsThePengOfTheSameWindow) {
    RiggedRound round(PengOrHuSetup());
    CGameLogical& g = round.logic;
    ASSERT_TRUE(round.DiscardDrawn(0));
    ASSERT_TRUE(round.Send(2, CMD_HU));  // accepted without an option; judged at the close
    ASSERT_TRUE(round.Send(3, CMD_CANCEL));
    ASSERT_TRUE(round.Send(1, CMD_PENG));
    EXPECT_EQ(g.m_nHuWin[2], -96);
    EXPECT_EQ(g.m_StandCard[1].meldCount, 0);
    EXPECT_TRUE(LinesOf(round).empty());
    EXPECT_TRUE(round.moves.empty());
    // As if nobody had claimed: the chair after the discarder draws.
    EXPECT_EQ(g.m_sysPhase, PhaseThinkingOutCard);
    EXPECT_EQ(g.m_nCurrentChair, 3);
    EXPECT_EQ(g.m_PlayerData[3].drawnCard, Tile("7t"));
    ExpectConsistent(round);
}

namespace {
void PengAndAddTheFourthTile(RiggedRound& round) {
    CGameLogical& g = round.logic;
    ASSERT_TRUE(round.DiscardDrawn(0));
    ASSERT_EQ(g.m_nChooseBuf[1][OPT_HU], 1);
    ASSERT_TRUE(round.Send(1, CMD_CANCEL));
    ASSERT_TRUE(round.Send(3, CMD_PENG));
    ASSERT_EQ(g.m_nCurrentChair, 3);
    EXPECT_EQ(g.m_PlayerData[3].drawnCard, Tile("6b"));  // the highest tile, moved aside
    for (uint8_t chair : {3, 2, 1, 0}) {
        ASSERT_TRUE(round.DiscardDrawn(chair)) << int(chair);
        ASSERT_EQ(g.m_sysPhase, PhaseThinkingOutCard);
    }
    ASSERT_EQ(g.m_PlayerData[3].drawnCard, Tile("7w"));
    ASSERT_EQ(g.m_nChooseBuf[3][OPT_GANG], 1);
    round.moves.clear();
    ASSERT_TRUE(round.Send(3, CMD_WAN_GANG, Tile("7w")));
    EXPECT_EQ(g.m_StandCard[3].meldKind[0], MELD_WANGANG);
    EXPECT_EQ(Moved(round), (std::vector<int64_t>{-100, -100, -100, 300}));
    ASSERT_EQ(g.m_sysPhase, PhaseChoosing);  // only the hu of chair 1 is offered
    EXPECT_EQ(g.m_nChooseBuf[1][OPT_HU], 1);
    EXPECT_EQ(g.m_nChooseBuf[1][OPT_PENG] + g.m_nChooseBuf[0][OPT_HU] + g.m_nChooseBuf[2][OPT_HU],
              0);
}
}  // namespace

TEST_F(Scenario, RobbedAddedGangMakesTheGangerPayForAll) {
    RiggedRound round(AddedGangSetup());
    PengAndAddTheFourthTile(round);
    CGameLogical& g = round.logic;
    round.moves.clear();
    ASSERT_TRUE(round.Send(1, CMD_HU));
    // 平胡 + 抢杠 = 2 fan, 200 per payer, all paid by the ganger, who also hands over the 300
    // he collected for the gang.
    const std::vector<uint8_t> codes{HU_PING, HU_ADD_QIANGGANG};
    EXPECT_EQ(LinesOf(round), (std::vector<Line>{{3, 1, -500, 0, codes},
                                                 {3, 1, -200, 0, codes},
                                                 {3, 1, -200, 0, codes},
                                                 {1, 1, 900, 0, codes}}));
    EXPECT_EQ(Moved(round), (std::vector<int64_t>{0, 900, 0, -900}));
    EXPECT_EQ(g.m_nGangMoney[3][3], 0);
    EXPECT_EQ(g.m_nGangMoney[1][1], 200);  // paid 100 for the gang, received 300
    EXPECT_EQ(g.m_HuCurt[1].method, HM_ZIMO);
    EXPECT_EQ(g.m_HuCurt[1].loserCount, 3);
    EXPECT_EQ(g.m_StandCard[3].meldKind[0], MELD_KE);  // the gang is undone
    EXPECT_EQ(g.m_nLastCmd, CMD_HU);
    EXPECT_EQ(g.m_bQiangGang, 0);
    // Blood flow: the winner stays; the next draw follows it; the robbed tile waits to go to
    // the ganger's pile.
    EXPECT_EQ(g.m_PlayerData[1].huCount, 1);
    EXPECT_EQ(g.m_nCurrentChair, 0);
    EXPECT_EQ(g.m_OutCard.chair, 3);
    EXPECT_EQ(g.m_OutCard.card, Tile("7w"));
    ExpectConsistent(round);
}

TEST_F(Scenario, AddedGangNobodyRobsTheGangerDraws) {
    RiggedRound round(AddedGangSetup());
    PengAndAddTheFourthTile(round);
    CGameLogical& g = round.logic;
    ASSERT_TRUE(round.Send(1, CMD_CANCEL));
    EXPECT_EQ(g.m_sysPhase, PhaseThinkingOutCard);
    EXPECT_EQ(g.m_nCurrentChair, 3);
    EXPECT_EQ(g.m_PlayerData[3].drawnCard, Tile("9b"));
    EXPECT_EQ(g.m_nLastCmd, CMD_WAN_GANG);
    EXPECT_EQ(g.m_nBestClaimChair, 3);
    EXPECT_EQ(g.m_StandCard[3].meldKind[0], MELD_WANGANG);
    EXPECT_EQ(g.m_nGangMoney[3][3], 300);
    EXPECT_EQ(g.m_bQiangGang, 0);
    EXPECT_TRUE(LinesOf(round).empty());
    ExpectConsistent(round);
}

TEST_F(Scenario, BloodFlowWinnerWinsAgainGangsWhileReadyNeverPengs) {
    RiggedRound round(
        {.mode = MODE_BLOOD_FLOW,
         .dealer = 0,
         .hands = {"1b 2b 3b 4b 5b 6b 7b 8b 1w 2w 3w 4w 6w", "555w 123t 456t 789t 9t",
                   "11b 22b 33b 44b 66b 77b 8b", "1w 2w 3w 4w 6w 7w 8w 9w 1t 2t 3t 4t 6t"},
         .dealerDraw = "9t",
         .draws = "5w 9t 9w"});
    CGameLogical& g = round.logic;
    ASSERT_TRUE(round.DiscardDrawn(0));
    ASSERT_TRUE(round.Send(1, CMD_HU));
    EXPECT_EQ(g.m_PlayerData[1].huCount, 1);
    EXPECT_NE(g.m_PlayerData[1].state, PS_LEFT);
    // The chair after the winner draws: here the discarder again.
    ASSERT_EQ(g.m_nCurrentChair, 0);
    ASSERT_EQ(g.m_PlayerData[0].drawnCard, Tile("5w"));

    ASSERT_TRUE(round.DiscardDrawn(0));
    EXPECT_EQ(g.GetNumTableCards(0), 1);  // the tile won first has reached the pile
    ASSERT_EQ(g.m_sysPhase, PhaseChoosing);
    EXPECT_EQ(g.m_nChooseBuf[1][OPT_PENG], 0);  // a winner never pengs
    EXPECT_EQ(g.m_nChooseBuf[1][OPT_GANG], 1);  // 123456789t 9t stays ready on 9t
    EXPECT_FALSE(round.Send(1, CMD_PENG));
    round.moves.clear();
    ASSERT_TRUE(round.Send(1, CMD_ZHI_GANG));
    EXPECT_EQ(Moved(round), (std::vector<int64_t>{-200, 200, 0, 0}));
    ASSERT_EQ(g.m_PlayerData[1].drawnCard, Tile("9t"));
    ASSERT_EQ(g.m_nChooseBuf[1][OPT_HU], 1);

    const size_t linesBefore = LinesOf(round).size();
    round.moves.clear();
    ASSERT_TRUE(round.Send(1, CMD_HU));
    // Gangs count as at the first win (none); the replacement tile adds 杠开.
    const std::vector<uint8_t> codes{HU_PING, HU_ADD_GANGKAI};
    const std::vector<Line> lines = LinesOf(round);
    EXPECT_EQ(std::vector<Line>(lines.begin() + linesBefore, lines.end()),
              (std::vector<Line>{{0, 1, -200, 0, codes},
                                 {2, 1, -200, 0, codes},
                                 {3, 1, -200, 0, codes},
                                 {1, 1, 600, 0, codes}}));
    EXPECT_EQ(Moved(round), (std::vector<int64_t>{-200, 600, -200, -200}));
    EXPECT_EQ(g.m_PlayerData[1].huCount, 2);
    EXPECT_EQ(g.GetTableCards(1)[g.GetNumTableCards(1) - 1], Tile("9t"));
    EXPECT_EQ(g.m_nCurrentChair, 0);
    ExpectConsistent(round);
}

namespace {
// Chair 0 wins at once; chair 2 makes a concealed gang and is left not ready; chair 3 is a
// flower pig; chair 1 is ready on 5b / 8b (平胡). Then everybody passes to the wall's end.
void PlayToWallEnd(RiggedRound& round) {
    CGameLogical& g = round.logic;
    ASSERT_EQ(g.m_nChooseBuf[0][OPT_HU], 1);
    ASSERT_TRUE(round.Send(0, CMD_HU));
    ASSERT_EQ(g.m_nCurrentChair, 3);
    ASSERT_TRUE(round.DiscardDrawn(3));
    ASSERT_EQ(g.m_nCurrentChair, 2);
    ASSERT_TRUE(round.Send(2, CMD_AN_GANG, Tile("9w")));
    round.PassUntil(0);
    ASSERT_EQ(g.m_sysPhase, PhaseSetOver);
    EXPECT_EQ(g.m_nEndReason, 2);
}
}  // namespace

TEST_F(Scenario, WallEndInBloodFight) {
    RiggedRound round({.mode = MODE_BLOOD_FIGHT,
                       .dealer = 0,
                       .hands = {"123b 456b 789b 11t 23t", "123t 456t 789t 55b 67b",
                                 "9999w 66t 88t 33t 77t 8w", "11w 22w 33w 44w 55w 66w 7b"},
                       .dealerDraw = "4t",
                       .draws = "1w 2w 9b",
                       .voids = {PAI_WAN, PAI_WAN, PAI_TONG, PAI_TONG}});
    PlayToWallEnd(round);
    CGameLogical& g = round.logic;
    EXPECT_EQ(g.m_PlayerData[3].state, PS_HUAZHU);
    EXPECT_EQ(g.m_PlayerData[2].state, PS_NOT_TING);
    EXPECT_EQ(g.m_HuCurt[1].method, HM_DAJIAO);
    EXPECT_EQ(g.m_nNumFan[1], 1);
    const std::vector<Line> lines = LinesOf(round, true);
    // After the 天胡 lines: the pig pays 16 bases to each other chair, the winner included;
    // the ready chair collects from the chair not ready.
    const std::vector<uint8_t> pig{HU_SETTLE_HUAZHU};
    const std::vector<uint8_t> ready{HU_SETTLE_DAJIAO};
    const std::vector<uint8_t> gang{HU_SETTLE_GANG};
    EXPECT_EQ(std::vector<Line>(lines.begin() + 4, lines.end()),
              (std::vector<Line>{{0, 0, 1600, 0, pig},
                                 {1, 1, 1600, 0, pig},
                                 {2, 1, -100, 1, ready},
                                 {1, 1, 100, 1, ready},
                                 {2, 2, 1600, 0, pig},
                                 {3, 0, -1600, 0, pig},
                                 {3, 1, -1600, 0, pig},
                                 {3, 2, -1600, 0, pig},
                                 {0, 0, 0, 0, gang},
                                 {1, 1, 0, 0, gang},
                                 {2, 2, 0, 0, gang},
                                 {3, 3, 0, 0, gang}}));
    // The chair not ready returned its gang money (400) without an animation.
    int refunds = 0;
    for (const CoinMove& move : round.moves) {
        refunds += !move.animate;
    }
    EXPECT_EQ(refunds, 4);
    // 天胡 2400; gang 400 collected and returned; pig and ready money.
    EXPECT_EQ(Moved(round),
              (std::vector<int64_t>{2400 + 1600, -800 + 1700, -800 + 1500, -800 - 4800}));
    EXPECT_EQ(g.m_nScore[0], 4000);
    EXPECT_EQ(g.m_nScore[1], 900);
    EXPECT_EQ(g.m_nScore[2], 700);
    EXPECT_EQ(g.m_nScore[3], 0);  // -5600 floored
    ExpectConsistent(round);
}

TEST_F(Scenario, WallEndInBloodFlow) {
    RiggedRound round({.mode = MODE_BLOOD_FLOW,
                       .dealer = 0,
                       .hands = {"123b 456b 789b 11t 23t", "123t 456t 789t 55b 67b",
                                 "9999w 66t 88t 33t 77t 8w", "11w 22w 33w 44w 55w 6w 6t 7b"},
                       .dealerDraw = "4t",
                       .draws = "1w 2w 9b"});
    PlayToWallEnd(round);
    CGameLogical& g = round.logic;
    EXPECT_EQ(g.m_PlayerData[0].huCount, 1);  // the winner played on, and is not judged
    EXPECT_EQ(g.m_PlayerData[3].state, PS_HUAZHU);
    EXPECT_EQ(g.m_PlayerData[2].state, PS_NOT_TING);
    EXPECT_EQ(g.m_HuCurt[1].method, HM_DAJIAO);
    // 平胡 300; the gang's 600 from three chairs went back; pig and ready money.
    EXPECT_EQ(Moved(round),
              (std::vector<int64_t>{300 + 1600, -100 + 1700, -100 + 1500, -100 - 4800}));
    EXPECT_EQ(g.m_nGangMoney[2][2], 0);
    EXPECT_EQ(g.m_nScore[0], 1900);
    EXPECT_EQ(g.m_nScore[1], 1600);
    EXPECT_EQ(g.m_nScore[2], 1400);
    EXPECT_EQ(g.m_nScore[3], 0);
    ExpectConsistent(round);
}

namespace {
// The human deals, makes a concealed gang (600) and flees later; chair 1 is ready.
RiggedRound::Setup FleeSetup(uint16_t base) {
    return {.mode = MODE_BLOOD_FIGHT,
            .dealer = 0,
            .hands = {"5555w 123w 46w 789w 1t", "123t 456t 789t 55b 67b",
                      "22t 33t 8t 9t 44w 66w 7w 9w 1w", "1b 2b 3b 4b 1b 2b 3b 4b 9b 8b 4t 4t 6t"},
            .dealerDraw = "1t",
            .draws = "8t",
            .voids = {PAI_TONG, PAI_WAN, PAI_TONG, PAI_WAN},
            .base = base};
}

void GangThenFleeWith(RiggedRound& round, int tilesLeft) {
    CGameLogical& g = round.logic;
    ASSERT_TRUE(round.Send(0, CMD_AN_GANG, Tile("5w")));
    round.PassUntil(tilesLeft);
    ASSERT_EQ(ALL_CARD_COUNT - g.m_nCountAllot, tilesLeft);
    round.moves.clear();
    g.m_bFlee[0] = 1;
    g.HandleSetOver();
    ASSERT_EQ(g.m_sysPhase, PhaseSetOver);
    EXPECT_EQ(g.m_nEndReason, 0);
    EXPECT_TRUE(round.moves.empty());    // the flight moves no coins
    EXPECT_EQ(g.m_nGangMoney[0][0], 0);  // the gang money goes back to every payer
    for (int c = 1; c < GAME_PLAYER; ++c) {
        EXPECT_EQ(g.m_nGangMoney[c][c], 0);
    }
}
}  // namespace

TEST_F(Scenario, HumanFleesWithTenTilesLeft) {
    RiggedRound round(FleeSetup(100));
    GangThenFleeWith(round, 10);
    CGameLogical& g = round.logic;
    for (int c = 0; c < GAME_PLAYER; ++c) {
        EXPECT_EQ(g.m_nDaJiaoMoney[c], 0) << c;  // nobody is judged ready this early
        EXPECT_EQ(g.m_nScore[c], 0) << c;
    }
    EXPECT_NE(g.m_PlayerData[0].state, PS_NOT_TING);
    EXPECT_EQ(round.Balance(0), RiggedRound::kStartCoins + 600);  // the table charges the flight
    // Still one gang line per chair.
    EXPECT_EQ(LinesOf(round, true).size(), 4u);
}

TEST_F(Scenario, HumanFleesWithThreeTilesLeft) {
    RiggedRound round(FleeSetup(1000));
    GangThenFleeWith(round, 3);
    CGameLogical& g = round.logic;
    EXPECT_EQ(g.m_PlayerData[0].state, PS_NOT_TING);
    EXPECT_EQ(g.m_HuCurt[1].method, HM_DAJIAO);
    EXPECT_EQ(g.m_nDaJiaoMoney[1], 1000);
    EXPECT_EQ(g.m_nDaJiaoMoney[0], -1000);
    EXPECT_EQ(g.m_nScore[1], 1000);  // not floored, for every chair but the one that fled
    EXPECT_EQ(g.m_nScore[2], 0);
    EXPECT_EQ(g.m_nScore[0], 0);  // -1000 - 6 bases, floored
}
