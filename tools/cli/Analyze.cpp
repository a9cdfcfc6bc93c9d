// mahjong-cli analyze: the rules' own judgement of one hand, asked of the hand as a value.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "base/Json.h"
#include "rules/CommonFunction.h"
#include "rules/HandQueries.h"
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

// The chair the judged hand sits on. HandOf records it as the source of a concealed kong, and
// chair 1 as the source of the other melds.
constexpr uint8_t kChair = 0;
// With four melds the hand still holds 1 or 2 tiles (13 - 12 or 14 - 12); a fifth would push both
// permitted sizes below zero.
constexpr int kMaxMelds = 4;

// The kind is used directly as the index, so the order of the names has to follow the numeric
// values of the meld kinds. A value of 5 or more gives "?" instead of reading past the table.
const char* MeldKindName(uint8_t kind) {
    static constexpr const char* kNames[] = {"shun", "peng", "minggang", "angang", "wangang"};
    return kind < 5 ? kNames[kind] : "?";
}

// What the command line asked for. ReadRequest always writes mode and maxFan on success, with the
// same defaults as here; voidSuit keeps INVALID_BYTE when --void is absent.
struct Request {
    std::vector<uint8_t> hand;
    std::vector<MeldSpec> melds;
    int mode = MODE_BLOOD_FIGHT;
    int maxFan = 4;
    uint8_t voidSuit = INVALID_BYTE;
};

// Checks the form of each option first, then how they fit together: void suit against mode and
// melds, tile count, copies of a tile. It stops at the first fault with its text in *error, and
// *request may then be partly filled, so callers use it only after true.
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
    // The parser writes its own text into *error, and the option's name is then put in front, so
    // the user learns which option the complaint is about.
    if (!ParseTiles(line.Text("hand", ""), &request->hand, error)) {
        *error = "--hand: " + *error;
        return false;
    }
    if (line.Has("melds") && !ParseMelds(line.Text("melds", ""), &request->melds, error)) {
        *error = "--melds: " + *error;
        return false;
    }
    // Integer works on int64_t, hence the two locals. Its ranges, 1 to 2 and 1 to 99, make the
    // later casts to int lossless.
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
        // This reads request->mode, so it has to come after the mode was stored above.
        if (request->mode != MODE_BLOOD_FIGHT) {
            *error = "--void applies only to --mode 1 (blood battle)";
            return false;
        }
        request->voidSuit = suit == "w" ? PAI_WAN : suit == "t" ? PAI_TIAO : PAI_TONG;
        // Play never melds in the declared void suit: a player must clear that suit first.
        for (const MeldSpec& meld : request->melds) {
            // Tile codes run nine to a suit, so the division gives the suit number: code 13 gives
            // 1. Only melds are tested; the hand itself may still hold tiles of the void suit.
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
    // Every meld stands for three tiles, a kong too, since its fourth tile is made up by an extra
    // draw. With two melds the hand must hold 7 tiles, or 8 with the drawn one.
    if (tiles != 13 - 3 * melds && tiles != 14 - 3 * melds) {
        *error = "the hand holds " + std::to_string(tiles) + " tiles; with " +
                 std::to_string(melds) + " meld(s) it must hold " + std::to_string(13 - 3 * melds) +
                 " (ready check) or " + std::to_string(14 - 3 * melds) + " (the last one drawn)";
        return false;
    }
    // Hand and melds are counted together, as either may look possible alone: "55t" beside
    // "peng:5t" makes five copies and is refused.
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

// A position judged on its own: no earlier win, no first-turn bonuses, the least fan 1.
Hand HandOf(const Request& request) {
    Hand hand;
    for (uint8_t tile : request.hand) {
        hand.Add(tile);
    }
    for (const MeldSpec& meld : request.melds) {
        // The old count is the slot this meld goes into. ReadRequest has limited the melds to
        // kMaxMelds before a request gets here.
        const int m = hand.melds.meldCount++;
        hand.melds.meldKind[m] = meld.kind;
        hand.melds.meldCard[m] = meld.tile;
        hand.melds.meldTaken[m] = meld.tile;
        hand.melds.meldFrom[m] = meld.kind == MELD_ANGANG ? kChair : 1;
    }
    hand.voidSuit = request.voidSuit;
    // In order: the mode, the fan cap, the least fan, and a flag that is true only in blood
    // battle.
    hand.rules = {request.mode, request.maxFan, 1, request.mode == MODE_BLOOD_FIGHT};
    return hand;
}

// Copies of each tile in the hand and its melds.
std::array<int, MAX_CARD_CODE> CopiesHeld(const Hand& hand) {
    std::array<int, MAX_CARD_CODE> copies{};
    for (uint8_t tile = 0; tile < MAX_CARD_CODE; ++tile) {
        copies[tile] = hand.Copies(tile);
    }
    const STAND_CARD& stand = hand.melds;
    for (int m = 0; m < stand.meldCount; ++m) {
        // The stored meld is turned back into a MeldSpec so that MeldTiles lists its tiles here
        // just as it does for the copy check in ReadRequest.
        MeldSpec meld{stand.meldKind[m], stand.meldCard[m]};
        for (uint8_t tile : MeldTiles(meld)) {
            // The remainder keeps the index inside the array whatever code a meld yields.
            ++copies[tile % MAX_CARD_CODE];
        }
    }
    return copies;
}

// The hand's waits as {tile, fan, left_in_wall_max} objects. The list names every tile that
// completes the hand, also one of which the hand already holds all four; left_in_wall_max
// (four less the copies held) shows such a wait as one that cannot come.
mjjson::Json TingList(const Hand& hand, const HandWaits& waits) {
    const std::array<int, MAX_CARD_CODE> copies = CopiesHeld(hand);
    mjjson::Json ting = mjjson::Json::array();
    for (int i = 0; i < waits.count; ++i) {
        // An upper bound, because copies in other players' hands or already discarded are unknown
        // here. With "peng:5t" and one more 5t in the hand, a wait on 5t gets 4 - 4 = 0.
        ting.push_back({{"tile", waits.tile[i]},
                        {"fan", waits.fan[i]},
                        {"left_in_wall_max", 4 - copies[waits.tile[i]]}});
    }
    return ting;
}

std::string Report(const Request& request) {
    // ReadRequest lets only totals of 13 and 14 through, so this one test picks between the two
    // kinds of report. With two melds, 8 + 6 = 14 means a tile was drawn.
    const bool withDrawn = request.hand.size() + 3 * request.melds.size() == 14;
    const Hand hand = HandOf(request);

    mjjson::Json report = mjjson::Json::object();
    report["hand"] = request.hand;
    // The reference points into report. It is filled before another key is added, and so are the
    // ones for additions and discards below; keep that order, since an insertion might move the
    // values.
    mjjson::Json& melds = report["melds"] = mjjson::Json::array();
    for (const MeldSpec& meld : request.melds) {
        melds.push_back({{"kind", MeldKindName(meld.kind)}, {"tile", meld.tile}});
    }

    const HandWin win = WinOf(hand);
    report["complete"] = win.Wins();
    report["type"] = win.type;
    report["type_name"] = CommonFunction::HuTypeToString(win.type);
    mjjson::Json& additions = report["additions"] = mjjson::Json::array();
    // Entry 0 is left out of the additions. Without a win the loop does not run, and the key is
    // still there with an empty array.
    for (int i = 1; win.Wins() && i < win.methods.methodCount; ++i) {
        additions.push_back(win.methods.nMethod[i]);
    }
    report["fan"] = win.fan;
    report["flower_pig"] = win.flowerPig;
    report["jiang"] = win.jiang;

    if (withDrawn) {
        mjjson::Json& discards = report["discards"] = mjjson::Json::array();
        const TingChoices choices = TingChoicesOf(hand);
        for (int i = 0; i < choices.count; ++i) {
            const TingChoice& choice = choices.choice[i];
            // The waits belong to the hand after this discard, so TingList gets that hand and not
            // the one with the drawn tile.
            discards.push_back({{"tile", choice.discard},
                                {"ting", TingList(hand.Without(choice.discard), choice.waits)}});
        }
    } else {
        const HandWaits waits = WaitsOf(hand);
        report["ting"] = TingList(hand, waits);
        // The highest fan among the waits: fans of 1 and 3 give 3. The count is tested first
        // because max_element on an empty range returns its end, which must not be read.
        report["dajiao"] =
            waits.count > 0 ? *std::max_element(waits.fan, waits.fan + waits.count) : 0;
    }
    return mjjson::DumpCompact(report);
}

}  // namespace

// A bad request ends with the usage status before anything is written to out. Otherwise the whole
// report is built first and goes out as a single line.
int RunAnalyze(const std::vector<std::string>& args, FILE* out, FILE* err) {
    Request request;
    std::string error;
    if (!ReadRequest(args, &request, &error)) {
        return UsageError(err, error);
    }
    return PrintOutput(out, err, Report(request) + "\n");
}

}  // namespace mjcli
