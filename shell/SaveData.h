// The player record: name, coins, statistics, volumes, sign-in state, bankruptcy aid,
// gift-bag flag and mission counters. One instance lives for the whole run; every change
// that matters is followed at once by save(), which rewrites the whole of "sav.sav".
#pragma once

#include <cstdint>
#include <ctime>
#include <deque>
#include <functional>
#include <string>

class SaveData {
  public:
    // Size of "sav.sav": the fields below written one after another, no padding.
    static constexpr size_t kFileSize = 144;
    static constexpr size_t kNameSize = 32;  // at most 31 bytes of text and the NUL
    static constexpr int kDayToDayCount = 8;
    static constexpr int kGrowthCount = 9;
    static constexpr const char* kDefaultName = "玩家";
    static constexpr uint8_t kBankruptcyAidPerDay = 2;

    SaveData();

    void defaultValue();
    void defaultValue_DayToDay();
    void defaultValue_Growth();

    // Puts out-of-range values of a loaded record back into range (a blocked word in the
    // name gives the default name). Needs SensitiveWords loaded.
    void fixIllegalData();
    void fixIllegalData_DayToDay();
    void fixIllegalData_Growth();

    enum class LoadOutcome {
        Loaded,
        Missing,     // no file by that name: a first start
        Unreadable,  // a file is there but cannot be read (no regular file, no permission…)
    };
    // Reads the record field by field; a short file leaves every value past its end as it
    // was. The name always ends up terminated. load() is true only for Loaded.
    LoadOutcome loadRecord(const std::string& path);
    bool load();
    bool load(const std::string& path);
    // Replaces the file atomically; false (and the old file kept) when it cannot be written.
    // The argument-less form writes nothing while the run keeps an unreadable record (see
    // startUp), and the first failure of a run leaves a notice for the player.
    bool save() const;
    bool save(const std::string& path) const;
    static constexpr const char* kFileName = "sav.sav";
    // kFileName in the writable directory.
    static std::string defaultPath();

    // Start-up (after app/desktop/WritableFiles.h removed what killed saves left behind): loads and
    // repairs the record and counts this start, or (no record yet) starts from the defaults; then
    // saves. A record that is there but cannot be read is never replaced: the run plays on the
    // defaults in memory, saves nothing and leaves a notice. Logs the start-up count.
    void startUp();
    // True when start-up found a record it cannot read and keeps it untouched.
    bool keepsUnreadableRecord() const { return m_keepUnreadableRecord; }
    // What the player must be told about the record (unreadable at start-up, a failed save),
    // each once per run; "" when there is nothing new.
    std::string takeNotice();
    static constexpr const char* kUnreadableNotice = "存档无法读取, 已原样保留; 本次进度不会保存";
    static constexpr const char* kSaveFailedNotice = "存档写入失败, 进度暂未保存; 稍后会再试";

    // Sign-in calendar. Dates are compared as local year and day of year.
    bool canSign() const;
    bool isContinuousSign(int64_t& now) const;
    bool doSign();                                   // does not save; the caller does
    struct tm nextDay(const struct tm& date) const;  // only year and day of year are meaningful
    bool isLeapYear(int year) const;
    // The daily reset (aid back to 2, daily counters zeroed) when today is past the day of
    // the last sign-in; then stamps the login time and saves. True when the reset happened.
    bool doSaveLoginTime();

    // Wins × 100 / (wins + losses), truncated; 0 before any win or loss. Draws do not count.
    int winRate_Percent() const;

    // Adds coins, stopping at the int32 limits; the second form also never goes below 0
    // (for losses that must not leave the player in debt).
    void addCoins(int64_t amount);
    void addCoinsNotBelowZero(int64_t amount);

    // The name as text, and a new name cut to its first 31 bytes (even inside a character).
    std::string name() const;
    void setName(const std::string& name);

    // Where "now" comes from, in seconds since 1970 (the system clock unless set; an empty
    // function restores it). Tests sign in on any day they need.
    void setClock(std::function<int64_t()> clock);
    int64_t now() const;

    char m_name[kNameSize];
    int32_t m_startupCount;
    uint8_t m_iconIndex;
    uint8_t m_gender;  // 0 female, 1 male
    int32_t m_coins;
    int32_t m_winCount;
    int32_t m_loseCount;
    int32_t m_drawCount;
    uint8_t m_musicVolume;   // percent
    uint8_t m_effectVolume;  // percent
    // Times: seconds since 1970 in 32 bits, read as unsigned (up to 2106).
    int32_t m_lastLoginTime;
    int32_t m_lastSignTime;  // 0: never signed in
    uint8_t m_signStreak;
    uint8_t m_bankruptcyAidLeft;
    uint8_t m_timeLimitGiftBought;
    int32_t m_dayToDay[kDayToDayCount];  // -1 marks a claimed daily reward
    int32_t m_growth[kGrowthCount];
    uint8_t m_growthClaimed[kGrowthCount];

    // Product numbers of purchases the host completed, oldest first. Never written to the
    // file: an announcement still queued when the process ends is lost. Main thread only:
    // the host's purchase callback hands its work over to the main thread first.
    std::deque<int> m_paidGiftQueue;

  private:
    std::function<int64_t()> m_clock;
    bool m_keepUnreadableRecord = false;
    mutable bool m_saveFailureTold = false;
    mutable std::string m_notice;
};
