/*
 * Checks the calendar rules behind the daily sign-in and the daily reset, which go by local dates
 * and not by hours passed. Each fixture test puts a last sign-in time into a record, fixes its
 * clock with setClock(), and then checks the answer and the fields that changed. canSign() tells
 * whether a sign-in is due, doSign() also moves the streak and the sign-in time, and
 * doSaveLoginTime() resets the daily values on a new day and saves the record. The clock has to be
 * set before these calls, or the result would depend on the day of the run.
 */
#include <gtest/gtest.h>

#include <climits>
#include <ctime>
#include <string>

#include "shell/SaveData.h"
#include "tests/shell/SaveDataFixture.h"
#include "tests/support/LocalDay.h"

namespace {

using testutil::localNoon;

// A date as a person writes it, with months and days counted from 1. The tables use year 0 as a
// mark, so the tests check for it before they call noon().
struct Day {
    int year, month, day;
    int64_t noon() const { return localNoon(year, month, day); }
};

TEST(SaveDataCalendarTest, LeapYearsAndNextDay) {
    const SaveData record;
    for (const auto& [year, leap] : {std::pair{1900, false},
                                     {2000, true},
                                     {2024, true},
                                     {2025, false},
                                     {2100, false},
                                     {2400, true}}) {
        EXPECT_EQ(record.isLeapYear(year), leap) << year;
    }
    // Both fields follow struct tm: years count from 1900 and yday from 0. The last day is
    // therefore 364 in a common year and 365 in a leap year, and only from there does the next day
    // move to yday 0 of the following year.
    const struct {
        int yearSince1900, yday, nextYear, nextYday;
    } cases[] = {
        {125, 363, 125, 364},                      // 30 → 31 December 2025
        {125, 364, 126, 0},                        // 31 December 2025 → 1 January
        {124, 364, 124, 365},                      // 30 → 31 December of the leap year 2024
        {124, 365, 125, 0},   {100, 365, 101, 0},  // 2000 is a leap year
        {0, 364, 1, 0},                            // 1900 is not
    };
    for (const auto& c : cases) {
        // The other fields stay zero, so the year and the day of the year must be enough for
        // nextDay().
        struct tm date {};
        date.tm_year = c.yearSince1900;
        date.tm_yday = c.yday;
        const struct tm next = record.nextDay(date);
        EXPECT_EQ(next.tm_year, c.nextYear) << c.yearSince1900 << "/" << c.yday;
        EXPECT_EQ(next.tm_yday, c.nextYday) << c.yearSince1900 << "/" << c.yday;
    }
}

using SaveDataSignInTest = SaveDataFixture;

TEST_F(SaveDataSignInTest, SignInFollowsTheCalendar) {
    enum Outcome { Refused, Continued, Restarted };
    // Year and day both matter: 1 May 2025 and 1 May 2026 share a day of the year but are no
    // repeat, and 30 December 2024 is yday 364, which in a leap year is still followed by 365.
    const struct {
        const char* label;
        Day last;  // year 0: never signed in
        Day now;
        Outcome outcome;
    } cases[] = {
        {"first sign-in", {0, 0, 0}, {2026, 5, 1}, Restarted},
        {"next day", {2026, 5, 1}, {2026, 5, 2}, Continued},
        {"same day", {2026, 5, 1}, {2026, 5, 1}, Refused},
        {"a day skipped", {2026, 5, 1}, {2026, 5, 3}, Restarted},
        {"31 December after 30 December", {2025, 12, 30}, {2025, 12, 31}, Continued},
        {"1 January after 31 December", {2025, 12, 31}, {2026, 1, 1}, Continued},
        {"leap year: 1 January after day 365", {2024, 12, 31}, {2025, 1, 1}, Continued},
        {"leap year: 1 January after day 364", {2024, 12, 30}, {2025, 1, 1}, Restarted},
        {"29 February", {2024, 2, 28}, {2024, 2, 29}, Continued},
        {"2000 was a leap year", {2000, 12, 31}, {2001, 1, 1}, Continued},
        {"a year later, same day", {2025, 5, 1}, {2026, 5, 1}, Restarted},
        {"clock set back a day", {2026, 5, 2}, {2026, 5, 1}, Refused},
        {"clock set back a year", {2026, 3, 10}, {2025, 6, 1}, Refused},
        // The record's 32-bit times carry a clock past January 2038.
        {"2100 is no leap year", {2100, 2, 28}, {2100, 3, 1}, Continued},
        {"1 January 2101 after 31 December 2100", {2100, 12, 31}, {2101, 1, 1}, Continued},
        {"same day in 2100", {2100, 6, 1}, {2100, 6, 1}, Refused},
        {"a record from 2100 read in 2026", {2100, 6, 1}, {2026, 5, 1}, Refused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        SaveData record;
        // The cast wraps times past January 2038 to negative numbers: noon UTC on 1 June 2100 is
        // 4115534400 and is stored as -179432896. Read as a plain signed time that would be 1964,
        // and the last case would restart the streak instead of being refused.
        record.m_lastSignTime = c.last.year == 0 ? 0 : static_cast<int32_t>(c.last.noon());
        // Starting at 5 keeps the outcomes apart: refused leaves 5, continued gives 6, restarted
        // gives 1.
        record.m_signStreak = 5;
        const int32_t before = record.m_lastSignTime;
        const int64_t now = c.now.noon();
        record.setClock([now] { return now; });

        // Asked before doSign(), which changes the time that this answer depends on.
        EXPECT_EQ(record.canSign(), c.outcome != Refused);
        EXPECT_EQ(record.doSign(), c.outcome != Refused);
        switch (c.outcome) {
            case Refused:
                EXPECT_EQ(record.m_signStreak, 5);
                EXPECT_EQ(record.m_lastSignTime, before);
                break;
            case Continued:
                EXPECT_EQ(record.m_signStreak, 6);
                EXPECT_EQ(record.m_lastSignTime, static_cast<int32_t>(now));
                break;
            case Restarted:
                EXPECT_EQ(record.m_signStreak, 1);
                EXPECT_EQ(record.m_lastSignTime, static_cast<int32_t>(now));
                break;
        }
        // Having signed, the same day refuses a second sign-in.
        EXPECT_FALSE(record.canSign());
    }
}

TEST_F(SaveDataSignInTest, ClockSetBackIsLogged) {
    SaveData record;
    record.m_lastSignTime = static_cast<int32_t>(localNoon(2026, 3, 10));
    const int64_t now = localNoon(2026, 3, 9);
    record.setClock([now] { return now; });
    // Called just once, because the count below expects a single line in the trace.
    EXPECT_FALSE(record.canSign());
    EXPECT_EQ(m_trace.countContaining("你的时间回到了过去...."), 1);
}

TEST_F(SaveDataSignInTest, StreakOf255WrapsToZero) {
    SaveData record;
    record.m_lastSignTime = static_cast<int32_t>(localNoon(2026, 7, 1));
    // The highest value of the one-byte streak. The two dates are consecutive, so the sign-in adds
    // 1, and 256 does not fit and becomes 0.
    record.m_signStreak = 255;
    const int64_t now = localNoon(2026, 7, 2);
    record.setClock([now] { return now; });
    ASSERT_TRUE(record.doSign());
    EXPECT_EQ(record.m_signStreak, 0);
}

TEST_F(SaveDataSignInTest, DailyResetComesWithTheFirstLoginOfANewDay) {
    const struct {
        const char* label;
        Day lastSign;  // year 0: never signed in
        Day now;
        bool reset;
    } cases[] = {
        {"never signed in", {0, 0, 0}, {2026, 5, 1}, true},
        {"signed in yesterday", {2026, 4, 30}, {2026, 5, 1}, true},
        {"signed in today", {2026, 5, 1}, {2026, 5, 1}, false},
        {"new year", {2025, 12, 31}, {2026, 1, 1}, true},
        {"clock set back a day", {2026, 5, 2}, {2026, 5, 1}, false},
        // Only the day of year is compared once the years are not later.
        {"clock set back a year to a later day", {2026, 3, 10}, {2025, 6, 1}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        SaveData record;
        record.m_lastSignTime = c.lastSign.year == 0 ? 0 : static_cast<int32_t>(c.lastSign.noon());
        // None of these three is its reset value, so both a missing reset and an unwanted one show
        // up. The -1 checks that a negative counter is cleared as well.
        record.m_bankruptcyAidLeft = 0;
        record.m_dayToDay[0] = 4;
        record.m_dayToDay[7] = -1;
        const int64_t now = c.now.noon();
        record.setClock([now] { return now; });

        EXPECT_EQ(record.doSaveLoginTime(), c.reset);
        EXPECT_EQ(record.m_bankruptcyAidLeft, c.reset ? 2 : 0);
        EXPECT_EQ(record.m_dayToDay[0], c.reset ? 0 : 4);
        EXPECT_EQ(record.m_dayToDay[7], c.reset ? 0 : -1);
        // The login time is stored in either case, with or without a reset.
        EXPECT_EQ(record.m_lastLoginTime, static_cast<int32_t>(now));
        // The test never calls save() itself, so a successful load shows that doSaveLoginTime()
        // wrote the file, after changing the values.
        SaveData saved;
        ASSERT_TRUE(saved.load());
        EXPECT_EQ(saved.m_lastLoginTime, static_cast<int32_t>(now));
        EXPECT_EQ(saved.m_bankruptcyAidLeft, record.m_bankruptcyAidLeft);
    }
}

}  // namespace
