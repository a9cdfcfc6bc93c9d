/*
 * Writes a one-line note while a round runs and settles it at the next start if it was not
 * emptied. Begin() and SetLeaveCharge() rewrite the note from g_current, and End() empties it.
 * SettleLeftRound() works from the file alone and needs the player record loaded, as the charge
 * comes off its coins.
 */
#include "shell/UnfinishedRound.h"

#include <cinttypes>
#include <cstdio>

#include "base/WriteLog.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/RegularFile.h"
#include "shell/SaveData.h"

namespace UnfinishedRound {

namespace {

// "round MODE BASE CHARGE" while a round runs; empty once it is settled. The note is always
// replaced, never deleted, so that the browser's storage hears of every change.
constexpr size_t kNoteLimit = 128;

struct Note {
    int mode = 0;
    int baseStake = 0;
    int64_t leaveCharge = 0;
};

// Lets SetLeaveCharge() rewrite the line without being told mode and stake again. End() does not
// reset it, so a SetLeaveCharge() after End() would write the settled round's note anew.
Note g_current;

void write(const std::string& text) {
    if (!engine::writeFileAtomically(NotePath(), text)) {
        WriteLog("牌局记录无法写入: %s", NotePath().c_str());
    }
}

void writeCurrent() {
    // The longest line has 50 characters, so it fits and stays within the limit used for reading.
    char text[kNoteLimit];
    std::snprintf(text, sizeof text, "round %d %d %" PRId64 "\n", g_current.mode,
                  g_current.baseStake, g_current.leaveCharge);
    write(text);
}

const char* modeName(int mode) {
    return mode == 2 ? "血流成河" : "血战到底";
}

}  // namespace

std::string NotePath() {
    return engine::FileUtils::getInstance().getWritablePath() + kFileName;
}

void Begin(int mode, int baseStake, int64_t leaveCharge) {
    // A negative charge is stored as 0 because the reader rejects a note with a negative one.
    g_current = Note{mode, baseStake, leaveCharge < 0 ? 0 : leaveCharge};
    writeCurrent();
}

void SetLeaveCharge(int64_t leaveCharge) {
    g_current.leaveCharge = leaveCharge < 0 ? 0 : leaveCharge;
    writeCurrent();
}

void End() {
    write("");
}

std::string SettleLeftRound(SaveData& record) {
    const engine::FileRead read = engine::readRegularFile(NotePath(), kNoteLimit);
    if (read.status == engine::FileReadStatus::Missing || (read.ok() && read.bytes.empty())) {
        return "";
    }
    Note left;
    long long charge = -1;
    // All three numbers must be there: "round 1 100 800" passes, "round 1 100" yields two and is
    // not understood. A file that could not be read ends up here too, and is still cleared below.
    const bool understood = read.ok() &&
                            std::sscanf(read.bytes.c_str(), "round %d %d %lld", &left.mode,
                                        &left.baseStake, &charge) == 3 &&
                            charge >= 0;
    // Cleared before anything is charged: a note that cannot be cleared would charge again at
    // every start, so its round goes uncharged instead.
    if (!engine::writeFileAtomically(NotePath(), "")) {
        WriteLog("牌局记录无法清除: %s", NotePath().c_str());
        return "上一局未打完就离开了\n(牌局记录无法清除, 未扣金币)";
    }
    if (!understood) {
        WriteLog("牌局记录无法读懂, 未扣金币");
        return "上一局未打完就离开了\n(牌局记录无法读懂, 未扣金币)";
    }
    const int32_t before = record.m_coins;
    record.addCoinsNotBelowZero(-static_cast<int64_t>(charge));
    record.save();
    // What was really taken, which the player is told: 500 coins and a charge of 800 leave 0, so
    // 500.
    const long long taken = static_cast<long long>(before) - record.m_coins;
    WriteLog("上一局未打完: %s 底注%d, 扣 %lld (应扣 %lld), 剩余金币 %d", modeName(left.mode),
             left.baseStake, taken, charge, record.m_coins);
    char text[256];
    if (charge == 0) {
        std::snprintf(text, sizeof text, "上一局%s(底注%d)未打完就离开了\n您已胡牌, 不扣金币",
                      modeName(left.mode), left.baseStake);
    } else {
        std::snprintf(text, sizeof text, "上一局%s(底注%d)未打完就离开了\n按逃跑扣除%lld金币",
                      modeName(left.mode), left.baseStake, taken);
    }
    return text;
}

}  // namespace UnfinishedRound
