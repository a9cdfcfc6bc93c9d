/*
 * Checks the conversion from seconds to a local date against the C library, then the way back from
 * a date to seconds, and last the refusal of dates that do not exist. The first two run in several
 * time zones. The zone is state of the whole process, the TZ variable, so a ZoneScope has to live
 * as long as the conversions that depend on it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string>

#include "base/LocalCalendar.h"

namespace {

// Sets TZ for one test and puts the old value back.
class ZoneScope {
  public:
    explicit ZoneScope(const char* zone) {
        const char* old = std::getenv("TZ");
        // An unset TZ and an empty one mean different zones, so whether it was set is remembered
        // apart from its text.
        m_had = old != nullptr;
        m_old = old ? old : "";
        setenv("TZ", zone, 1);
        // The C library may keep the zone it read earlier; tzset makes it read TZ again.
        // localtime_r alone need not do so.
        tzset();
    }
    ~ZoneScope() {
        if (m_had) {
            setenv("TZ", m_old.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        // Needed after either branch, or the next test would still convert in this scope's zone.
        tzset();
    }

  private:
    bool m_had = false;
    std::string m_old;
};

constexpr const char* kZones[] = {"UTC0", "Asia/Shanghai", "America/New_York",
                                  "Australia/Lord_Howe", "Pacific/Kiritimati"};

// Where the C library's time_t reaches (64 bits on the desktop), the dates agree with it to the
// second, across the record's whole range, in zones with and without summer time.
TEST(LocalCalendarTest, AgreesWithTheCLibrary) {
    if (sizeof(time_t) < 8) {
        GTEST_SKIP() << "this C library's time_t ends in 2038";
    }
    // Each step is 781207 seconds, which gives 5498 dates a zone up to the largest unsigned 32-bit
    // second. The counter has 64 bits, so the last step goes past that limit and ends the loop
    // instead of wrapping.
    for (const char* zone : kZones) {
        ZoneScope scope(zone);
        // A step of a little over 9 days with odd seconds visits every day of year, hour
        // and month over the years.
        for (int64_t t = 0; t <= int64_t{UINT32_MAX}; t += 9 * 86400 + 3607) {
            const time_t time = static_cast<time_t>(t);
            struct tm expected {};
            ASSERT_NE(localtime_r(&time, &expected), nullptr);
            const struct tm got = mjtime::LocalDate(t);
            ASSERT_EQ(got.tm_year, expected.tm_year) << zone << " " << t;
            ASSERT_EQ(got.tm_yday, expected.tm_yday) << zone << " " << t;
            ASSERT_EQ(got.tm_mon, expected.tm_mon) << zone << " " << t;
            ASSERT_EQ(got.tm_mday, expected.tm_mday) << zone << " " << t;
            ASSERT_EQ(got.tm_wday, expected.tm_wday) << zone << " " << t;
            ASSERT_EQ(got.tm_hour, expected.tm_hour) << zone << " " << t;
            ASSERT_EQ(got.tm_min, expected.tm_min) << zone << " " << t;
            ASSERT_EQ(got.tm_sec, expected.tm_sec) << zone << " " << t;
        }
    }
}

TEST(LocalCalendarTest, LocalSecondsComeBackAsTheSameDate) {
    // The dates sit at the edges: 2000 has a February 29 and 2100 has none, 03:15 on 2038-01-19 is
    // in UTC just past the last signed 32-bit second (03:14:07), and 2106-02-06 is the day before
    // the unsigned range ends.
    const struct {
        int year, month, day, hour, minute;
    } cases[] = {
        {1970, 1, 2, 0, 0},   {2000, 2, 29, 23, 59}, {2026, 3, 8, 12, 0},
        {2038, 1, 19, 3, 15}, {2038, 1, 20, 0, 0},   {2100, 2, 28, 12, 0},
        {2100, 3, 1, 12, 0},  {2105, 12, 31, 12, 0}, {2106, 2, 6, 0, 0},
    };
    for (const char* zone : kZones) {
        ZoneScope scope(zone);
        for (const auto& c : cases) {
            int64_t seconds = 0;
            ASSERT_TRUE(mjtime::LocalSeconds(c.year, c.month, c.day, c.hour, c.minute, seconds));
            const struct tm date = mjtime::LocalDate(seconds);
            EXPECT_EQ(date.tm_year + 1900, c.year) << zone;
            EXPECT_EQ(date.tm_mon + 1, c.month) << zone << " " << c.year;
            EXPECT_EQ(date.tm_mday, c.day) << zone << " " << c.year;
            EXPECT_EQ(date.tm_hour, c.hour) << zone << " " << c.year;
            EXPECT_EQ(date.tm_min, c.minute) << zone << " " << c.year;
        }
    }
}

TEST(LocalCalendarTest, ImpossibleDatesAreRefused) {
    // Each case breaks one field only. 2100-02-29 is among them because a century year is a leap
    // year only when 400 divides it.
    const struct {
        int year, month, day, hour, minute;
    } cases[] = {
        {2026, 2, 29, 12, 0}, {2100, 2, 29, 12, 0}, {2026, 4, 31, 12, 0}, {2026, 13, 1, 0, 0},
        {2026, 0, 1, 0, 0},   {2026, 1, 0, 0, 0},   {2026, 1, 1, 24, 0},  {2026, 1, 1, 0, 60},
    };
    for (const auto& c : cases) {
        int64_t seconds = 7;
        EXPECT_FALSE(mjtime::LocalSeconds(c.year, c.month, c.day, c.hour, c.minute, seconds))
            << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute;
    }
}

}  // namespace
