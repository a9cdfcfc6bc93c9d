// 大师's parts: the deals of the tiles a seat cannot see keep everything the table has shown,
// and a playout's engine holds the round exactly as it stands when dealt the true tiles. Its
// honesty is in StrongPlayerTest (with the other strengths); its legality and repeatability
// over whole rounds in tests/tools/cli.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <memory>

#include "rules/CGameLogical.h"
#include "rules/ComputerPlayer.h"
#include "rules/Playout.h"
#include "rules/RobotCommands.h"
#include "rules/SeatView.h"
#include "rules/UnseenDeal.h"

namespace {

// Plays a round of four 困难 and calls `visit(chair)` for the chair about to decide, before
// its void suit and each command of play (its turn, or the first answer in a claim window).
void PlayRound(int mode, uint64_t seed, const std::function<void(CGameLogical&, uint8_t)>& visit) {
    CGameLogical logic;
    // Seeded before OnInit() and the deal, so a round that fails can be played again from the seed
    // in its message.
    logic.SetRandomSeed(seed);
    logic.m_Config.m_nGameMode = mode;
    logic.OnInit();
    // The seed also moves the dealer: 21, 22 and 23 give chairs 1, 2 and 3, and 31 to 34 give each
    // chair once.
    logic.m_nBanker = static_cast<uint8_t>(seed % 4);
    logic.OnSceneStatusToPlaying();
    std::array<std::unique_ptr<ComputerPlayer>, 4> players;
    for (uint8_t chair = 0; chair < 4; ++chair) {
        players[chair] = ComputerPlayer::Make(RobotStrength::Hard, logic, chair);
    }
    // Set by the first answer in a claim window and cleared only by a turn, so the later answers
    // in the same window are played without a visit.
    bool windowAnswered = false;
    // The limit stops a round that makes no progress; the check after the loop then reports it as
    // unfinished.
    for (int sent = 0; sent < 400 && logic.m_sysPhase != PhaseSetOver; ++sent) {
        RoundCommand command{};
        if (logic.m_sysPhase == PhaseExChange || logic.m_sysPhase == PhaseDingQue) {
            // Each pass sends one command, for the lowest chair that has not answered yet. The
            // phase is read again on the next pass, because the last answer moves the round on.
            for (uint8_t chair = 0; chair < 4; ++chair) {
                if (logic.m_sysPhase == PhaseExChange && !logic.m_ExChange[chair].sent) {
                    command = {chair, CMD_EXCHANGE, {}};
                    players[chair]->SelExChangeCard(command.payload);
                    break;
                }
                if (logic.m_sysPhase == PhaseDingQue && !logic.m_DingQue[chair].chosen) {
                    visit(logic, chair);
                    command = {chair, CMD_DING_QUE, {players[chair]->DingQue()}};
                    break;
                }
            }
        } else if (logic.m_sysPhase == PhaseThinkingOutCard) {
            const uint8_t chair = logic.m_nCurrentChair;
            visit(logic, chair);
            command = TurnCommandOf(logic, *players[chair], chair);
            windowAnswered = false;
        } else {
            uint8_t chair = 0;
            // Takes the first chair in this fixed order that is not the current one, is still
            // choosing and has something to claim. The order does not follow the discarder: when
            // chair 2 has thrown and chairs 3 and 1 may both claim, chair 1 answers first.
            for (uint8_t c : {1, 2, 3, 0}) {
                const uint8_t* options = logic.m_nChooseBuf[c];
                if (c != logic.m_nCurrentChair && logic.m_PlayerData[c].state == PS_CHOOSING &&
                    (options[OPT_PENG] || options[OPT_GANG] || options[OPT_HU])) {
                    chair = c;
                    break;
                }
            }
            if (!windowAnswered) {
                visit(logic, chair);
            }
            command = ClaimCommandOf(logic, *players[chair], chair);
            windowAnswered = true;
        }
        // Every command must be accepted. A failed ASSERT returns from PlayRound alone, so the
        // calling test carries on with its own checks after it.
        ASSERT_EQ(logic.OnGameMessage(command.chair, command.id, command.payload, 3), 1);
    }
    EXPECT_EQ(logic.m_sysPhase, PhaseSetOver);
}

// The hidden tiles as they truly lie: the other hands and the wall.
UnseenDeal TrueDeal(const CGameLogical& logic, uint8_t chair) {
    UnseenDeal deal;
    for (uint8_t other = 0; other < 4; ++other) {
        // The viewing chair is left out, so its hand stays empty in the deal: it is not hidden
        // from itself.
        for (int suit = 0; suit < 3 && other != chair; ++suit) {
            // Entry 0 of a suit list is the number of tiles and the tiles follow it, so {2, 4, 4}
            // adds two copies of tile 4.
            const uint8_t* list = logic.m_PlayerData[other].suitList[suit];
            for (int i = 1; i <= list[0]; ++i) {
                ++deal.hands[other][list[i]];
            }
        }
    }
    // The tiles before m_nCountAllot are already dealt. The rest are copied in buffer order,
    // because the test compares the walls byte by byte.
    for (int i = logic.m_nCountAllot; i < ALL_CARD_COUNT; ++i) {
        deal.wall[deal.wallCount++] = logic.m_nCardBuf[i];
    }
    return deal;
}

TEST(MasterPlayerTest, APlayoutDealtTheTrueTilesHoldsTheRoundAsItStands) {
    // One playout serves every decision of all six rounds, so SetUp() must also leave nothing
    // behind from the position before.
    Playout playout;
    for (int mode : {MODE_BLOOD_FIGHT, MODE_BLOOD_FLOW}) {
        for (uint64_t seed : {21u, 22u, 23u}) {
            int compared = 0;
            PlayRound(mode, seed, [&](CGameLogical& real, uint8_t chair) {
                if (real.m_sysPhase == PhaseDingQue) {
                    return;  // a playout asks every chair for its void suit again
                }
                // The view holds what the chair may know and the true deal fills in the rest.
                // Together they describe the real round completely, so any difference below comes
                // from how SetUp() rebuilds it.
                const SeatView view = SeatViewOf(real, chair);
                const CGameLogical& set = playout.SetUp(view, TrueDeal(real, chair));
                const std::string where = "mode " + std::to_string(mode) + " seed " +
                                          std::to_string(seed) + " chair " + std::to_string(chair) +
                                          " tiles left " + std::to_string(view.tilesLeft);
                ++compared;
                ASSERT_EQ(set.m_sysPhase, real.m_sysPhase) << where;
                EXPECT_EQ(set.m_nCurrentChair, real.m_nCurrentChair) << where;
                EXPECT_EQ(set.m_nCountAllot, real.m_nCountAllot) << where;
                // Only the tiles still to be drawn are compared; the part of the buffer already
                // dealt is left out.
                EXPECT_EQ(std::memcmp(set.m_nCardBuf + set.m_nCountAllot,
                                      real.m_nCardBuf + real.m_nCountAllot,
                                      ALL_CARD_COUNT - real.m_nCountAllot),
                          0)
                    << where;
                EXPECT_EQ(std::memcmp(set.m_nPileCopies, real.m_nPileCopies, MAX_CARD_CODE), 0)
                    << where;
                // The last discard matters only while chairs are answering it, so it is compared
                // in the claim window alone.
                if (real.m_sysPhase == PhaseChoosing) {
                    EXPECT_EQ(set.m_OutCard.card, real.m_OutCard.card) << where;
                    EXPECT_EQ(set.m_OutCard.chair, real.m_OutCard.chair) << where;
                }
                EXPECT_EQ(set.m_PlayerData[chair].drawnCard, real.m_PlayerData[chair].drawnCard)
                    << where;
                for (uint8_t c = 0; c < 4; ++c) {
                    const PLAYER_DATA& a = set.m_PlayerData[c];
                    const PLAYER_DATA& b = real.m_PlayerData[c];
                    const std::string who = where + " at chair " + std::to_string(c);
                    EXPECT_EQ(a.state, b.state) << who;
                    EXPECT_EQ(a.handCount, b.handCount) << who;
                    EXPECT_EQ(a.huCount, b.huCount) << who;
                    for (int suit = 0; suit < 3; ++suit) {
                        // The length is the count byte plus that many tiles, 4 bytes for a suit of
                        // three. Whatever lies behind them in the array is not part of the hand.
                        EXPECT_EQ(std::memcmp(a.suitList[suit], b.suitList[suit],
                                              b.suitList[suit][0] + 1),
                                  0)
                            << who << " suit " << suit;
                    }
                    EXPECT_TRUE(set.m_StandCard[c] == real.m_StandCard[c]) << who;
                    // An ASSERT, because the comparison after it reads this many tiles from both
                    // tables.
                    ASSERT_EQ(set.m_nTableCount[c], real.m_nTableCount[c]) << who;
                    EXPECT_EQ(std::memcmp(set.m_nTableCards[c], real.m_nTableCards[c],
                                          real.m_nTableCount[c]),
                              0)
                        << who;
                    // A chair that has left the round decides nothing more, so its void suit,
                    // options and winning tiles are not compared.
                    if (b.state == PS_LEFT) {
                        continue;
                    }
                    EXPECT_EQ(set.m_DingQue[c].suit, real.m_DingQue[c].suit) << who;
                    EXPECT_EQ(std::memcmp(set.m_nChooseBuf[c], real.m_nChooseBuf[c], 4), 0) << who;
                    if (c == chair && real.m_sysPhase == PhaseThinkingOutCard) {
                        continue;  // the chair to play has its list rebuilt by its discard
                    }
                    const uint8_t* ting = real.m_nHuList[c];
                    EXPECT_EQ(std::memcmp(set.m_nHuList[c], ting, ting[0] + 1u), 0) << who;
                }
            });
            // Proves that the comparisons ran: a round that broke off early would otherwise pass
            // with few or none.
            EXPECT_GT(compared, 30) << mode;
        }
    }
}

// Copies of each tile the seat can see, a blood-battle winner's winning tile among them (the
// table shows it).
void SeenWithWins(const SeatView& view, int seen[MAX_CARD_CODE]) {
    for (int tile = 0; tile < MAX_CARD_CODE; ++tile) {
        // Unseen() gives how many of the four copies are hidden from the seat, so 1 unseen means 3
        // seen.
        seen[tile] = 4 - view.Unseen(uint8_t(tile));
    }
    for (const SeatView::Seat& seat : view.seats) {
        // The winning tile is in neither the seen count nor the winner's dealt hand, so without
        // this step its copies would add up to one short. The range check keeps a seat with no
        // such tile from indexing past the array.
        if (seat.state == PS_LEFT && seat.shownWinTile < MAX_CARD_CODE) {
            ++seen[seat.shownWinTile];
        }
    }
}

TEST(MasterPlayerTest, EveryDealKeepsWhatTheTableHasShown) {
    // A fixed seed and a single generator for all the rounds make the deals the same on every run.
    SampleRandom random(34);
    for (int mode : {MODE_BLOOD_FIGHT, MODE_BLOOD_FLOW}) {
        for (uint64_t seed : {31u, 32u, 33u, 34u}) {
            // These tallies grow over the whole round and are checked after it, to show that the
            // conditional checks inside were really reached.
            int winnerHands = 0;
            int readyWinners = 0;
            int partnerChecks = 0;
            PlayRound(mode, seed, [&](CGameLogical& real, uint8_t chair) {
                const SeatView view = SeatViewOf(real, chair);
                const UnseenDealer dealer(view);
                ASSERT_TRUE(dealer.Valid()) << "mode " << mode << " seed " << seed;
                int seen[MAX_CARD_CODE];
                SeenWithWins(view, seen);
                UnseenDeal deal;
                // Deals are random, so each position is dealt eight times, and the rules must hold
                // in every one. The same deal object is filled again each time, so Deal() has to
                // replace the old contents.
                for (int round = 0; round < 8; ++round) {
                    dealer.Deal(random, &deal);
                    int copies[MAX_CARD_CODE];
                    // Starts from the visible copies; the wall, the tile held apart and the hands
                    // are added below. Two on the table, one in the wall and one in a hand make 2
                    // + 1 + 1 = 4.
                    std::copy(seen, seen + MAX_CARD_CODE, copies);
                    ASSERT_EQ(deal.wallCount, view.tilesLeft);
                    for (int i = 0; i < deal.wallCount; ++i) {
                        ++copies[deal.wall[i]];
                    }
                    // Before play another dealer holds its fourteenth tile apart.
                    for (uint8_t other = 0; other < 4; ++other) {
                        const bool holdsOne = real.m_sysPhase == PhaseDingQue &&
                                              other == view.dealer && other != chair;
                        ASSERT_EQ(deal.drawn[other] < MAX_CARD_CODE, holdsOne) << int(other);
                        // Adds one copy of the tile held apart. When there is none it adds 0 to
                        // entry 0, so the out-of-range code is not used as an index.
                        copies[holdsOne ? deal.drawn[other] : 0] += holdsOne;
                    }
                    for (uint8_t other = 0; other < 4; ++other) {
                        const SeatView::Seat& seat = view.seats[other];
                        int held = 0;
                        int ofVoid = 0;
                        for (int tile = 0; tile < MAX_CARD_CODE; ++tile) {
                            held += deal.hands[other][tile];
                            copies[tile] += deal.hands[other][tile];
                            // Nine codes make a suit, so tile 13 belongs to suit 13 / 9 = 1.
                            ofVoid += tile / 9 == seat.voidSuit ? deal.hands[other][tile] : 0;
                        }
                        // The viewing chair is dealt nothing, and every other chair exactly as
                        // many tiles as the table shows it holding.
                        ASSERT_EQ(held, other == chair ? 0 : seat.handCount) << int(other);
                        // Once it has thrown another suit, a chair holds none of its void suit.
                        bool threwOther = false;
                        for (int i = 0; i < seat.pileCount; ++i) {
                            threwOther = threwOther || seat.pile[i] / 9 != seat.voidSuit;
                        }
                        // A void suit above PAI_TONG means that none is known yet, so there is
                        // nothing to check. A chair must throw its void suit first, so a discard
                        // of another suit shows that it had run out.
                        if (other != chair && seat.state != PS_LEFT && threwOther &&
                            seat.voidSuit <= PAI_TONG) {
                            EXPECT_EQ(ofVoid, 0) << "mode " << mode << " chair " << int(other);
                        }
                        if (other != chair && mode == MODE_BLOOD_FLOW && seat.huCount > 0) {
                            efficiency::Counts won;
                            std::memcpy(won, deal.hands[other], sizeof won);
                            // The dealt hand lacks the tile it won with. With that tile added, a
                            // hand that needs 0 more draws is complete, and the comparison adds 1
                            // to the tally.
                            ++won[seat.shownWinTile];
                            ++winnerHands;
                            readyWinners += efficiency::DrawsToStandard(won, seat.melds.meldCount,
                                                                        efficiency::kAllSuits) == 0;
                        }
                    }
                    for (int tile = 0; tile < MAX_CARD_CODE; ++tile) {
                        // Holds only after all the additions above: no tile may be dealt twice,
                        // and none may be lost.
                        ASSERT_EQ(copies[tile], 4) << "tile " << tile << " seed " << seed;
                    }
                    // The exchange partner keeps the tiles it was given while it shows none.
                    const uint8_t partner = view.exchangePartner;
                    // A partner number of 4 or more means there is none. Once the partner has won,
                    // thrown a tile or laid a meld, it may have parted with the given tiles, so
                    // the check applies only before that.
                    if (partner < 4 && view.seats[partner].state != PS_LEFT &&
                        view.seats[partner].huCount == 0 && view.seats[partner].pileCount == 0 &&
                        view.seats[partner].melds.meldCount == 0) {
                        for (uint8_t given : view.exchangeGiven) {
                            EXPECT_GT(deal.hands[partner][given], 0) << "tile " << int(given);
                        }
                        ++partnerChecks;
                    }
                }
            });
            // A blood-flow winner's hand wins on the tile it won with, unless the unseen tiles
            // late in the round leave the tries none.
            if (mode == MODE_BLOOD_FLOW) {
                // Counted per deal, so one winner seen at one decision adds 8.
                EXPECT_GT(winnerHands, 0) << seed;
                // Three quarters in whole numbers, rounded down: of 10 hands at least 10 * 3 / 4 =
                // 7 must be complete.
                EXPECT_GE(readyWinners, winnerHands * 3 / 4) << seed;
            }
            // Without this, the partner check could be skipped all through a round and the test
            // would still pass.
            EXPECT_GT(partnerChecks, 0) << mode << " " << seed;
        }
    }
}

}  // namespace
