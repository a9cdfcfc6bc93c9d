// Whatever chair, command, phase and payload arrive, a refused command changes nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/WriteLog.h"
#include "rules/RoundInvariants.h"
#include "tests/rules/RiggedSetups.h"
#include "tests/rules/TileNotation.h"

namespace {

// Copies the object's own bytes, so T must hold its data directly. An array binds by reference and
// is copied whole, but a pointer or a vector would add only its handle, and changes behind it
// would go unnoticed.
template <typename T>
void Append(std::vector<uint8_t>& bytes, const T& value) {
    const uint8_t* raw = reinterpret_cast<const uint8_t*>(&value);
    bytes.insert(bytes.end(), raw, raw + sizeof(T));
}

// Everything a command may change, as bytes (the latest self-drawn winner is left out: every
// command of the discard phase clears it, accepted or not).
std::vector<uint8_t> Snapshot(const RiggedRound& round) {
    // A new engine field that a command can change has to be added here, or a refused command
    // could alter it without failing a test. Settlement lines, coin moves and round-over calls
    // enter as counts, which is enough to notice an added one.
    const CGameLogical& g = round.logic;
    std::vector<uint8_t> bytes;
    Append(bytes, g.m_PlayerData);
    Append(bytes, g.m_StandCard);
    Append(bytes, g.m_ExChange);
    Append(bytes, g.m_DingQue);
    Append(bytes, g.m_nChooseBuf);
    Append(bytes, g.m_OutCard);
    Append(bytes, g.m_nTableCards);
    Append(bytes, g.m_nTableCount);
    Append(bytes, g.m_HuCurt);
    Append(bytes, g.m_nHuWin);
    Append(bytes, g.m_nHuLose);
    Append(bytes, g.m_nGangMoney);
    Append(bytes, g.m_nScore);
    Append(bytes, g.m_nHuList);
    Append(bytes, g.m_nHuClaimChair);
    Append(bytes, g.m_nHuClaimCount);
    Append(bytes, g.m_nBestClaimChair);
    Append(bytes, g.m_nLastCmd);
    Append(bytes, g.m_sysPhase);
    Append(bytes, g.m_nCurrentChair);
    Append(bytes, g.m_nCountAllot);
    Append(bytes, g.m_bQiangGang);
    Append(bytes, round.human.GetCoins());
    Append(bytes, round.Lines().size());
    Append(bytes, round.moves.size());
    Append(bytes, round.logicOvers);
    return bytes;
}

struct Refusal {
    const char* what;
    uint8_t chair;
    uint8_t cmd;
    std::vector<uint8_t> payload;  // sent with its own length; empty = no payload at all
};

// Sends the cases one after another to the same round and compares each result with the single
// snapshot taken at the start. This works only because a refusal leaves no trace: once a case does
// change something, the cases after it fail the comparison too, so the first failure reported is
// the one to read.
void ExpectAllRefused(RiggedRound& round, const std::vector<Refusal>& cases) {
    const std::vector<uint8_t> before = Snapshot(round);
    for (const Refusal& c : cases) {
        // An empty vector may return a non-null data pointer, so the missing payload is made
        // explicit as null with length 0.
        const void* payload = c.payload.empty() ? nullptr : c.payload.data();
        EXPECT_EQ(
            round.logic.OnGameMessage(c.chair, c.cmd, payload, static_cast<int>(c.payload.size())),
            0)
            << c.what;
        EXPECT_EQ(Snapshot(round), before) << c.what;
    }
    std::string why;
    // The snapshot shows only that nothing moved; this also checks that the state the cases
    // started from was consistent.
    EXPECT_TRUE(CheckRoundInvariants(round.logic, &why)) << why;
}

class Refusals : public ::testing::Test {
  protected:
    void SetUp() override { mjlog::SetEnabled(false); }
    void TearDown() override { mjlog::SetEnabled(true); }
};

// As long as the payload RiggedRound::Send uses for accepted commands, so these cases are not
// refused for being short.
const std::vector<uint8_t> kEight(8, 0);

}  // namespace

TEST_F(Refusals, ExchangeAndVoidSuit) {
    RiggedRound round(TwoWinnersSetup());
    CGameLogical& g = round.logic;
    // Back to the start of a round on the same rigged hands: exchange phase.
    g.m_ExChange[0].sent = 0;
    // Only chair 0 is reopened. The other chairs keep the exchange they made while the round was
    // set up, which is what makes chair 1's attempt a second one.
    g.m_sysPhase = PhaseExChange;
    // Entry 0 of a suit list is its count, so entry 1 is the first tile, here 1b. The chair holds
    // two of them, so in the cases with held twice only the third tile is at fault.
    const uint8_t held = g.m_PlayerData[0].suitList[2][1];  // chair 0 holds only tong
    ExpectAllRefused(
        round,
        {
            {"a tile not held", 0, CMD_EXCHANGE, {held, held, Tile("5w")}},
            {"one copy given three times", 0, CMD_EXCHANGE, {Tile("9b"), Tile("9b"), Tile("9b")}},
            {"invalid code", 0, CMD_EXCHANGE, {held, 27, held}},
            {"no tile", 0, CMD_EXCHANGE, {255, 255, 255}},
            {"payload too short", 0, CMD_EXCHANGE, {held, held}},
            {"no payload", 0, CMD_EXCHANGE, {}},
            {"second exchange", 1, CMD_EXCHANGE, {Tile("1w"), Tile("2w"), Tile("3w")}},
            {"chair out of range", 4, CMD_EXCHANGE, {held, held, held}},
            {"other command", 0, CMD_OUT_CARD, kEight},
        });

    // Again one chair is reopened, so chair 1's earlier choice still stands and its new one counts
    // as a repeat.
    g.m_DingQue[2].chosen = 0;
    g.m_sysPhase = PhaseDingQue;
    // Suits run from 0 to 2, so 3 is the first value past the range.
    ExpectAllRefused(round, {
                                {"suit 3", 2, CMD_DING_QUE, {3}},
                                {"suit 255", 2, CMD_DING_QUE, {255}},
                                {"no payload", 2, CMD_DING_QUE, {}},
                                {"second choice", 1, CMD_DING_QUE, {0}},
                                {"other command", 2, CMD_EXCHANGE, kEight},
                            });
}

TEST_F(Refusals, DiscardPhase) {
    RiggedRound round(AddedGangSetup());
    CGameLogical& g = round.logic;
    ASSERT_TRUE(round.DiscardDrawn(0));
    // Chair 1 could win on the dealer's 7w with its 6w and 8w, so it has to pass before chair 3's
    // peng can go through.
    ASSERT_TRUE(round.Send(1, CMD_CANCEL));
    ASSERT_TRUE(round.Send(3, CMD_PENG));
    // Chair 3 holds ten tiles (positions 3 to 12) and 6b apart, and a peng of 7w.
    ASSERT_EQ(g.m_PlayerData[3].handCount, 10);
    // Hand positions are aligned to the end: with ten tiles the first is 13 - 10 = 3, and the
    // drawn tile follows at 13. Positions 2 and 14 are therefore the nearest wrong values on each
    // side.
    ExpectAllRefused(
        round, {
                   {"position below the hand", 3, CMD_OUT_CARD, {2}},
                   {"position past the drawn tile", 3, CMD_OUT_CARD, {14}},
                   {"position 255", 3, CMD_OUT_CARD, {255}},
                   {"no payload", 3, CMD_OUT_CARD, {}},
                   {"not its turn", 2, CMD_OUT_CARD, {13}},
                   {"eat", 3, CMD_EAT, kEight},
                   {"peng", 3, CMD_PENG, kEight},
                   {"gang on a discard", 3, CMD_ZHI_GANG, kEight},
                   {"void suit", 3, CMD_DING_QUE, {1}},
                   {"concealed gang of a pair", 3, CMD_AN_GANG, {Tile("1b")}},
                   {"concealed gang of an invalid tile", 3, CMD_AN_GANG, {27}},
                   {"added gang of the peng, tile not in hand", 3, CMD_WAN_GANG, {Tile("7w")}},
                   {"added gang without a peng", 3, CMD_WAN_GANG, {Tile("1b")}},
               });
    // After the four 7w: the added gang is accepted once the tile is held.
    for (uint8_t chair : {3, 2, 1, 0}) {
        // Turns run downwards. Chair 3 gives away the 6b, chairs 2, 1 and 0 draw and discard 8b,
        // 9b and 7b, and the next draw brings chair 3 the fourth 7w.
        ASSERT_TRUE(round.DiscardDrawn(chair));
    }
    // Three of the four copies lie in the open peng, so the same tile is refused as a concealed
    // gang and then accepted as an added one. The refusal must come first, because the accepted
    // command changes the round.
    ExpectAllRefused(round, {{"concealed gang of the peng's tile", 3, CMD_AN_GANG, {Tile("7w")}}});
    EXPECT_TRUE(round.Send(3, CMD_WAN_GANG, Tile("7w")));
}

TEST_F(Refusals, ClaimWindow) {
    RiggedRound round(DealerWinsSetup());
    CGameLogical& g = round.logic;
    ASSERT_TRUE(round.Send(2, CMD_HU));  // chair 2 leaves
    // With chair 2 gone the turn passes to chair 1, whose draw is the single rigged tile.
    ASSERT_TRUE(round.DiscardDrawn(1));  // 5b, on which chair 0 waits
    ASSERT_EQ(g.m_sysPhase, PhaseChoosing);
    ASSERT_EQ(g.m_nChooseBuf[0][OPT_HU], 1);
    // Chair 0 holds one 5b, enough to win with the discard but not for a peng or a gang. The
    // window must stay open through all the cases, so none of them may count as chair 0's answer.
    ExpectAllRefused(round, {
                                {"the discarder", 1, CMD_HU, kEight},
                                {"a chair that has left", 2, CMD_HU, kEight},
                                {"cancel without an option", 3, CMD_CANCEL, kEight},
                                {"peng without the option", 0, CMD_PENG, kEight},
                                {"gang without the option", 0, CMD_ZHI_GANG, kEight},
                                {"eat", 0, CMD_EAT, kEight},
                                {"concealed gang", 0, CMD_AN_GANG, kEight},
                                {"unknown command", 0, 40, kEight},
                            });
    // A second hu of the same chair would be judged and paid twice.
    ASSERT_TRUE(round.Send(3, CMD_HU));  // accepted without an option; judged at the close
    ExpectAllRefused(round, {{"second hu", 3, CMD_HU, kEight}});
    // Chair 0 held the open option, so its answer closes the window and both hu claims are judged.
    // The amount checked for chair 3 is that of one judgement, showing that the repeated hu added
    // nothing.
    ASSERT_TRUE(round.Send(0, CMD_HU));
    EXPECT_EQ(g.m_nHuWin[3], -96);
    EXPECT_EQ(g.m_PlayerData[0].state, PS_LEFT);
}

TEST_F(Refusals, NothingAfterTheRound) {
    RiggedRound round(DealerWinsSetup());
    round.logic.m_bFlee[0] = 1;
    round.logic.HandleSetOver();
    const std::vector<HU_INFO> lines = round.Lines();
    round.logic.HandleSetOver();  // a second settlement is ignored
    EXPECT_EQ(round.Lines().size(), lines.size());
    // Before the settlement chair 2, the dealer, could have discarded position 13, its drawn tile,
    // so it is the end of the round that refuses it.
    ExpectAllRefused(round, {{"discard", 2, CMD_OUT_CARD, {13}}, {"hu", 1, CMD_HU, kEight}});
}
