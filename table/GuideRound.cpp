#include "table/GuideRound.h"

#include <cstring>
#include <string>
#include <vector>

#include "rules/CGameLogical.h"
#include "rules/TileNotation.h"

namespace guide_round {

namespace {

// Each chair's hand before the exchange. The human gives 2 4 6 wan and gets 2 3 4 tong from the
// top seat, keeping 1 and 9 wan to clear as the void suit. The left seat (void tong) ends the
// wall still holding tong, a flower pig; the top seat (void tong) waits on 1 and 4 tiao; the
// right seat (void wan) waits on nothing.
const char* const kHands[GAME_PLAYER] = {
    "12469w5588899t6b",
    "23477t578w12589b",
    "345678w1123t234b",
    "1234669t113699b",
};
// The tiles each computer seat gives in the exchange (chair 1, 2, 3).
const char* const kGives[3] = {"258b", "234b", "269t"};
const uint8_t kVoids[3] = {2, 2, 0};
// The dealer's fourteenth (7b), then the draws in turn: the right seat 5w, the top seat 5t
// (thrown, the human pengs it), right 1w, top 2w, the left seat 4w, the human 8t (the fourth: a
// concealed gang) and 3w after it, right 5b (thrown, the human wins on it). After them the rest
// of the set in tile order, which the three play out to the end of the wall.
const char* const kDraws = "7b5w5t1w2w4w8t3w5b";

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
    ScriptedPlayer(CGameLogical& logic, uint8_t chair) : m_logic(logic), m_chair(chair) {}

    void SelExChangeCard(uint8_t out[3]) override {
        const std::vector<uint8_t> gives = TilesOf(kGives[m_chair - 1]);
        for (int i = 0; i < 3; ++i) {
            out[i] = i < static_cast<int>(gives.size()) ? gives[i] : INVALID_BYTE;
        }
    }
    uint8_t DingQue() override { return kVoids[m_chair - 1]; }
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

    CGameLogical& m_logic;
    uint8_t m_chair;
};

}  // namespace

std::array<uint8_t, ALL_CARD_COUNT> Wall() {
    std::vector<uint8_t> wall;
    for (const char* hand : kHands) {
        const std::vector<uint8_t> tiles = TilesOf(hand);
        wall.insert(wall.end(), tiles.begin(), tiles.end());
    }
    const std::vector<uint8_t> draws = TilesOf(kDraws);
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

std::unique_ptr<ComputerPlayer> Player(CGameLogical& logic, uint8_t chair) {
    if (chair < 1 || chair > 3) {
        return nullptr;
    }
    return std::make_unique<ScriptedPlayer>(logic, chair);
}

}  // namespace guide_round
