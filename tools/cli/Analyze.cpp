// mahjong-cli analyze: the engine's own judgement of one hand.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "base/Json.h"
#include "rules/CGameLogical.h"
#include "rules/CommonFunction.h"
#include "rules/TileNotation.h"
#include "tools/cli/CommandLine.h"
#include "tools/cli/Subcommands.h"

namespace mjcli {

namespace {

using mjtext::MeldSpec;
using mjtext::MeldTiles;
using mjtext::ParseMelds;
using mjtext::ParseTiles;
using mjtext::TileText;

constexpr uint8_t kChair = 0;
constexpr int kMaxMelds = 4;

const char* MeldKindName(uint8_t kind) {
    static constexpr const char* kNames[] = {"shun", "peng", "minggang", "angang", "wangang"};
    return kind < 5 ? kNames[kind] : "?";
}

struct Request {
    std::vector<uint8_t> hand;
    std::vector<MeldSpec> melds;
    int mode = MODE_BLOOD_FIGHT;
    int maxFan = 4;
    uint8_t voidSuit = INVALID_BYTE;
};

bool ReadRequest(const std::vector<std::string>& args, Request* request, std::string* error) {
    CommandLine line;
    if (!line.Parse(args, {"hand", "melds", "void", "mode", "max-fan"}, error)) {
        return false;
    }
    if (!line.Positional().empty()) {
        *error = "unexpected argument '" + line.Positional()[0] + "'";
        return false;
    }
    if (!line.Has("hand")) {
        *error = "analyze needs --hand TILES";
        return false;
    }
    if (!ParseTiles(line.Text("hand", ""), &request->hand, error)) {
        *error = "--hand: " + *error;
        return false;
    }
    if (line.Has("melds") && !ParseMelds(line.Text("melds", ""), &request->melds, error)) {
        *error = "--melds: " + *error;
        return false;
    }
    int64_t mode = 0;
    int64_t maxFan = 0;
    if (!line.Integer("mode", 1, 2, MODE_BLOOD_FIGHT, &mode, error) ||
        !line.Integer("max-fan", 1, 99, 4, &maxFan, error)) {
        return false;
    }
    request->mode = static_cast<int>(mode);
    request->maxFan = static_cast<int>(maxFan);
    if (line.Has("void")) {
        std::string suit;
        if (!line.Choice("void", {"w", "t", "b"}, "", &suit, error)) {
            return false;
        }
        if (request->mode != MODE_BLOOD_FIGHT) {
            *error = "--void applies only to --mode 1 (blood battle)";
            return false;
        }
        request->voidSuit = suit == "w" ? PAI_WAN : suit == "t" ? PAI_TIAO : PAI_TONG;
        // Play never melds in the declared void suit: a player must clear that suit first.
        for (const MeldSpec& meld : request->melds) {
            if (meld.tile / 9 == request->voidSuit) {
                *error = "--melds: " + TileText(meld.tile) + " lies in the void suit";
                return false;
            }
        }
    }

    const int melds = static_cast<int>(request->melds.size());
    if (melds > kMaxMelds) {
        *error = "at most four melds";
        return false;
    }
    const int tiles = static_cast<int>(request->hand.size());
    if (tiles != 13 - 3 * melds && tiles != 14 - 3 * melds) {
        *error = "the hand holds " + std::to_string(tiles) + " tiles; with " +
                 std::to_string(melds) + " meld(s) it must hold " + std::to_string(13 - 3 * melds) +
                 " (ready check) or " + std::to_string(14 - 3 * melds) + " (the last one drawn)";
        return false;
    }
    std::array<int, MAX_CARD_CODE> copies{};
    for (uint8_t tile : request->hand) {
        ++copies[tile];
    }
    for (const MeldSpec& meld : request->melds) {
        for (uint8_t tile : MeldTiles(meld)) {
            ++copies[tile];
        }
    }
    for (int code = 0; code < MAX_CARD_CODE; ++code) {
        if (copies[code] > 4) {
            *error = std::to_string(copies[code]) + " copies of " +
                     TileText(static_cast<uint8_t>(code)) + " (the set has four)";
            return false;
        }
    }
    return true;
}

void SetUpChair(CGameLogical& logic, const Request& request, bool withDrawn) {
    logic.m_Config.m_nGameMode = request.mode;
    logic.m_Config.m_nMaxFan = request.maxFan;
    logic.OnInit();
    logic.InitData();
    // A position judged on its own: no first-turn bonuses.
    logic.m_bFirstTurn = 0;
    PLAYER_DATA& me = logic.m_PlayerData[kChair];
    const size_t inLists = request.hand.size() - (withDrawn ? 1 : 0);
    for (size_t i = 0; i < inLists; ++i) {
        logic.InsertToHand(kChair, request.hand[i]);
    }
    me.handCount = static_cast<uint8_t>(inLists);
    me.drawnCard = withDrawn ? request.hand.back() : INVALID_BYTE;
    STAND_CARD& stand = logic.m_StandCard[kChair];
    for (const MeldSpec& meld : request.melds) {
        const int m = stand.meldCount++;
        stand.meldKind[m] = meld.kind;
        stand.meldCard[m] = meld.tile;
        stand.meldTaken[m] = meld.tile;
        stand.meldFrom[m] = meld.kind == MELD_ANGANG ? kChair : 1;
    }
    logic.m_DingQue[kChair] = {uint8_t(request.voidSuit != INVALID_BYTE), request.voidSuit};
}

// Copies of each tile in the chair's hand and melds.
std::array<int, MAX_CARD_CODE> CopiesHeld(CGameLogical& logic) {
    std::array<int, MAX_CARD_CODE> copies{};
    for (const auto& list : logic.m_PlayerData[kChair].suitList) {
        for (int i = 1; i <= list[0]; ++i) {
            ++copies[list[i] % MAX_CARD_CODE];
        }
    }
    const STAND_CARD& stand = logic.m_StandCard[kChair];
    for (int m = 0; m < stand.meldCount; ++m) {
        MeldSpec meld{stand.meldKind[m], stand.meldCard[m]};
        for (uint8_t tile : MeldTiles(meld)) {
            ++copies[tile % MAX_CARD_CODE];
        }
    }
    return copies;
}

// The ting list InitHuList last built, as {tile, fan, left_in_wall_max} objects. The list
// names every tile that completes the hand, also one of which the hand already holds all four;
// left_in_wall_max (four less the copies held) shows such a wait as one that cannot come.
mjjson::Json TingList(CGameLogical& logic) {
    const uint8_t* tiles = logic.GetHuList(kChair);
    const uint8_t* fans = logic.GetHuListFan(kChair);
    const std::array<int, MAX_CARD_CODE> copies = CopiesHeld(logic);
    mjjson::Json ting = mjjson::Json::array();
    for (int i = 1; i <= tiles[0]; ++i) {
        ting.push_back({{"tile", tiles[i]},
                        {"fan", fans[i]},
                        {"left_in_wall_max", 4 - copies[tiles[i] % MAX_CARD_CODE]}});
    }
    return ting;
}

std::string Report(const Request& request) {
    const bool withDrawn = request.hand.size() + 3 * request.melds.size() == 14;
    CGameLogical logic;
    SetUpChair(logic, request, withDrawn);
    PLAYER_DATA& me = logic.m_PlayerData[kChair];
    const uint8_t drawn = me.drawnCard;
    if (withDrawn) {
        logic.InsertToHand(kChair, drawn);
        ++me.handCount;
    }

    mjjson::Json report = mjjson::Json::object();
    report["hand"] = request.hand;
    mjjson::Json& melds = report["melds"] = mjjson::Json::array();
    for (const MeldSpec& meld : request.melds) {
        melds.push_back({{"kind", MeldKindName(meld.kind)}, {"tile", meld.tile}});
    }

    const bool flowerPig = logic.JudgeHuaZhu(kChair);
    const bool standard = logic.Judge32(kChair);
    const uint8_t jiang = standard ? logic.m_nJiang[kChair] : INVALID_BYTE;
    const bool complete = logic.JudgeHu(kChair);
    const HU_CURT& win = logic.m_HuCurt[kChair];
    const int type = complete ? win.nMethod[0] : 0;
    report["complete"] = complete;
    report["type"] = type;
    report["type_name"] = CommonFunction::HuTypeToString(type);
    mjjson::Json& additions = report["additions"] = mjjson::Json::array();
    for (int i = 1; complete && i < win.methodCount; ++i) {
        additions.push_back(win.nMethod[i]);
    }
    report["fan"] = complete ? logic.JudgeFan(kChair) : 0;
    logic.m_HuCurt[kChair].clear();
    report["flower_pig"] = flowerPig;
    report["jiang"] = jiang;

    if (withDrawn) {
        mjjson::Json& discards = report["discards"] = mjjson::Json::array();
        uint8_t previous = INVALID_BYTE;
        for (int suit = 0; suit < 3; ++suit) {
            // The list changes while each tile is tried; walk a copy.
            uint8_t list[LIST_SIZE];
            std::copy(std::begin(me.suitList[suit]), std::end(me.suitList[suit]), list);
            for (int i = 1; i <= list[0]; ++i) {
                const uint8_t tile = list[i];
                if (tile == previous) {
                    continue;
                }
                previous = tile;
                logic.DeleteFromHand(kChair, tile);
                --me.handCount;
                logic.InitHuList(kChair);
                if (logic.GetHuList(kChair)[0] > 0) {
                    discards.push_back({{"tile", tile}, {"ting", TingList(logic)}});
                }
                logic.InsertToHand(kChair, tile);
                ++me.handCount;
            }
        }
    } else {
        logic.InitHuList(kChair);
        report["ting"] = TingList(logic);
        report["dajiao"] = logic.JudgeDajiao(kChair);
    }
    return mjjson::DumpCompact(report);
}

}  // namespace

int RunAnalyze(const std::vector<std::string>& args, FILE* out, FILE* err) {
    Request request;
    std::string error;
    if (!ReadRequest(args, &request, &error)) {
        return UsageError(err, error);
    }
    return PrintOutput(out, err, Report(request) + "\n");
}

}  // namespace mjcli
