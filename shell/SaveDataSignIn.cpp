// The sign-in calendar of the player record.
#include <cstdint>
#include <ctime>
#include <string>

#include "base/LocalCalendar.h"
#include "base/WriteLog.h"
#include "shell/SaveData.h"

namespace {

constexpr int kTmYearBase = 1900;

// The record keeps its times in 32 bits. They are read as unsigned seconds, so a clock past
// January 2038 (up to February 2106) still signs in on the right day instead of wrapping to
// 1901; every earlier time has the same bits as a signed count. The seconds stay 64-bit
// throughout: the browser build's time_t ends in 2038.
int64_t storedTime(int32_t stored) {
    return static_cast<uint32_t>(stored);
}

int32_t toStoredTime(int64_t time) {
    if (time < 0) {
        time = 0;
    } else if (time > int64_t{UINT32_MAX}) {
        time = UINT32_MAX;
    }
    return static_cast<int32_t>(static_cast<uint32_t>(time));
}

// For the log lines only.
std::string formatLocal(const struct tm& date) {
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &date);
    return text;
}

void logDates(const char* caller, const struct tm& current, const struct tm& last) {
    WriteLog("%s--当前时间%s", caller, formatLocal(current).c_str());
    WriteLog("%s--上次时间%s", caller, formatLocal(last).c_str());
}

}  // namespace

bool SaveData::isLeapYear(int year) const {
    if (year % 100 != 0) {
        return year % 4 == 0;
    }
    return year % 400 == 0;
}

struct tm SaveData::nextDay(const struct tm& date) const {
    struct tm next = date;
    next.tm_yday += 1;
    const int daysInYear = isLeapYear(next.tm_year + kTmYearBase) ? 366 : 365;
    if (next.tm_yday >= daysInYear) {
        next.tm_yday = 0;
        next.tm_year += 1;
    }
    return next;
}

bool SaveData::canSign() const {
    const struct tm current = mjtime::LocalDate(now());
    const struct tm last = mjtime::LocalDate(storedTime(m_lastSignTime));
    logDates("canSign()", current, last);
    if (m_lastSignTime == 0) {
        WriteLog("%s", "canSign()--首次登录");
        return true;
    }
    if (current.tm_year < last.tm_year) {
        WriteLog("%s", "你的时间回到了过去....");
    }
    if (last.tm_year < current.tm_year) {
        WriteLog("%s", "canSign()--跨年了,可签到");
        return true;
    }
    if (last.tm_year != current.tm_year) {
        return false;
    }
    WriteLog("%s", "canSign()--年内,那就比较天数");
    if (current.tm_yday < last.tm_yday) {
        WriteLog("%s", "你的时间回到了过去....");
    }
    return last.tm_yday < current.tm_yday;
}

bool SaveData::isContinuousSign(int64_t& nowOut) const {
    nowOut = now();
    const struct tm current = mjtime::LocalDate(nowOut);
    const struct tm last = mjtime::LocalDate(storedTime(m_lastSignTime));
    logDates("isContinuousSign()", current, last);
    const struct tm following = nextDay(last);
    return following.tm_year == current.tm_year && following.tm_yday == current.tm_yday;
}

bool SaveData::doSign() {
    if (!canSign()) {
        return false;
    }
    int64_t signTime = 0;
    if (isContinuousSign(signTime)) {
        m_signStreak = static_cast<uint8_t>(m_signStreak + 1);
        WriteLog("doSign()--连续签到%d次", m_signStreak);
    } else {
        m_signStreak = 1;
        WriteLog("%s", "doSign()--没有连续签到啊啊啊啊");
    }
    m_lastSignTime = toStoredTime(signTime);
    return true;
}

bool SaveData::doSaveLoginTime() {
    const int64_t nowTime = now();
    const struct tm current = mjtime::LocalDate(nowTime);
    const struct tm last = mjtime::LocalDate(storedTime(m_lastSignTime));
    logDates("doSaveLoginTime()", current, last);
    // The years are not compared a second time: a later day of an earlier year resets too.
    const bool reset = current.tm_year > last.tm_year || current.tm_yday > last.tm_yday;
    if (reset) {
        WriteLog("%s", "doSaveLoginTime()--重置破产补助数量");
        m_bankruptcyAidLeft = kBankruptcyAidPerDay;
        defaultValue_DayToDay();
    }
    m_lastLoginTime = toStoredTime(nowTime);
    save();
    return reset;
}
