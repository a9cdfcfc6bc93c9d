/*
 * Turns the raw numbers of a kept round into short texts and a colour, keeping no state between
 * calls. A field's name is found backwards, by searching the mode's field table for the round's
 * base stake. Values that match nothing get a fallback text in place of an error.
 */
#include "lobby/RoundHistoryText.h"

#include <ctime>
#include <limits>

#include "lobby/Scene_BloodFightToEnd.h"
#include "lobby/Scene_BloodFlowLikeRiver.h"
#include "rules/CommonFunction.h"

namespace history_text {

namespace {

// The field cards' captions, by mode and level.
constexpr const char* kFieldNames[2][4] = {{"新手场", "高手场", "宗师场", "雀神场"},
                                           {"初级场", "高手场", "王者场", "传奇场"}};

}  // namespace

std::string Date(int64_t when) {
    // The page's clock counts in 32 bits.
    if (when < std::numeric_limits<time_t>::min() || when > std::numeric_limits<time_t>::max()) {
        return "--";
    }
    const time_t time = static_cast<time_t>(when);
    struct tm date {};
    if (!localtime_r(&time, &date)) {
        return "--";
    }
    // The pattern gives 11 characters, so 32 bytes hold it with its terminator.
    char text[32];
    std::strftime(text, sizeof text, "%m-%d %H:%M", &date);
    return text;
}

const char* ModeName(int mode) {
    return mode == MODE_BLOOD_FLOW ? "血流成河" : "血战到底";
}

// The first level with an equal stake wins, so the stakes within one mode have to differ for the
// name to be exact. A mode other than MODE_BLOOD_FLOW is looked up as blood battle.
std::string FieldName(int mode, int base) {
    for (int32_t level = 0; level < 4; ++level) {
        Scene_Main::FieldAttr field;
        const bool found = mode == MODE_BLOOD_FLOW
                               ? Scene_BloodFlowLikeRiver::getFieldAttr(level, field)
                               : Scene_BloodFightToEnd::getFieldAttr(level, field);
        if (found && field.baseStake == base) {
            return kFieldNames[mode == MODE_BLOOD_FLOW ? 1 : 0][level];
        }
    }
    return "底注 " + std::to_string(base);
}

std::string Coins(int64_t result) {
    // to_string writes a minus itself, so only a gain needs its sign added.
    return result > 0 ? "+" + std::to_string(result) : std::to_string(result);
}

engine::Color3B CoinsColour(int64_t result) {
    if (result > 0) {
        return engine::Color3B(30, 140, 40);
    }
    return result < 0 ? engine::Color3B(200, 40, 30) : engine::Color3B(110, 100, 90);
}

std::string HandName(uint8_t hand) {
    const char* name = CommonFunction::HuTypeToString(hand);
    // A null name and an empty one both fall back to the general word for a win.
    return name && *name ? name : "胡牌";
}

std::string BiggestWin(const KeptRound& round) {
    const KeptWin* win = round.biggestWin();
    if (!win) {
        return "未胡牌";
    }
    return HandName(win->hand) + " " + std::to_string(win->fan) + "番";
}

}  // namespace history_text
