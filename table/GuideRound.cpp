#include "table/GuideRound.h"

#include <cstring>
#include <string>
#include <vector>

#include "rules/CGameLogical.h"
#include "rules/TileNotation.h"

namespace guide_round {

namespace {

struct Deal {
    int32_t mode;
    // Each chair's hand before the exchange.
    const char* hands[GAME_PLAYER];
    // The tiles each chair gives in the exchange (the human's too).
    const char* gives[GAME_PLAYER];
    // The void suit of chairs 1 to 3 (blood battle only).
    uint8_t voids[3];
    // The dealer's fourteenth, then the draws in turn; after them the rest of the set in tile
    // order, which is played out to the end of the wall.
    const char* draws;
};

// Blood battle. The human gives 2 4 6 wan and gets 2 3 4 tong from the top seat, keeping 1 and
// 9 wan to clear as the void suit. The draws: the dealer's 7b, the right seat 5w, the top seat
// 5t (thrown, the human pengs it), right 1w, top 2w, the left seat 4w, the human 8t (the fourth:
// a concealed gang) and 3w after it, right 5b (thrown, the human wins on it). At the end of the
// wall the left seat (void tong) still holds tong, a flower pig; the top seat (void tong) waits
// on 1 and 4 tiao; the right seat (void wan) waits on nothing.
const Deal kBloodFight = {
    MODE_BLOOD_FIGHT,
    {"12469w5588899t6b", "23477t578w12589b", "345678w1123t234b", "1234669t113699b"},
    {"246w", "258b", "234b", "269t"},
    {2, 2, 0},
    "7b5w5t1w2w4w8t3w5b",
};

// Blood flow. The human gives 2 5 8 wan and gets 5 5 6 tong from the top seat; with the dealer's
// 7b and 1w thrown the hand waits on 5b and 8b. The right seat throws 5b (the first win), then
// draws 1w, the top seat 2w, and the left seat throws 8b: the winner, still at the table, wins
// again by itself. At the end of the wall the left seat holds all three suits, a flower pig; the
// top seat waits on 1 tiao and 8 wan; the right seat waits on nothing.
const Deal kBloodFlow = {
    MODE_BLOOD_FLOW,
    {"1258w123456789t", "23477t578w12589b", "34678w11234t556b", "1234669t113699b"},
    {"258w", "258b", "556b", "269t"},
    {0, 0, 0},
    "7b5b1w2w8b",
};

const Deal& DealOf(Lesson lesson) {
    return lesson == Lesson::BloodFlow ? kBloodFlow : kBloodFight;
}

const char* const kNames[3] = {"小林", "阿香", "老周"};
const UserGender kGenders[3] = {GENDER_MAN, GENDER_WOMAN, GENDER_MAN};

std::vector<uint8_t> TilesOf(const char* text) {
    std::vector<uint8_t> tiles;
    std::string error;
    mjtext::ParseTiles(text, &tiles, &error);
    return tiles;
}

class ScriptedPlayer : public ComputerPlayer {
  public:
    ScriptedPlayer(const Deal& deal, CGameLogical& logic, uint8_t chair)
        : m_deal(deal), m_logic(logic), m_chair(chair) {}

    void SelExChangeCard(uint8_t out[3]) override {
        const std::vector<uint8_t> gives = TilesOf(m_deal.gives[m_chair]);
        for (int i = 0; i < 3; ++i) {
            out[i] = i < static_cast<int>(gives.size()) ? gives[i] : INVALID_BYTE;
        }
    }
    uint8_t DingQue() override { return m_deal.voids[m_chair - 1]; }
    TurnChoice ChoosingOutCard() override { return throwDraw(); }
    uint8_t ChoosingCommon(bool, bool, bool) override { return CMD_CANCEL; }
    TurnChoice ChoosingCommonAfterMo(bool, bool, bool) override { return throwDraw(); }

  private:
    TurnChoice throwDraw() const {
        TurnChoice choice;
        choice.tile = m_logic.m_PlayerData[m_chair].drawnCard;
        choice.position = DRAWN_CARD_POS;
        return choice;
    }

    const Deal& m_deal;
    CGameLogical& m_logic;
    uint8_t m_chair;
};

}  // namespace

int32_t Mode(Lesson lesson) {
    return DealOf(lesson).mode;
}

std::array<uint8_t, 3> HumanGives(Lesson lesson) {
    const std::vector<uint8_t> tiles = TilesOf(DealOf(lesson).gives[0]);
    std::array<uint8_t, 3> gives = {INVALID_BYTE, INVALID_BYTE, INVALID_BYTE};
    for (size_t i = 0; i < gives.size() && i < tiles.size(); ++i) {
        gives[i] = tiles[i];
    }
    return gives;
}

std::array<uint8_t, ALL_CARD_COUNT> Wall(Lesson lesson) {
    const Deal& deal = DealOf(lesson);
    std::vector<uint8_t> wall;
    for (const char* hand : deal.hands) {
        const std::vector<uint8_t> tiles = TilesOf(hand);
        wall.insert(wall.end(), tiles.begin(), tiles.end());
    }
    const std::vector<uint8_t> draws = TilesOf(deal.draws);
    wall.insert(wall.end(), draws.begin(), draws.end());
    int copies[MAX_CARD_CODE] = {};
    for (uint8_t tile : wall) {
        if (tile >= MAX_CARD_CODE || ++copies[tile] > 4) {
            return {};
        }
    }
    for (uint8_t tile = 0; tile < MAX_CARD_CODE; ++tile) {
        for (; copies[tile] < 4; ++copies[tile]) {
            wall.push_back(tile);
        }
    }
    std::array<uint8_t, ALL_CARD_COUNT> dealt{};
    if (wall.size() != dealt.size()) {
        return {};
    }
    std::memcpy(dealt.data(), wall.data(), dealt.size());
    return dealt;
}

const char* SeatName(uint8_t chair) {
    return chair >= 1 && chair <= 3 ? kNames[chair - 1] : "";
}

UserGender SeatGender(uint8_t chair) {
    return chair >= 1 && chair <= 3 ? kGenders[chair - 1] : GENDER_MAN;
}

std::unique_ptr<ComputerPlayer> Player(Lesson lesson, CGameLogical& logic, uint8_t chair) {
    if (chair < 1 || chair > 3) {
        return nullptr;
    }
    return std::make_unique<ScriptedPlayer>(DealOf(lesson), logic, chair);
}

}  // namespace guide_round
