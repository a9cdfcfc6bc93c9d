/*
 * Keeps the played rounds in memory and mirrors them to one file. load() fixes the path and
 * decides whether this run may write; append() changes the list first and then rewrites the whole
 * file from it. Problems are logged and left in m_notice, which holds one text, so a newer notice
 * replaces an untaken one.
 */
#include "shell/RoundHistoryFile.h"

#include <cstring>
#include <utility>

#include "base/WriteLog.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/RegularFile.h"

std::string RoundHistoryFile::defaultPath() {
    return engine::FileUtils::getInstance().getWritablePath() + kFileName;
}

RoundHistoryFile::Loaded RoundHistoryFile::load(const std::string& path) {
    m_path = path;
    m_rounds.clear();
    m_keepUnreadable = false;
    const engine::FileRead read = engine::readRegularFile(path, round_history::kMaxFileBytes);
    if (read.status == engine::FileReadStatus::Missing) {
        // m_path is already set, so the first append writes the file there.
        return Loaded::Missing;
    }
    if (!read.ok()) {
        WriteLog("牌局记录 %s 无法读取 (%s), 原样保留", path.c_str(), std::strerror(read.error));
        // Makes every append() return before writing, until another load() clears it.
        m_keepUnreadable = true;
        m_notice = kUnreadableNotice;
        return Loaded::Unreadable;
    }
    round_history::Read text = round_history::ReadText(read.bytes);
    m_rounds.assign(std::make_move_iterator(text.rounds.begin()),
                    std::make_move_iterator(text.rounds.end()));
    if (text.damagedLines > 0 || read.moreThanLimit) {
        WriteLog("牌局记录 %s 有%zu行无法读取%s, 保留%zu局", path.c_str(), text.damagedLines,
                 read.moreThanLimit ? " (文件过长)" : "", m_rounds.size());
        m_notice = kDamagedNotice;
        return Loaded::Damaged;
    }
    return Loaded::Read;
}

RoundHistoryFile::Loaded RoundHistoryFile::startUp() {
    return load(defaultPath());
}

bool RoundHistoryFile::append(KeptRound round) {
    m_rounds.push_back(std::move(round));
    // At the limit of 100, a 101st round pushes out the oldest.
    while (m_rounds.size() > round_history::kRounds) {
        m_rounds.pop_front();
    }
    // The round is already in m_rounds, so rounds() shows it although false is returned.
    if (m_keepUnreadable || m_path.empty()) {
        return false;
    }
    if (engine::writeFileAtomically(m_path, round_history::TextOf(m_rounds))) {
        return true;
    }
    WriteLog("牌局记录 %s 无法写入", m_path.c_str());
    // Later failures are only logged; the flag is never reset.
    if (!m_writeFailureTold) {
        m_writeFailureTold = true;
        m_notice = kWriteFailedNotice;
    }
    return false;
}

std::string RoundHistoryFile::takeNotice() {
    return std::exchange(m_notice, std::string());
}
