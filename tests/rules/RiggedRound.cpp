/*
 * Builds a round whose hands and draws are known in advance, then gives tests short calls to play
 * it. The constructor works backwards from the wanted hands: it predicts the exchange partners
 * from the seed, lays out a wall that deals the hands as they were before the exchange, and plays
 * the opening commands to reach the first discard. As listener the object records coin moves and
 * round endings, which the query methods at the end read back together with the engine's state.
 */
#include "tests/rules/RiggedRound.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "rules/Random48.h"
#include "tests/rules/TileNotation.h"

namespace {
constexpr uint64_t kSeed = 20261223;

// Takes out one copy per listed tile, so duplicates are removed as often as they are named. The
// assertion leaves this helper before erase could be called with the end iterator, which would be
// undefined.
void RemoveTiles(std::vector<uint8_t>& from, const std::vector<uint8_t>& tiles) {
    for (uint8_t tile : tiles) {
        auto it = std::find(from.begin(), from.end(), tile);
        ASSERT_NE(it, from.end());
        from.erase(it);
    }
}
}  // namespace

// Uses EXPECT throughout, because GoogleTest's fatal assertions return from the function and
// cannot be used in a constructor. A bad setup is thus reported, but construction goes on.
RiggedRound::RiggedRound(const Setup& setup) {
    logic.SetListener(this);
    logic.SetCoinAccount(&human);
    logic.SetRandomSeed(kSeed);
    logic.m_Config.m_nGameMode = setup.mode;
    logic.m_nBaseScore = setup.base;
    for (int c = 1; c < GAME_PLAYER; ++c) {
        logic.m_nScore[c] = kStartCoins;
    }

    // The pairing the exchange will draw from the seed.
    Random48 random;
    // The prediction holds only while the pairing is the engine's first draw from this seed and is
    // reduced in the same way. If that changes, the hand comparison at the end fails.
    random.Seed(static_cast<long>(kSeed));
    const int partnerOf0 = static_cast<int>(random.Next() % 3 + 1);
    int partner[GAME_PLAYER];
    partner[0] = partnerOf0;
    partner[partnerOf0] = 0;
    std::vector<int> rest;
    for (int c = 1; c < GAME_PLAYER; ++c) {
        if (c != partnerOf0) {
            rest.push_back(c);
        }
    }
    // The two chairs left over pair with each other: if chair 0 draws 2, the rest are 1 and 3.
    partner[rest[0]] = rest[1];
    partner[rest[1]] = rest[0];

    // Each chair receives the last three tiles of its final hand, so before the exchange it
    // holds the rest of its hand and the three tiles its partner will receive.
    std::vector<uint8_t> finals[GAME_PLAYER];
    std::vector<uint8_t> received[GAME_PLAYER];
    for (int c = 0; c < GAME_PLAYER; ++c) {
        finals[c] = Tiles(setup.hands[c]);
        EXPECT_EQ(finals[c].size(), 13u) << "hand of chair " << c;
        received[c].assign(finals[c].end() - 3, finals[c].end());
    }
    std::vector<uint8_t> wall;
    for (int c = 0; c < GAME_PLAYER; ++c) {
        std::vector<uint8_t> before = finals[c];
        RemoveTiles(before, received[c]);
        // The chair starts with the tiles its partner is to end up with and gives exactly these
        // away below, getting its own last three in return.
        before.insert(before.end(), received[partner[c]].begin(), received[partner[c]].end());
        wall.insert(wall.end(), before.begin(), before.end());
    }
    // The four hands fill wall places 0 to 51, so a single dealer tile lands at 52 and the listed
    // draws begin at 53.
    for (uint8_t tile : Tiles(setup.dealerDraw)) {
        wall.push_back(tile);
    }
    for (uint8_t tile : Tiles(setup.draws)) {
        wall.push_back(tile);
    }
    int copies[MAX_CARD_CODE] = {};
    for (uint8_t tile : wall) {
        ++copies[tile];
    }
    for (uint8_t tile = 0; tile < MAX_CARD_CODE; ++tile) {
        EXPECT_LE(copies[tile], 4) << "too many copies of " << CGameLogical::GetCard(tile);
        // Tops every code up to four copies, 27 * 4 = 108 tiles in all. These fillers come after
        // the listed draws, in code order.
        for (; copies[tile] < 4; ++copies[tile]) {
            wall.push_back(tile);
        }
    }
    EXPECT_TRUE(logic.RigWall(wall.data()));

    logic.OnInit();
    // Set between initialisation and the start of play, so the deal already sees the chosen
    // dealer.
    logic.m_nBanker = setup.dealer;
    logic.OnSceneStatusToPlaying();
    for (uint8_t c = 0; c < GAME_PLAYER; ++c) {
        const std::vector<uint8_t>& gives = received[partner[c]];
        const uint8_t payload[8] = {gives[0], gives[1], gives[2]};
        EXPECT_EQ(logic.OnGameMessage(c, CMD_EXCHANGE, payload, 8), 1);
    }
    if (setup.mode == MODE_BLOOD_FIGHT) {
        for (uint8_t c = 0; c < GAME_PLAYER; ++c) {
            EXPECT_TRUE(Send(c, CMD_DING_QUE, setup.voids[c]));
        }
    }
    EXPECT_EQ(logic.m_sysPhase, PhaseThinkingOutCard);
    for (int c = 0; c < GAME_PLAYER; ++c) {
        std::vector<uint8_t> hand;
        for (int s = 0; s < 3; ++s) {
            const uint8_t* list = logic.m_PlayerData[c].suitList[s];
            // The lists are joined in suit order, which matches the sorted codes. The dealer's
            // fourteenth tile is kept apart from them, so 13 tiles are compared for the dealer
            // too.
            hand.insert(hand.end(), list + 1, list + 1 + list[0]);
        }
        std::sort(finals[c].begin(), finals[c].end());
        EXPECT_EQ(hand, finals[c]) << "chair " << c << " after the exchange";
    }
}

bool RiggedRound::Send(uint8_t chair, uint8_t cmd, uint8_t byte) {
    const uint8_t payload[8] = {byte};
    return logic.OnGameMessage(chair, cmd, payload, 8) == 1;
}

bool RiggedRound::Discard(uint8_t chair, const char* text) {
    const uint8_t tile = Tile(text);
    const PLAYER_DATA& hand = logic.m_PlayerData[chair];
    // The drawn tile is not in the suit lists, so it has to be tried first.
    if (hand.drawnCard == tile) {
        return DiscardDrawn(chair);
    }
    // Positions count on across the suits. With ten tiles, four of them in the first suit, the
    // third tile of the second suit is at 3 + 4 + 2 = 9.
    int position = HAND_CARD_COUNT - hand.handCount;
    for (const auto& list : hand.suitList) {
        for (int i = 1; i <= list[0]; ++i, ++position) {
            if (list[i] == tile) {
                return Send(chair, CMD_OUT_CARD, static_cast<uint8_t>(position));
            }
        }
    }
    ADD_FAILURE() << "chair " << int(chair) << " holds no " << text;
    return false;
}

void RiggedRound::PassUntil(int tilesLeft) {
    for (int guard = 0; guard < 1000; ++guard) {
        if (logic.m_sysPhase == PhaseThinkingOutCard) {
            // Tested only when a chair is about to discard, so the caller gets a round with no
            // claim pending. With tilesLeft at 10 it stops once 98 tiles have been dealt.
            if (tilesLeft > 0 && ALL_CARD_COUNT - logic.m_nCountAllot <= tilesLeft) {
                return;
            }
            ASSERT_TRUE(DiscardDrawn(logic.m_nCurrentChair));
        } else if (logic.m_sysPhase == PhaseChoosing) {
            for (uint8_t c = 0; c < GAME_PLAYER; ++c) {
                const uint8_t* options = logic.m_nChooseBuf[c];
                if (c != logic.m_nCurrentChair && (options[1] || options[2] || options[3])) {
                    ASSERT_TRUE(Send(c, CMD_CANCEL));
                    // One pass per turn of the loop: a cancel may close the window, so phase and
                    // options are read afresh before anyone else answers.
                    break;
                }
            }
        } else {
            return;
        }
    }
    FAIL() << "round did not reach the wall's end";
}

std::vector<HU_INFO> RiggedRound::Lines() const {
    std::vector<HU_INFO*> lines;
    logic.GethuFunList(lines);
    std::vector<HU_INFO> copies;
    // Copies the records, so a list taken earlier stays as it was when the engine goes on.
    for (const HU_INFO* line : lines) {
        copies.push_back(*line);
    }
    return copies;
}

int64_t RiggedRound::CoinsMoved(uint8_t chair) const {
    int64_t sum = 0;
    for (const CoinMove& move : moves) {
        sum += move.chair == chair ? move.amount : 0;
    }
    return sum;
}

int32_t RiggedRound::Balance(uint8_t chair) const {
    return chair == 0 ? human.GetCoins() : logic.m_nScore[chair];
}
