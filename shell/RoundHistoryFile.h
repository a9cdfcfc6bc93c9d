// The round history in the data folder ("round_history.jsonl"): the last 100 rounds played at
// the table, read at start-up and rewritten whole, atomically, after every round. The game
// never waits on it and never loses it unseen: a history that cannot be read is left as it is
// and nothing is added to it this run; one with damaged lines keeps its good rounds, and the
// player is told before the next round replaces the damaged file. Each notice comes once, as
// the record's do (RecordNotices).
#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "rules/RoundHistory.h"

class RoundHistoryFile {
  public:
    static constexpr const char* kFileName = "round_history.jsonl";
    static constexpr const char* kUnreadableNotice =
        "牌局记录无法读取, 已原样保留; 本次牌局不会记录";
    static constexpr const char* kDamagedNotice = "牌局记录部分损坏, 已保留能读出的牌局";
    static constexpr const char* kWriteFailedNotice = "牌局记录写入失败, 本局未能记下";

    // "round_history.jsonl" in the writable directory.
    static std::string defaultPath();

    enum class Loaded { Read, Missing, Damaged, Unreadable };
    // Reads the history of path (regular files only, at most round_history::kMaxFileBytes);
    // the rounds read so far are replaced. Later appends go to the same path.
    Loaded load(const std::string& path);
    // Start-up (after app/desktop/WritableFiles.h removed what killed writes left behind): loads
    // the default path.
    Loaded startUp();

    // Adds a round (the oldest goes beyond round_history::kRounds) and rewrites the file.
    // False when nothing was written: the history is kept unreadable this run, or the write
    // failed (the round stays in memory and goes out with the next one).
    bool append(KeptRound round);

    // Oldest first.
    const std::deque<KeptRound>& rounds() const { return m_rounds; }
    // What the player must be told (each once); "" when there is nothing new.
    std::string takeNotice();

  private:
    std::string m_path;
    std::deque<KeptRound> m_rounds;
    bool m_keepUnreadable = false;
    bool m_writeFailureTold = false;
    std::string m_notice;
};
