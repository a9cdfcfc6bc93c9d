// Thousands of complete rounds per mode under a seeded random policy that sends legal and
// illegal commands from every chair. After every command the records must be consistent;
// at the end of every round the settlement lines, the accounts and the coin movements must
// agree, each identity as rules/RoundSettlementCheck.h states it with the places where they
// legitimately differ.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "base/WriteLog.h"
#include "rules/CGameLogical.h"
#include "rules/HandQueries.h"
#include "rules/Robot.h"
#include "rules/RoundInvariants.h"
#include "rules/RoundSettlementCheck.h"

namespace {

// Seeds follow from the round number and the mode, so each run plays the same rounds again.
constexpr int kRoundsPerMode = 3000;

// Both ends of the range count.
bool HasType(const HU_INFO& line, int low, int high) {
    for (int i = 0; i < line.typeCount; ++i) {
        if (line.types[i] >= low && line.types[i] <= high) {
            return true;
        }
    }
    return false;
}

// Wins scored for the chair so far: its own lines that carry a hand type.
int WinsOf(const CGameLogical& logic, uint8_t chair) {
    std::vector<HU_INFO*> lines;
    logic.GethuFunList(lines);
    int wins = 0;
    for (const HU_INFO* line : lines) {
        // A true condition adds 1. Send() compares this count before and after a hu to see whether
        // it scored a win.
        wins += line->chair == chair && line->otherChair == chair &&
                HasType(*line, HU_PING, HU_QINGLONGQIDUI);
    }
    return wins;
}

// One round driven by a single generator: the constructor draws the settings and deals, then
// Play() sends one command per step and checks the engine after it. Settings, commands and
// payloads all draw from m_rng, so mode and seed fix the whole round, and one draw more or less
// anywhere changes everything after it.
class RandomRound {
  public:
    RandomRound(int mode, uint32_t seed) : m_rng(seed), m_ledger(m_logic) {
        m_logic.SetListener(&m_ledger);
        m_logic.SetCoinAccount(&m_account);
        m_logic.SetRandomSeed(seed);
        m_logic.m_Config.m_nGameMode = mode;
        m_logic.m_Config.m_bZiMoJiaDi = Chance(0.3);
        // A value listed more than once is drawn more often: 4 comes up three times in five, 6 and
        // 12 once each.
        m_logic.m_Config.m_nMaxFan = Pick<int>({4, 4, 4, 6, 12});
        m_logic.m_nBaseScore = Pick<uint16_t>({1, 100, 100, 1000, 65535});
        // The balances reach from 0, where a chair cannot pay, to INT32_MAX, where no further coin
        // fits. With INT32_MAX - 5 the other chairs stand just below that edge.
        m_account.SetCoins(Pick<int32_t>({0, 500, 20000, INT32_MAX}));
        for (int c = 1; c < GAME_PLAYER; ++c) {
            m_logic.m_nScore[c] = Pick<int32_t>({0, 300, 50000, INT32_MAX - 5});
        }
        m_logic.OnInit();
        m_logic.m_nBanker = static_cast<uint8_t>(m_rng() % 4);
        m_logic.OnSceneStatusToPlaying();
        m_ledger.Start();
        // In 15 rounds of 100 chair 0 flees, at a step from 0 to 199; a round may end before that
        // step comes. Steps start at 0, so -1 never matches.
        m_fleeAt = Chance(0.15) ? static_cast<int>(m_rng() % 200) : -1;
    }

    // Plays the round to its end; false (with a reason) at the first broken check.
    bool Play(std::string* why) {
        // Refused commands use up steps too. The bound turns a round that makes no progress into a
        // failure with a reason instead of an endless loop.
        for (int step = 0; step < 3000; ++step) {
            if (m_logic.m_sysPhase == PhaseSetOver) {
                return CheckRoundSettlement(m_logic, m_ledger, m_falseHu, why);
            }
            // Fleeing goes through no command: the flag is set and the round closed directly. The
            // next pass looks at the phase again before anything else is sent.
            if (step == m_fleeAt && m_logic.m_PlayerData[0].state != PS_LEFT) {
                m_logic.m_bFlee[0] = 1;
                m_logic.HandleSetOver();
                continue;
            }
            SendOne();
            // The hook runs before the checks, so that a fault it plants is seen in the same step.
            if (m_afterCommand) {
                m_afterCommand(m_logic);
            }
            const bool consistent = CheckRoundInvariants(m_logic, why);
            // The watch that reads only what changed gives the same verdict in the same words.
            std::string watched;
            // The watch stands first in the condition, so it is asked in every step, also when the
            // full check has already failed.
            if (m_watch.Check(m_logic, &watched) != consistent ||
                (!consistent && watched != *why)) {
                m_watchDisagrees = "step " + std::to_string(step) + ": the records say '" +
                                   (consistent ? std::string("consistent") : *why) +
                                   "', the watch '" + (consistent ? watched : "consistent") + "'";
            }
            if (!consistent) {
                return false;
            }
            // While the round runs the coins are compared after each command. Once it is over, the
            // next pass leaves the comparison to CheckRoundSettlement.
            if (m_logic.m_sysPhase != PhaseSetOver &&
                !CheckCoinsFollowAccounts(m_logic, m_ledger, m_falseHu, why)) {
                return false;
            }
        }
        *why = "round did not end";
        return false;
    }

    // Called with the engine after every command.
    void AfterEveryCommand(std::function<void(CGameLogical&)> check) {
        m_afterCommand = std::move(check);
    }
    // Where RoundInvariantWatch and CheckRoundInvariants first disagreed, or empty.
    const std::string& WatchDisagrees() const { return m_watchDisagrees; }

  private:
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(m_rng) < p; }
    template <typename T>
    T Pick(std::initializer_list<T> values) {
        // The list must not be empty, since its size is the divisor.
        return values.begin()[m_rng() % values.size()];
    }
    // One byte in five is 255, the others lie between 0 and 29. The three suits of nine take up
    // the codes 0 to 26, so some payloads name no tile.
    uint8_t Byte() { return Chance(0.2) ? uint8_t{255} : static_cast<uint8_t>(m_rng() % 30); }

    // Sends the command and keeps count of false hus, those the engine accepts without scoring a
    // win. The array fills missing bytes with 0, so a caller may pass {} or a single byte and
    // still hand over eight readable bytes.
    void Send(uint8_t chair, uint8_t cmd, std::array<uint8_t, 8> payload, int length = 8) {
        // The phase is read before the command, because an accepted command may already have moved
        // the round on.
        const bool claimWindow = m_logic.m_sysPhase == PhaseChoosing;
        const bool ownTurn = m_logic.m_sysPhase == PhaseThinkingOutCard;
        const int winsBefore = cmd == CMD_HU ? WinsOf(m_logic, chair) : 0;
        const int accepted = m_logic.OnGameMessage(chair, cmd, payload.data(), length);
        if (cmd == CMD_HU && accepted) {
            if (ownTurn) {
                // On the chair's own turn the result is there at once: if the number of wins did
                // not change, the comparison adds 1.
                m_falseHu[chair] += WinsOf(m_logic, chair) == winsBefore;
            } else if (claimWindow) {
                // A claim on a discard may have to wait for the other chairs' answers, so the
                // chair and its earlier win count are kept until the window closes.
                m_claimants.push_back(chair);
                m_winsAtClaim[chair] = winsBefore;
            }
        }
        // Looked at after every command, since another chair's answer can close the window. A
        // claim that closes it by itself is settled in this same call.
        if (!m_claimants.empty() &&
            (m_logic.m_sysPhase != PhaseChoosing || m_logic.m_nHuClaimCount == 0)) {
            for (uint8_t claimant : m_claimants) {
                m_falseHu[claimant] += WinsOf(m_logic, claimant) == m_winsAtClaim[claimant];
            }
            // Without this the same claims would be counted again after the next command.
            m_claimants.clear();
        }
    }

    void SendOne() {
        CGameLogical& g = m_logic;
        // Eight commands in 100 are made without regard to the phase. Chair 4 does not exist, and
        // the length of 0 to 8 bytes need not suit the command, so the engine has to refuse many
        // of these.
        if (Chance(0.08)) {  // anything at all, from anyone
            const uint8_t cmd = Pick<uint8_t>({0, 31, 32, 33, 34, 35, 36, 37, 38, 39, 42, 255});
            Send(static_cast<uint8_t>(m_rng() % 5), cmd,
                 {Byte(), Byte(), Byte(), Byte(), Byte(), Byte(), Byte(), Byte()},
                 static_cast<int>(m_rng() % 9));
            return;
        }
        switch (g.m_sysPhase) {
            case PhaseExChange: {
                // Any of the four chairs, so one that has already given its tiles may be asked
                // again.
                const uint8_t chair = static_cast<uint8_t>(m_rng() % 4);
                std::vector<uint8_t> hand;
                for (int s = 0; s < 3; ++s) {
                    const uint8_t* list = g.m_PlayerData[chair].suitList[s];
                    // Element 0 of a suit list is its length and the tiles follow from index 1.
                    hand.insert(hand.end(), list + 1, list + 1 + list[0]);
                }
                if (Chance(0.3)) {
                    std::shuffle(hand.begin(), hand.end(), m_rng);
                } else {  // the three tiles of the shortest suits, so hands keep two suits
                    // The hand is gathered suit by suit and the sort is stable, so suits of equal
                    // size do not mix. With suits of 6, 5 and 2 tiles, both tiles of the smallest
                    // go and one of the 5.
                    std::stable_sort(hand.begin(), hand.end(), [&](uint8_t a, uint8_t b) {
                        return SuitSize(chair, a / 9) < SuitSize(chair, b / 9);
                    });
                }
                Send(chair, CMD_EXCHANGE, {hand[0], hand[1], hand[2]}, 3);
                return;
            }
            case PhaseDingQue: {
                const uint8_t chair = static_cast<uint8_t>(m_rng() % 4);
                // A random suit is the starting point, and four times in five the loop moves it to
                // the shortest. Only a smaller suit replaces it: with sizes 5, 3, 5 and a start at
                // 0, suit 1 is taken at 3 and kept.
                uint8_t suit = static_cast<uint8_t>(m_rng() % 3);
                if (Chance(0.8)) {
                    for (uint8_t s = 0; s < 3; ++s) {
                        suit = SuitSize(chair, s) < SuitSize(chair, suit) ? s : suit;
                    }
                }
                Send(chair, CMD_DING_QUE, {suit}, 1);
                return;
            }
            case PhaseThinkingOutCard: {
                const uint8_t chair = g.m_nCurrentChair;
                const uint8_t* options = g.m_nChooseBuf[chair];
                // A win on offer is taken about seven times in ten. The separate 2 in 100 also
                // applies when none is offered, which is how false hus on the own turn come about.
                if ((options[OPT_HU] && Chance(0.7)) || Chance(0.02)) {
                    Send(chair, CMD_HU, {});
                } else if ((options[OPT_PENG] || options[OPT_GANG]) && g.m_GangMine.count > 0 &&
                           Chance(0.6)) {
                    // The count was checked above, as it is the divisor here. Command and tile are
                    // parallel entries of m_GangMine and must use the same index.
                    const int k = static_cast<int>(m_rng() % g.m_GangMine.count);
                    Send(chair, g.m_GangMine.cmd[k], {g.m_GangMine.card[k]}, 1);
                } else if (Chance(0.05)) {
                    Send(chair, CMD_CANCEL, {});
                } else {
                    const int count = g.m_PlayerData[chair].handCount;
                    // Positions are counted from the right end, so a hand shortened by melds
                    // starts at a higher one. With 10 tiles they run from HAND_CARD_COUNT - 10,
                    // and the count + 1 values drawn from reach up to HAND_CARD_COUNT itself.
                    const int first = HAND_CARD_COUNT - count;
                    const uint8_t position =
                        Chance(0.85) ? PlainDiscard(chair)
                                     : static_cast<uint8_t>(first + m_rng() % (count + 1));
                    Send(chair, CMD_OUT_CARD, {position}, 1);
                }
                return;
            }
            case PhaseChoosing: {
                std::vector<uint8_t> open;
                for (uint8_t c = 0; c < GAME_PLAYER; ++c) {
                    const uint8_t* o = g.m_nChooseBuf[c];
                    // The chair whose discard is on the table does not answer; the others count if
                    // at least one option is set.
                    if (c != g.m_nCurrentChair && (o[1] || o[2] || o[3])) {
                        open.push_back(c);
                    }
                }
                // Needs at least one open chair, or the modulo divides by 0. It relies on the
                // phase lasting only while some other chair still has an option to answer.
                const uint8_t chair = open[m_rng() % open.size()];
                const uint8_t* o = g.m_nChooseBuf[chair];
                std::vector<uint8_t> answers{CMD_CANCEL};
                if (o[OPT_PENG])
                    answers.push_back(CMD_PENG);
                if (o[OPT_GANG])
                    answers.push_back(CMD_ZHI_GANG);
                // Hu goes in three times to make wins frequent: with peng, gang and hu all offered
                // there are six answers, and half of them are hu.
                if (o[OPT_HU])
                    answers.insert(answers.end(), {CMD_HU, CMD_HU, CMD_HU});
                if (Chance(0.03)) {  // a hu nobody offered, from any chair
                    Send(static_cast<uint8_t>(m_rng() % 4), CMD_HU, {});
                } else {
                    Send(chair, answers[m_rng() % answers.size()], {});
                }
                return;
            }
            // Other phases get no command, though the step still counts towards the limit in
            // Play().
            default:
                return;
        }
    }

    int SuitSize(uint8_t chair, int suit) const {
        // Leaves out the drawn tile, which is not in the suit lists until it is inserted.
        return m_logic.m_PlayerData[chair].suitList[suit][0];
    }

    // A discard that steers the hand towards a win, so that rounds see many wins: the tile
    // of the void or shortest suit, else the one with the fewest neighbours.
    uint8_t PlainDiscard(uint8_t chair) {
        const PLAYER_DATA& hand = m_logic.m_PlayerData[chair];
        std::vector<uint8_t> tiles;
        for (int s = 0; s < 3; ++s) {
            tiles.insert(tiles.end(), hand.suitList[s] + 1,
                         hand.suitList[s] + 1 + hand.suitList[s][0]);
        }
        // The drawn tile goes last, and the end of this method recognises it by that index.
        tiles.push_back(hand.drawnCard);
        // Without the void-suit rule there is no void suit, and -1 sends the search on to the
        // shortest one.
        int voidSuit = m_logic.m_bDingQueRule ? m_logic.m_DingQue[chair].suit : -1;
        // Also reached when the void suit is already cleared, with the drawn tile counted in.
        if (voidSuit < 0 || SuitSize(chair, voidSuit) + (hand.drawnCard / 9 == voidSuit) == 0) {
            voidSuit = -1;
            int fewest = 99;
            for (int s = 0; s < 3; ++s) {
                const int size = SuitSize(chair, s) + (hand.drawnCard / 9 == s);
                // Only a suit of 1 to 4 tiles is given up. If there is none, voidSuit stays -1,
                // which no tile's suit equals, and the neighbours alone decide.
                if (size > 0 && size < fewest && size < 5) {
                    fewest = size;
                    voidSuit = s;
                }
            }
        }
        int best = -1;
        int bestScore = -1;
        for (size_t i = 0; i < tiles.size(); ++i) {
            int neighbours = 0;
            for (uint8_t other : tiles) {
                const int gap = std::abs(other - tiles[i]);
                // A copy counts 3, the next rank 2 and the one after 1, within the same suit only.
                // Each tile also counts itself, which adds the same 3 to all of them.
                neighbours += other / 9 == tiles[i] / 9 && gap <= 2 ? 3 - gap : 0;
            }
            // A lone tile scores 20 - 3 = 17. In 3, 4, 4 the 3 scores 20 - 7 = 13 and each 4
            // scores 20 - 8 = 12, so the 3 would go first. The 100 puts every tile of the suit to
            // clear above all others.
            const int score = (tiles[i] / 9 == voidSuit ? 100 : 0) + 20 - neighbours;
            // Ties keep the earlier tile, so the drawn one is thrown only when it scores higher
            // than the whole hand.
            if (score > bestScore) {
                bestScore = score;
                best = static_cast<int>(i);
            }
        }
        // Turns the index into the position the discard command expects: the drawn tile has its
        // own, and index i of the hand lies i places after HAND_CARD_COUNT - handCount.
        return static_cast<uint8_t>(best == static_cast<int>(tiles.size()) - 1
                                        ? DRAWN_CARD_POS
                                        : HAND_CARD_COUNT - hand.handCount + best);
    }

    std::mt19937 m_rng;
    CGameLogical m_logic;
    InMemoryCoinAccount m_account;
    // Declared after m_logic because it is constructed with it, and members are built in the order
    // of their declaration.
    CoinLedger m_ledger;
    int m_fleeAt = -1;
    // Accepted hus that scored no win, per chair. Both money checks need them to explain the coins
    // such a hu moves.
    int64_t m_falseHu[GAME_PLAYER] = {};
    std::vector<uint8_t> m_claimants;
    // Holds a meaningful value only for chairs listed in m_claimants.
    int m_winsAtClaim[GAME_PLAYER] = {};
    std::function<void(CGameLogical&)> m_afterCommand;
    RoundInvariantWatch m_watch;
    std::string m_watchDisagrees;
};

// The parameter is the game mode. Each test starts with the trace off, which the test of the tile
// texts builds on.
class RoundProperty : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override { mjlog::SetEnabled(false); }
    void TearDown() override { mjlog::SetEnabled(true); }
};

}  // namespace

TEST_P(RoundProperty, RandomRoundsKeepRecordsAndMoneyConsistent) {
    const int mode = GetParam();
    for (int round = 0; round < kRoundsPerMode; ++round) {
        // Round 2 of mode 1 gets seed 2 * 7919 + 1 = 15839. The failure message names mode and
        // seed, which is all it takes to play the round again.
        const uint32_t seed = static_cast<uint32_t>(round * 7919 + mode);
        RandomRound play(mode, seed);
        std::string why;
        ASSERT_TRUE(play.Play(&why)) << "mode " << mode << " seed " << seed << ": " << why;
        // A passing round is not enough: the watch must have agreed with the full check at each
        // step.
        ASSERT_EQ(play.WatchDisagrees(), "") << "mode " << mode << " seed " << seed;
        if (HasFailure()) {
            FAIL() << "mode " << mode << " seed " << seed;
        }
    }
}

// A fault planted in the records after a command, wherever it lies (a record the command
// changed or one it left alone), is caught after that command, by the whole check and by the
// watch that reads only what changed, in the same words.
TEST_P(RoundProperty, AFaultPlantedInTheRecordsIsCaughtByEitherCheck) {
    const int mode = GetParam();
    // The next tile code, with the last one wrapping to 0, so the result is always a valid tile
    // and never the same one.
    const auto other = [](uint8_t tile) {
        return static_cast<uint8_t>((tile + 1) % MAX_CARD_CODE);
    };
    const struct {
        const char* fault;
        std::function<bool(CGameLogical&)> plant;  // false: nothing to plant it in yet
    } faults[] = {
        {"a hand tile becomes another",
         [&](CGameLogical& g) {
             for (PLAYER_DATA& hand : g.m_PlayerData) {
                 for (int s = 0; s < 3; ++s) {
                     uint8_t* list = hand.suitList[s];
                     // The last tile of a list is raised only when it is not the highest of its
                     // suit: 2, 4, 4 becomes 2, 4, 5. Suit, order and length stay right, and only
                     // the number of copies gives the fault away.
                     if (list[0] > 0 && list[list[0]] % 9 < 8) {
                         ++list[list[0]];  // still sorted, one more of a face, one fewer of another
                         return true;
                     }
                 }
             }
             return false;
         }},
        {"a hand out of order",
         [](CGameLogical& g) {
             for (PLAYER_DATA& hand : g.m_PlayerData) {
                 for (int s = 0; s < 3; ++s) {
                     uint8_t* list = hand.suitList[s];
                     // Two equal tiles would swap without effect, so they must differ. The tiles
                     // held stay the same and only their order is wrong.
                     if (list[0] >= 2 && list[1] != list[2]) {
                         std::swap(list[1], list[2]);
                         return true;
                     }
                 }
             }
             return false;
         }},
        {"a hand count one off",
         [](CGameLogical& g) {
             // The mask keeps the index within the four chairs.
             ++g.m_PlayerData[g.m_nBanker & 3].handCount;
             return true;
         }},
        {"a drawn tile becomes another",
         [&](CGameLogical& g) {
             for (PLAYER_DATA& hand : g.m_PlayerData) {
                 // A value of MAX_CARD_CODE or more means that the chair has no drawn tile.
                 if (hand.drawnCard < MAX_CARD_CODE) {
                     hand.drawnCard = other(hand.drawnCard);
                     return true;
                 }
             }
             return false;
         }},
        {"a tile still in the wall becomes another",
         [&](CGameLogical& g) {
             if (g.m_nCountAllot >= ALL_CARD_COUNT) {
                 return false;
             }
             // The last place of the wall is dealt last, so it is still undealt as long as
             // anything is.
             g.m_nCardBuf[ALL_CARD_COUNT - 1] = other(g.m_nCardBuf[ALL_CARD_COUNT - 1]);
             return true;
         }},
        {"a discard long in a pile becomes another",
         [&](CGameLogical& g) {
             for (int c = 0; c < GAME_PLAYER; ++c) {
                 // With two or more in the pile, the first is not the latest discard, so the
                 // change lies in a record that recent commands left alone.
                 if (g.m_nTableCount[c] >= 2) {
                     g.m_nTableCards[c][0] = other(g.m_nTableCards[c][0]);
                     return true;
                 }
             }
             return false;
         }},
        {"the piles' per-tile counts one off",
         [](CGameLogical& g) {
             // The piles themselves stay as they are, so the fault shows only when the counts are
             // compared with them.
             ++g.m_nPileCopies[5];
             return true;
         }},
        {"a meld becomes one of another tile",
         [&](CGameLogical& g) {
             for (STAND_CARD& melds : g.m_StandCard) {
                 if (melds.meldCount > 0) {
                     melds.meldCard[0] = other(melds.meldCard[0]);
                     return true;
                 }
             }
             return false;
         }},
        {"the discard on the table becomes another",
         [&](CGameLogical& g) {
             if (g.m_OutCard.card >= MAX_CARD_CODE) {
                 return false;
             }
             g.m_OutCard.card = other(g.m_OutCard.card);
             return true;
         }},
        {"a computer player's balance below 0",
         [](CGameLogical& g) {
             g.m_nScore[2] = -1;
             return true;
         }},
    };
    for (const auto& fault : faults) {
        // Planted early and late, so that the faults meet short and long piles, melds and a
        // shrinking wall.
        for (int after : {1, 4, 30, 90}) {
            for (uint32_t seed = 1; seed <= 3; ++seed) {
                RandomRound play(mode, seed * 104729 + static_cast<uint32_t>(after));
                int commands = 0;
                bool planted = false;
                play.AfterEveryCommand([&](CGameLogical& g) {
                    // If there is nothing to plant the fault in yet, the hook tries again after
                    // each later command. Once it is planted nothing more is changed.
                    if (!planted && ++commands >= after && g.m_sysPhase != PhaseSetOver) {
                        planted = fault.plant(g);
                    }
                });
                std::string why;
                const bool passed = play.Play(&why);
                EXPECT_EQ(play.WatchDisagrees(), "") << fault.fault << " after " << after;
                // Some rounds never offer a place for the fault and may pass. The agreement of the
                // two checks is required either way.
                if (planted) {
                    EXPECT_FALSE(passed) << fault.fault << " after " << after << " seed " << seed;
                }
            }
        }
    }
}

// Applies to all tests of the suite, also to those defined further down.
INSTANTIATE_TEST_SUITE_P(AllModes, RoundProperty, ::testing::Values(0, 1, 2));

// Tile names and hand dumps are made only for lines that are written: a round played with the
// trace off makes none, the same round with the trace on makes them.
TEST_P(RoundProperty, ATraceThatIsOffMakesNoTileTexts) {
    const int mode = GetParam();
    // The counter belongs to the class and not to one engine, so earlier tests have raised it and
    // only the difference counts.
    const uint64_t before = CGameLogical::TileTextsMade();
    std::string why;
    ASSERT_TRUE(RandomRound(mode, 11).Play(&why)) << why;
    EXPECT_EQ(CGameLogical::TileTextsMade(), before);

    int lines = 0;
    // One sink counts the lines and the other swallows them, which keeps a whole round's trace out
    // of the test output.
    mjlog::SetSystemLogSink([&](const char*) { ++lines; });
    mjlog::SetStandardOutputSink([](const char*) {});
    mjlog::SetEnabled(true);
    // Mode and seed are those of the silent round, so the trace is the only difference between the
    // two.
    ASSERT_TRUE(RandomRound(mode, 11).Play(&why)) << why;
    // The sink refers to the local counter and must be gone before the function returns.
    mjlog::SetSystemLogSink({});
    mjlog::SetStandardOutputSink({});
    EXPECT_GT(CGameLogical::TileTextsMade(), before);
    EXPECT_GT(lines, 0);
}

namespace {

// What building a ting list reads and leaves behind for one chair.
struct TingRecords {
    uint8_t lists[SUIT_LIST_COUNT][LIST_SIZE];
    uint8_t huList[HU_LIST_SIZE];
    uint8_t huListFan[HU_LIST_SIZE];
    HU_CURT curt;
    uint8_t gens, pair, firstGen, firstGang;

    // Copies the whole arrays, including what lies behind the counted entries, so a comparison
    // also notices leftovers there.
    static TingRecords Of(const CGameLogical& g, uint8_t chair) {
        TingRecords r;
        std::memcpy(r.lists, g.m_PlayerData[chair].suitList, sizeof r.lists);
        std::memcpy(r.huList, g.m_nHuList[chair], sizeof r.huList);
        std::memcpy(r.huListFan, g.m_nHuListFan[chair], sizeof r.huListFan);
        r.curt = g.m_HuCurt[chair];
        r.gens = g.m_nGenCount[chair];
        r.pair = g.m_nJiang[chair];
        r.firstGen = g.m_nFirstGen[chair];
        r.firstGang = g.m_nFirstGang[chair];
        return r;
    }
    // Puts back only what Of() took. The hand count and the drawn tile are not among it, so a
    // caller that changes those must undo it itself.
    void Restore(CGameLogical& g, uint8_t chair) const {
        std::memcpy(g.m_PlayerData[chair].suitList, lists, sizeof lists);
        std::memcpy(g.m_nHuList[chair], huList, sizeof huList);
        std::memcpy(g.m_nHuListFan[chair], huListFan, sizeof huListFan);
        g.m_HuCurt[chair] = curt;
        g.m_nGenCount[chair] = gens;
        g.m_nJiang[chair] = pair;
        g.m_nFirstGen[chair] = firstGen;
        g.m_nFirstGang[chair] = firstGang;
    }
    bool operator==(const TingRecords& other) const {
        return std::memcmp(lists, other.lists, sizeof lists) == 0 &&
               std::memcmp(huList, other.huList, sizeof huList) == 0 &&
               std::memcmp(huListFan, other.huListFan, sizeof huListFan) == 0 &&
               std::memcmp(&curt, &other.curt, sizeof curt) == 0 && gens == other.gens &&
               pair == other.pair && firstGen == other.firstGen && firstGang == other.firstGang;
    }
};

// The waits of the chair's hand as a value, in the engine's list shape.
bool WaitsAreTheList(const HandWaits& waits, const uint8_t* list, const uint8_t* fans) {
    // The engine's lists start with their length, and the fan list repeats it: two waits on 4 and
    // 7 give 2, 4, 7 with fans 2, f, g.
    return waits.count == list[0] && fans[0] == list[0] &&
           std::equal(waits.tile, waits.tile + waits.count, list + 1) &&
           std::equal(waits.fan, waits.fan + waits.count, fans + 1);
}

// Both lists built both ways from the same records, once as the round left them and once
// with the side records scribbled over, and the hand's waits asked of a copy of it, which
// must be the full list; false at the first difference.
bool SameTingListsBothWays(CGameLogical& g, uint8_t chair) {
    // Asked before any build runs, while the hand is as the round left it.
    const HandWaits waits = WaitsOf(HandOfChair(g, chair));
    using Build = void (CGameLogical::*)(uint8_t);
    // Each pair holds the usual build and the one that judges every tile; both must leave the same
    // records.
    const std::pair<Build, Build> builds[] = {
        {&CGameLogical::SetHuList, &CGameLogical::SetHuListByJudging},
        {&CGameLogical::InitHuList, &CGameLogical::InitHuListByJudging}};
    const TingRecords before = TingRecords::Of(g, chair);
    TingRecords scribbled = before;  // what a wrong build would leave as it found
    // Marks that differ from what a build writes, so a build that forgets to set a record is
    // caught. The suit lists keep their tiles, since they are the input.
    std::memset(scribbled.huList, 77, sizeof scribbled.huList);
    scribbled.curt.methodCount = 3;
    scribbled.gens = scribbled.pair = scribbled.firstGen = scribbled.firstGang = 77;
    for (const TingRecords* start : {&before, static_cast<const TingRecords*>(&scribbled)}) {
        for (const auto& [usual, full] : builds) {
            start->Restore(g, chair);
            (g.*full)(chair);
            const TingRecords expected = TingRecords::Of(g, chair);
            // The waits are the full list, so they are compared with that build alone, and once is
            // enough.
            if (start == &before && full == &CGameLogical::InitHuListByJudging &&
                !WaitsAreTheList(waits, expected.huList, expected.huListFan)) {
                before.Restore(g, chair);
                return false;
            }
            start->Restore(g, chair);
            (g.*usual)(chair);
            // The result is taken before the records are put back, so the round goes on unchanged
            // whether the builds agree or not.
            const bool same = TingRecords::Of(g, chair) == expected;
            before.Restore(g, chair);
            if (!same) {
                return false;
            }
        }
    }
    return true;
}

// Every chair's lists as they stand; for the chair on turn also every hand one discard away,
// as the computer player and the human's ting scan build them, and the ting choices of the
// hand with its drawn tile, which must name each distinct discard that leaves a list.
void ExpectTingListsFollowTheFullRebuild(CGameLogical& g, const std::string& where) {
    for (uint8_t chair = 0; chair < GAME_PLAYER; ++chair) {
        if (!SameTingListsBothWays(g, chair)) {
            ADD_FAILURE() << where << ", chair " << int(chair);
            return;
        }
    }
    const uint8_t chair = g.m_nCurrentChair;
    // The modulo keeps the reference valid even if no chair is on turn; the test below then
    // decides whether the hand is looked at.
    PLAYER_DATA& hand = g.m_PlayerData[chair % GAME_PLAYER];
    if (g.m_sysPhase != PhaseThinkingOutCard || hand.drawnCard >= MAX_CARD_CODE) {
        return;
    }
    // Worked out before the drawn tile is put into the engine's own hand, as With() adds it to the
    // copy.
    const TingChoices choices = TingChoicesOf(HandOfChair(g, chair).With(hand.drawnCard));
    int choice = 0;
    bool sameChoices = true;
    g.InsertToHand(chair, hand.drawnCard);
    for (int s = 0; s < 3; ++s) {
        uint8_t* list = hand.suitList[s];
        for (int i = 1; i <= list[0]; ++i) {
            const uint8_t tile = list[i];
            // The lists are sorted, so equal tiles are neighbours. In 3, 4, 4 the second 4 is the
            // same discard and must not be counted as another choice.
            const bool firstCopy = i == 1 || list[i - 1] != tile;
            g.ListDelete(list, tile);
            const bool same = SameTingListsBothWays(g, chair);
            if (firstCopy) {
                // Building the list here overwrites the chair's records, so they are kept and
                // restored around it.
                const TingRecords kept = TingRecords::Of(g, chair);
                g.InitHuListByJudging(chair);
                if (g.m_nHuList[chair][0] > 0) {
                    // The expected choices come in the order of this walk, suit by suit and
                    // upwards. The test of the index comes first, so a list that is too short is
                    // not read past its end.
                    sameChoices = sameChoices && choice < choices.count &&
                                  choices.choice[choice].discard == tile &&
                                  WaitsAreTheList(choices.choice[choice].waits, g.m_nHuList[chair],
                                                  g.m_nHuListFan[chair]);
                    ++choice;
                }
                kept.Restore(g, chair);
            }
            // Puts the tile back in its sorted place, so the next index finds the list as it was
            // before.
            g.ListInsert(list, tile);
            if (!same) {
                ADD_FAILURE() << where << ", chair " << int(chair) << " without tile " << int(tile);
                // The drawn tile must leave the hand on this early way out too, or the round would
                // go on with one tile too many.
                g.DeleteFromHand(chair, hand.drawnCard);
                return;
            }
        }
    }
    g.DeleteFromHand(chair, hand.drawnCard);
    // Equal counts also rule out choices that no discard in the hand accounts for.
    EXPECT_TRUE(sameChoices && choice == choices.count)
        << where << ", ting choices of chair " << int(chair);
}

}  // namespace

// The ting lists built from the kept per-suit parts leave exactly what judging the hand with
// every tile in turn leaves, after every command of many rounds.
TEST_P(RoundProperty, TingListsFollowTheFullRebuildAfterEveryCommand) {
    const int mode = GetParam();
    for (int round = 0; round < 150; ++round) {
        const uint32_t seed = static_cast<uint32_t>(round * 104729 + mode);
        RandomRound play(mode, seed);
        int command = 0;
        play.AfterEveryCommand([&](CGameLogical& g) {
            // Stops comparing after the first failure, which would otherwise be reported again for
            // each command that follows.
            if (!HasFailure()) {
                ExpectTingListsFollowTheFullRebuild(g, "mode " + std::to_string(mode) + " seed " +
                                                           std::to_string(seed) + " command " +
                                                           std::to_string(command));
            }
            // Counts refused commands as well, so the number in a message is the place in the
            // sequence that was sent.
            ++command;
        });
        std::string why;
        ASSERT_TRUE(play.Play(&why)) << "mode " << mode << " seed " << seed << ": " << why;
        ASSERT_FALSE(HasFailure());
    }
}

// The computer player's ready-hand search (levels 3 and up, as the table's adviser asks it)
// and the hand queries only read the round: every chair's records stay byte for byte as they
// were, whatever they decide.
TEST_P(RoundProperty, DecidingAndAskingAboutAHandChangeNothingInTheRound) {
    const int mode = GetParam();
    int decisions = 0;
    for (int round = 0; round < 60; ++round) {
        const uint32_t seed = static_cast<uint32_t>(round * 7919 + mode);
        RandomRound play(mode, seed);
        play.AfterEveryCommand([&](CGameLogical& g) {
            const uint8_t chair = g.m_nCurrentChair;
            if (HasFailure() || g.m_sysPhase != PhaseThinkingOutCard || chair >= GAME_PLAYER ||
                g.m_PlayerData[chair].drawnCard >= MAX_CARD_CODE) {
                return;
            }
            // Taken for all four chairs, because a decision could also disturb the records of a
            // chair it is not made for.
            TingRecords before[GAME_PLAYER];
            for (uint8_t c = 0; c < GAME_PLAYER; ++c) {
                before[c] = TingRecords::Of(g, c);
            }
            for (const uint8_t level : {uint8_t{3}, uint8_t{4}}) {
                // A new robot for each level, so that nothing carries over from one to the next.
                // Its choice is ignored, as only the traces it might leave matter.
                Robot robot;
                robot.Init(&g, chair);
                robot.SetAILevel(level);
                robot.ChoosingOutCard();
            }
            const Hand hand = HandOfChair(g, chair);
            WaitsOf(hand);
            TingChoicesOf(hand.With(g.m_PlayerData[chair].drawnCard));
            WinOf(hand.With(g.m_PlayerData[chair].drawnCard));
            ++decisions;
            for (uint8_t c = 0; c < GAME_PLAYER; ++c) {
                EXPECT_TRUE(TingRecords::Of(g, c) == before[c])
                    << "mode " << mode << " seed " << seed << ", chair " << int(c);
            }
        });
        std::string why;
        ASSERT_TRUE(play.Play(&why)) << "mode " << mode << " seed " << seed << ": " << why;
        ASSERT_FALSE(HasFailure());
    }
    // Guards against a test that passes because the hook returned early each time: over 60 rounds
    // this asks for about 17 decisions a round.
    EXPECT_GT(decisions, 1000);
}
