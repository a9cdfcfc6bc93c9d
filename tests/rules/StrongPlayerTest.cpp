// The 普通, 困难 and 大师 computer players: the draw counts they plan by, what their seat lets
// them see, and fixed positions where the right choice is clear. Their legality over many whole
// rounds is checked through mahjong-cli simulate (tests/tools/cli).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <random>
#include <vector>

#include "rules/CGameLogical.h"
#include "rules/ComputerPlayer.h"
#include "rules/SeatView.h"
#include "rules/TileEfficiency.h"
#include "tests/rules/TileNotation.h"

namespace {

void CountsOf(const char* text, efficiency::Counts counts) {
    std::memset(counts, 0, sizeof(efficiency::Counts));
    for (uint8_t tile : Tiles(text)) {
        ++counts[tile];
    }
}

TEST(StrongPlayerTest, DrawsToAWinAreCountedOverTheSuitsAHandMayKeep) {
    const unsigned noTong = efficiency::kAllSuits & ~efficiency::SuitBit(PAI_TONG);
    const struct {
        const char* hand;
        int laidSets;
        unsigned mask;
        int standard, sevenPairs, triplets;
    } cases[] = {
        {"123w456w789w111t55t", 0, noTong, 0, 5, 6},  // complete
        {"123w456w789w22t45t", 0, noTong, 1, 6, 8},   // waits on 3t or 6t
        {"11w22w33w44w55w66w7w", 0, noTong, 1, 1, 4},
        {"111w222w333w44t56t", 0, noTong, 1, 3, 2},
        // Tong is void: its tiles are dead weight, and too few usable tiles are left.
        {"123w456w1b3b5b7b9b", 0, noTong, 8, 8, 9},
        {"11t22t", 3, noTong, 1, efficiency::kUnreachable, 1},
    };
    for (const auto& c : cases) {
        efficiency::Counts counts;
        CountsOf(c.hand, counts);
        EXPECT_EQ(efficiency::DrawsToStandard(counts, c.laidSets, c.mask), c.standard) << c.hand;
        if (c.laidSets == 0) {
            EXPECT_EQ(efficiency::DrawsToSevenPairs(counts, c.mask), c.sevenPairs) << c.hand;
        }
        EXPECT_EQ(efficiency::DrawsToAllTriplets(counts, c.laidSets, c.mask), c.triplets) << c.hand;
        const efficiency::DrawCounter counter(counts, c.laidSets, c.mask, true);
        for (int tile = 0; tile < MAX_CARD_CODE; ++tile) {
            if (counts[tile] >= 4) {
                continue;
            }
            efficiency::Counts more;
            std::memcpy(more, counts, sizeof more);
            ++more[tile];
            int expected = efficiency::DrawsToStandard(more, c.laidSets, c.mask);
            if (c.laidSets == 0) {
                expected = std::min(expected, efficiency::DrawsToSevenPairs(more, c.mask));
            }
            EXPECT_EQ(counter.DrawsWith(tile), expected) << c.hand << " + " << tile;
        }
        for (int tile = 0; tile < MAX_CARD_CODE; ++tile) {
            if (counts[tile] == 0) {
                continue;
            }
            efficiency::Counts fewer;
            std::memcpy(fewer, counts, sizeof fewer);
            --fewer[tile];
            int expected = efficiency::DrawsToStandard(fewer, c.laidSets, c.mask);
            if (c.laidSets == 0) {
                expected = std::min(expected, efficiency::DrawsToSevenPairs(fewer, c.mask));
            }
            EXPECT_EQ(counter.DrawsWithout(tile), expected) << c.hand << " - " << tile;
        }
    }
}

// The fewest draws to four sets and a pair by trying every way to take the usable tiles apart,
// lowest tile first: the counting's own tables and short cuts must agree with it.
int DrawsBySearch(efficiency::Counts counts, unsigned mask, int laidSets, int sets, int partials,
                  bool eye, int singles) {
    int code = 0;
    while (code < MAX_CARD_CODE && (counts[code] == 0 || !(mask & efficiency::SuitBit(code / 9)))) {
        ++code;
    }
    if (code == MAX_CARD_CODE) {
        return efficiency::DrawsNeeded(laidSets + sets, partials, eye, singles);
    }
    const int face = code % 9;
    int best = efficiency::kUnreachable;
    const auto tryTaking = [&](std::initializer_list<int> tiles, int moreSets, int morePartials,
                               bool takesEye, int moreSingles) {
        for (int tile : tiles) {
            --counts[tile];
        }
        best = std::min(
            best, DrawsBySearch(counts, mask, laidSets, sets + moreSets, partials + morePartials,
                                eye || takesEye, singles + moreSingles));
        for (int tile : tiles) {
            ++counts[tile];
        }
    };
    if (counts[code] >= 3) {
        tryTaking({code, code, code}, 1, 0, false, 0);
    }
    if (face <= 6 && counts[code + 1] > 0 && counts[code + 2] > 0) {
        tryTaking({code, code + 1, code + 2}, 1, 0, false, 0);
    }
    if (counts[code] >= 2) {
        if (!eye) {
            tryTaking({code, code}, 0, 0, true, 0);
        }
        tryTaking({code, code}, 0, 1, false, 0);
    }
    for (int gap = 1; gap <= 2; ++gap) {
        if (face + gap <= 8 && counts[code + gap] > 0) {
            tryTaking({code, code + gap}, 0, 1, false, 0);
        }
    }
    tryTaking({code}, 0, 0, false, 1);
    return best;
}

TEST(StrongPlayerTest, DrawCountsAgreeWithASearchOfEverySplit) {
    std::mt19937 random(20270104);
    const unsigned masks[] = {1, 2, 4, 3, 5, 6, 7};
    for (int round = 0; round < 3000; ++round) {
        // 1 to 14 tiles over one to three suits, sometimes crowded into one suit.
        efficiency::Counts counts = {};
        const int laidSets = static_cast<int>(random() % 5);
        const int tiles = 1 + static_cast<int>(random() % static_cast<unsigned>(14 - 3 * laidSets));
        const int suits = 1 + static_cast<int>(random() % 3);
        for (int placed = 0; placed < tiles;) {
            const int tile = static_cast<int>(random() % static_cast<unsigned>(9 * suits));
            if (counts[tile] < 4) {
                ++counts[tile];
                ++placed;
            }
        }
        const unsigned mask = masks[random() % 7];
        const int expected = DrawsBySearch(counts, mask, laidSets, 0, 0, false, 0);
        ASSERT_EQ(efficiency::DrawsToStandard(counts, laidSets, mask), expected)
            << "round " << round << " mask " << mask << " laid " << laidSets;
        // A counter keeps its own account of the holding it was made from.
        const efficiency::DrawCounter counter(counts, laidSets, mask, false);
        ASSERT_EQ(counter.Draws(), expected) << "round " << round;
        efficiency::Counts changed;
        for (int tile = 0; tile < MAX_CARD_CODE; ++tile) {
            for (int change : {1, -1}) {
                if (counts[tile] + change < 0 || counts[tile] + change > 4) {
                    continue;
                }
                std::memcpy(changed, counts, sizeof changed);
                changed[tile] = static_cast<uint8_t>(changed[tile] + change);
                const int draws = change > 0 ? counter.DrawsWith(tile) : counter.DrawsWithout(tile);
                ASSERT_EQ(draws, DrawsBySearch(changed, mask, laidSets, 0, 0, false, 0))
                    << "round " << round << " tile " << tile << " change " << change;
            }
        }
        // Up to three tiles taken out one after another, or together, of one suit or of any.
        std::memcpy(changed, counts, sizeof changed);
        efficiency::DrawCounter fewer = counter;
        std::vector<int> taken;
        const int suit = static_cast<int>(random() % 3);
        const bool oneSuit = random() % 2 == 0;
        for (int take = static_cast<int>(random() % 4); take > 0; --take) {
            const int tile = oneSuit ? suit * 9 + static_cast<int>(random() % 9)
                                     : static_cast<int>(random() % MAX_CARD_CODE);
            fewer.TakeOut(tile);  // a tile no longer held is passed over
            taken.push_back(tile);
            changed[tile] = changed[tile] > 0 ? static_cast<uint8_t>(changed[tile] - 1) : 0;
            const int expected = DrawsBySearch(changed, mask, laidSets, 0, 0, false, 0);
            ASSERT_EQ(fewer.Draws(), expected) << "round " << round << " taken " << tile;
            ASSERT_EQ(counter.DrawsWithout(taken), expected) << "round " << round;
        }
        // The counter of a holding with one tile thrown, made from this one, answers as one
        // made afresh: its draws, the tiles that lower them, and what it answers in turn.
        for (int tile = 0; tile < MAX_CARD_CODE; ++tile) {
            if (counts[tile] == 0) {
                continue;
            }
            std::memcpy(changed, counts, sizeof changed);
            --changed[tile];
            const efficiency::DrawCounter fresh(changed, laidSets, mask, true);
            efficiency::DrawCounter derived(counts, laidSets, mask, true);
            derived.TakeOut(tile);
            ASSERT_EQ(derived.Draws(), fresh.Draws()) << "round " << round << " - " << tile;
            uint32_t lowering = 0;
            for (int more = 0; more < MAX_CARD_CODE; ++more) {
                ASSERT_EQ(derived.DrawsWith(more), fresh.DrawsWith(more))
                    << "round " << round << " - " << tile << " + " << more;
                ASSERT_EQ(derived.DrawsWithout(more), fresh.DrawsWithout(more))
                    << "round " << round << " - " << tile << " - " << more;
                lowering |= fresh.DrawsWith(more) < fresh.Draws() ? uint32_t{1} << more : 0;
            }
            ASSERT_EQ(derived.Lowering(0x7FFFFFF), lowering) << "round " << round << " - " << tile;
            ASSERT_EQ(fresh.Lowering(0x7FFFFFF), lowering) << "round " << round << " - " << tile;
            ASSERT_EQ(derived.Lowering(0x1FF << 9), lowering & (0x1FF << 9)) << "round " << round;
        }
    }
}

// A round driven by the computer players of the given strength, a command at a time.
class Table {
  public:
    Table(int mode, uint64_t seed, RobotStrength strength) {
        m_logic.SetRandomSeed(seed);
        m_logic.m_Config.m_nGameMode = mode;
        m_logic.OnInit();
        m_logic.m_nBanker = static_cast<uint8_t>(seed % 4);
        m_logic.OnSceneStatusToPlaying();
        for (uint8_t chair = 0; chair < 4; ++chair) {
            m_players[chair] = ComputerPlayer::Make(strength, m_logic, chair);
        }
    }

    // Sends the next command; false once the round is over.
    bool Step() {
        for (uint8_t chair = 0; chair < 4; ++chair) {
            ComputerPlayer& player = *m_players[chair];
            uint8_t payload[8] = {};
            if (m_logic.m_sysPhase == PhaseExChange && !m_logic.m_ExChange[chair].sent) {
                player.SelExChangeCard(payload);
                return Send(chair, CMD_EXCHANGE, payload);
            }
            if (m_logic.m_sysPhase == PhaseDingQue && !m_logic.m_DingQue[chair].chosen) {
                payload[0] = player.DingQue();
                return Send(chair, CMD_DING_QUE, payload);
            }
            const uint8_t* options = m_logic.m_nChooseBuf[chair];
            const bool offered = options[OPT_PENG] || options[OPT_GANG] || options[OPT_HU];
            if (m_logic.m_sysPhase == PhaseChoosing && chair != m_logic.m_nCurrentChair &&
                m_logic.m_PlayerData[chair].state == PS_CHOOSING && offered) {
                return Send(
                    chair,
                    player.ChoosingCommon(options[OPT_PENG], options[OPT_GANG], options[OPT_HU]),
                    payload);
            }
        }
        if (m_logic.m_sysPhase != PhaseThinkingOutCard) {
            return false;
        }
        const uint8_t chair = m_logic.m_nCurrentChair & 3;
        const uint8_t* options = m_logic.m_nChooseBuf[chair];
        TurnChoice choice = m_players[chair]->ChoosingOutCard();
        if (m_logic.m_PlayerData[chair].state == PS_CHOOSING) {
            choice = m_players[chair]->ChoosingCommonAfterMo(options[OPT_PENG], options[OPT_GANG],
                                                             options[OPT_HU]);
        }
        uint8_t payload[8] = {choice.command == CMD_OUT_CARD ? choice.position : choice.tile};
        return Send(chair, choice.command, payload);
    }

    CGameLogical& Logic() { return m_logic; }

  private:
    bool Send(uint8_t chair, uint8_t command, const uint8_t* payload) {
        EXPECT_EQ(m_logic.OnGameMessage(chair, command, payload, 8), 1)
            << "chair " << int(chair) << " command " << int(command);
        return m_logic.m_sysPhase != PhaseSetOver;
    }

    CGameLogical m_logic;
    std::unique_ptr<ComputerPlayer> m_players[4];
};

// Swaps one concealed tile of `chair` with a different tile from the wall: nothing any other
// chair can see changes.
bool SwapWithWall(CGameLogical& logic, uint8_t chair) {
    PLAYER_DATA& hand = logic.m_PlayerData[chair];
    for (int suit = 0; suit < 3; ++suit) {
        if (hand.suitList[suit][0] == 0) {
            continue;
        }
        const uint8_t held = hand.suitList[suit][1];
        for (int i = logic.m_nCountAllot; i < ALL_CARD_COUNT; ++i) {
            if (logic.m_nCardBuf[i] != held) {
                const uint8_t fromWall = logic.m_nCardBuf[i];
                logic.DeleteFromHand(chair, held);
                logic.InsertToHand(chair, fromWall);
                logic.m_nCardBuf[i] = held;
                return true;
            }
        }
    }
    return false;
}

TEST(StrongPlayerTest, ASeatSeesNothingOfTheWallOrTheOtherConcealedHands) {
    for (int mode : {MODE_BLOOD_FIGHT, MODE_BLOOD_FLOW}) {
        Table table(mode, 12345, RobotStrength::Hard);
        CGameLogical& logic = table.Logic();
        int compared = 0;
        for (int step = 0; step < 400 && table.Step(); ++step) {
            if (step % 7 != 0) {
                continue;
            }
            for (uint8_t chair = 0; chair < 4; ++chair) {
                const SeatView before = SeatViewOf(logic, chair);
                // Reverse the wall still to be drawn and swap a tile of every other hand.
                std::reverse(logic.m_nCardBuf + logic.m_nCountAllot,
                             logic.m_nCardBuf + ALL_CARD_COUNT);
                for (uint8_t other = 0; other < 4; ++other) {
                    if (other != chair && logic.m_PlayerData[other].state != PS_LEFT) {
                        SwapWithWall(logic, other);
                    }
                }
                EXPECT_TRUE(SeatViewOf(logic, chair) == before)
                    << "mode " << mode << " step " << step << " chair " << int(chair);
                ++compared;
            }
        }
        EXPECT_GT(compared, 20);
        // What the seat can see does show: its own hand.
        const SeatView before = SeatViewOf(logic, 1);
        if (SwapWithWall(logic, 1)) {
            EXPECT_FALSE(SeatViewOf(logic, 1) == before);
        }
    }
}

// Deals the tiles the seat of `chair` cannot see (the wall still to be drawn and every other
// concealed hand) again at random, each hand keeping its size. Tiles a chair has already given
// to the exchange stay with it until the swap.
void ShuffleHidden(CGameLogical& logic, uint8_t chair, std::mt19937& random) {
    std::vector<uint8_t> hidden(logic.m_nCardBuf + logic.m_nCountAllot,
                                logic.m_nCardBuf + ALL_CARD_COUNT);
    size_t sizes[4] = {};
    for (uint8_t other = 0; other < 4; ++other) {
        if (other == chair) {
            continue;
        }
        std::vector<uint8_t> held;
        PLAYER_DATA& hand = logic.m_PlayerData[other];
        for (int suit = 0; suit < 3; ++suit) {
            while (hand.suitList[suit][0] > 0) {
                held.push_back(hand.suitList[suit][1]);
                logic.DeleteFromHand(other, hand.suitList[suit][1]);
            }
        }
        if (logic.m_sysPhase == PhaseExChange && logic.m_ExChange[other].sent) {
            for (uint8_t given : logic.m_ExChange[other].cards) {
                const auto kept = std::find(held.begin(), held.end(), given);
                ASSERT_TRUE(kept != held.end()) << "chair " << int(other) << " gave " << int(given);
                held.erase(kept);
                logic.InsertToHand(other, given);
            }
        }
        sizes[other] = held.size();
        hidden.insert(hidden.end(), held.begin(), held.end());
    }
    std::shuffle(hidden.begin(), hidden.end(), random);
    size_t next = 0;
    for (uint8_t other = 0; other < 4; ++other) {
        for (size_t k = 0; k < sizes[other]; ++k) {
            logic.InsertToHand(other, hidden[next++]);
        }
    }
    std::copy(hidden.begin() + static_cast<std::ptrdiff_t>(next), hidden.end(),
              logic.m_nCardBuf + logic.m_nCountAllot);
}

// A fresh player of `strength` on `chair`; 大师 plays each move out on two deals only (what it
// may see does not depend on how many).
std::unique_ptr<ComputerPlayer> FreshPlayer(RobotStrength strength, CGameLogical& logic,
                                            uint8_t chair) {
    return strength == RobotStrength::Master ? ComputerPlayer::MakeMaster(logic, chair, 2)
                                             : ComputerPlayer::Make(strength, logic, chair);
}

// Everything `player` would answer now.
std::vector<int> DecisionsOf(ComputerPlayer* player, CGameLogical& logic, uint8_t chair) {
    std::vector<int> decisions;
    const uint8_t* options = logic.m_nChooseBuf[chair];
    switch (logic.m_sysPhase) {
        case PhaseExChange:
            if (!logic.m_ExChange[chair].sent) {
                uint8_t three[3] = {};
                player->SelExChangeCard(three);
                decisions.assign(three, three + 3);
            }
            break;
        case PhaseDingQue:
            if (!logic.m_DingQue[chair].chosen) {
                decisions.push_back(player->DingQue());
            }
            break;
        case PhaseChoosing:
            if (chair != logic.m_nCurrentChair && logic.m_PlayerData[chair].state == PS_CHOOSING &&
                (options[OPT_PENG] || options[OPT_GANG] || options[OPT_HU])) {
                decisions.push_back(
                    player->ChoosingCommon(options[OPT_PENG], options[OPT_GANG], options[OPT_HU]));
            }
            break;
        case PhaseThinkingOutCard:
            if (chair == logic.m_nCurrentChair) {
                TurnChoice choice = player->ChoosingOutCard();
                if (logic.m_PlayerData[chair].state == PS_CHOOSING) {
                    choice = player->ChoosingCommonAfterMo(options[OPT_PENG], options[OPT_GANG],
                                                           options[OPT_HU]);
                }
                decisions = {choice.command, choice.tile, choice.position};
            }
            break;
        default:
            break;
    }
    return decisions;
}

// Everything a fresh player of `strength` on `chair` would answer now.
std::vector<int> DecisionsOf(RobotStrength strength, CGameLogical& logic, uint8_t chair) {
    return DecisionsOf(FreshPlayer(strength, logic, chair).get(), logic, chair);
}

TEST(StrongPlayerTest, NoDecisionChangesWhenTheTilesASeatCannotSeeAreDealtAgain) {
    std::mt19937 random(34);
    for (RobotStrength strength :
         {RobotStrength::Easy, RobotStrength::Normal, RobotStrength::Hard, RobotStrength::Master}) {
        const bool master = strength == RobotStrength::Master;
        for (int mode : {MODE_BLOOD_FIGHT, MODE_BLOOD_FLOW}) {
            for (uint64_t seed : {11u, 12u}) {
                // 大师 is asked at every moment of a round that 困难 plays (four 大师 take long).
                Table table(mode, seed, master ? RobotStrength::Hard : strength);
                CGameLogical& logic = table.Logic();
                int compared = 0;
                int unlikeHard = 0;
                do {
                    for (uint8_t chair = 0; chair < 4; ++chair) {
                        const std::vector<int> before = DecisionsOf(strength, logic, chair);
                        if (before.empty()) {
                            continue;
                        }
                        if (master && before != DecisionsOf(RobotStrength::Hard, logic, chair)) {
                            ++unlikeHard;
                        }
                        const SeatView view = SeatViewOf(logic, chair);
                        ShuffleHidden(logic, chair, random);
                        ASSERT_TRUE(SeatViewOf(logic, chair) == view);
                        EXPECT_EQ(DecisionsOf(strength, logic, chair), before)
                            << StrengthName(strength) << " mode " << mode << " seed " << seed
                            << " chair " << int(chair) << " tiles left "
                            << ALL_CARD_COUNT - logic.m_nCountAllot;
                        ++compared;
                    }
                } while (table.Step());
                EXPECT_GT(compared, 30) << StrengthName(strength) << " mode " << mode;
                if (master) {
                    // Its playouts do steer it: not every decision is 困难's.
                    EXPECT_GT(unlikeHard, 0) << "mode " << mode << " seed " << seed;
                }
            }
        }
    }
}

// A player keeps what it worked out of the holdings it weighed before; none of it may change a
// decision: one that has decided every moment of its chair so far decides as one made afresh.
// (In blood battle 困难 keeps nothing else: the winners it remembers have left the table.)
TEST(StrongPlayerTest, WhatAPlayerKeepsFromEarlierDecisionsChangesNoDecision) {
    const struct {
        RobotStrength strength;
        int mode;
    } cases[] = {{RobotStrength::Normal, MODE_BLOOD_FIGHT},
                 {RobotStrength::Normal, MODE_BLOOD_FLOW},
                 {RobotStrength::Hard, MODE_BLOOD_FIGHT}};
    for (const auto& c : cases) {
        for (uint64_t seed = 21; seed <= 26; ++seed) {
            Table table(c.mode, seed, c.strength);
            CGameLogical& logic = table.Logic();
            std::unique_ptr<ComputerPlayer> kept[4];
            for (uint8_t chair = 0; chair < 4; ++chair) {
                kept[chair] = ComputerPlayer::Make(c.strength, logic, chair);
            }
            int compared = 0;
            do {
                for (uint8_t chair = 0; chair < 4; ++chair) {
                    const std::vector<int> fresh = DecisionsOf(c.strength, logic, chair);
                    ASSERT_EQ(DecisionsOf(kept[chair].get(), logic, chair), fresh)
                        << StrengthName(c.strength) << " mode " << c.mode << " seed " << seed
                        << " chair " << int(chair);
                    compared += !fresh.empty();
                }
            } while (table.Step());
            EXPECT_GT(compared, 30) << StrengthName(c.strength) << " seed " << seed;
        }
    }
}

// A chair set up by hand in the middle of a round, on its turn with the drawn tile.
void SetTurn(CGameLogical& logic, int mode, uint8_t chair, const char* hand, const char* drawn) {
    logic.m_Config.m_nGameMode = mode;
    logic.m_bDingQueRule = mode == MODE_BLOOD_FIGHT ? 1 : 0;
    logic.m_sysPhase = PhaseThinkingOutCard;
    logic.m_nCurrentChair = chair;
    SetHand(logic, chair, hand);
    logic.m_PlayerData[chair].drawnCard = Tile(drawn);
    logic.m_PlayerData[chair].state = PS_DISCARD;
}

void Discard(CGameLogical& logic, uint8_t chair, const char* tiles) {
    for (uint8_t tile : Tiles(tiles)) {
        logic.m_nTableCards[chair][logic.m_nTableCount[chair]++] = tile;
    }
}

TEST(StrongPlayerTest, AReadyHandKeepsTheWaitWithMoreUnseenCopies) {
    for (RobotStrength strength : {RobotStrength::Normal, RobotStrength::Hard}) {
        CGameLogical logic;
        logic.OnInit();
        logic.m_nCountAllot = 70;
        SetTurn(logic, MODE_BLOOD_FIGHT, 1, "123w456w789w111t9t", "5t");
        logic.m_DingQue[1] = {1, PAI_TONG};
        // Three 9t are gone: waiting on it alone would wait on nothing.
        Discard(logic, 2, "9t9t");
        Discard(logic, 3, "9t");
        const TurnChoice choice = ComputerPlayer::Make(strength, logic, 1)->ChoosingOutCard();
        EXPECT_EQ(choice.tile, Tile("9t")) << StrengthName(strength);
        EXPECT_NE(choice.position, DRAWN_CARD_POS);
    }
}

TEST(StrongPlayerTest, LateInTheRoundHardThrowsTheTileThatIsSafe) {
    // Blood flow: chair 2 won on 5b and keeps its wait. The hand keeps wan and tiao, so both
    // tong tiles are dead weight; against the winner 5b is the one never to throw.
    CGameLogical flow;
    flow.OnInit();
    flow.m_nCountAllot = 96;  // twelve tiles left
    SetTurn(flow, MODE_BLOOD_FLOW, 1, "123w456w789w11t4t5b", "9b");
    flow.m_PlayerData[2].huCount = 1;
    flow.m_HuCurt[2].huCard = Tile("5b");
    TurnChoice choice = ComputerPlayer::Make(RobotStrength::Hard, flow, 1)->ChoosingOutCard();
    EXPECT_EQ(choice.tile, Tile("9b"));
    EXPECT_EQ(choice.position, DRAWN_CARD_POS);

    // Blood battle, eight tiles left: chair 3 has laid down three sets and declared tong void.
    // Both tanki waits are as good; only 5b cannot feed chair 3.
    CGameLogical battle;
    battle.OnInit();
    battle.m_nCountAllot = 100;
    SetTurn(battle, MODE_BLOOD_FIGHT, 1, "123w789w123b789b5w", "5b");
    for (uint8_t chair = 0; chair < 4; ++chair) {
        battle.m_DingQue[chair] = {1, chair == 3 ? uint8_t{PAI_TONG} : uint8_t{PAI_TIAO}};
    }
    for (const char* meld : {"2t", "5t", "8t"}) {
        AddTestMeld(battle, 3, MELD_KE, meld);
    }
    choice = ComputerPlayer::Make(RobotStrength::Hard, battle, 1)->ChoosingOutCard();
    EXPECT_EQ(choice.tile, Tile("5b"));
    EXPECT_EQ(choice.position, DRAWN_CARD_POS);
}

TEST(StrongPlayerTest, StrengthsHaveTheirNames) {
    for (RobotStrength strength :
         {RobotStrength::Easy, RobotStrength::Normal, RobotStrength::Hard, RobotStrength::Master}) {
        EXPECT_EQ(StrengthNamed(StrengthName(strength)), strength);
    }
    EXPECT_EQ(StrengthNamed("master"), RobotStrength::Master);
    EXPECT_FALSE(StrengthNamed("Hard").has_value());
    EXPECT_FALSE(StrengthNamed("").has_value());
}

}  // namespace
