#include "base/LocalCalendar.h"

#include <chrono>
#include <limits>

#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#endif

namespace mjtime {

namespace {

constexpr int64_t kSecondsPerDay = 86400;
// 28 years of the Gregorian calendar with no century year between them are 10227 days, after
// which dates fall on the same weekdays again: a zone's summer-time rule for a moment beyond
// time_t's reach is read at the same moment 28, 56 or 84 years earlier.
constexpr int64_t kRepeatSeconds = 10227 * kSecondsPerDay;

int64_t floorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Days since 1970-01-01 of a proleptic Gregorian date (month 1 to 12), counting years from
// March so that the leap day ends the year.
int64_t daysFromCivil(int64_t year, int month, int day) {
    year -= month <= 2 ? 1 : 0;
    const int64_t era = floorDiv(year, 400);
    const int64_t yearOfEra = year - era * 400;
    const int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

struct CivilDate {
    int64_t year;
    int month;  // 1 to 12
    int day;    // 1 to 31
};

CivilDate civilFromDays(int64_t days) {
    days += 719468;
    const int64_t era = floorDiv(days, 146097);
    const int64_t dayOfEra = days - era * 146097;
    const int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    CivilDate date;
    date.day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    date.month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    date.year = yearOfEra + era * 400 + (date.month <= 2 ? 1 : 0);
    return date;
}

// Seconds east of UTC of the local zone at `seconds`, as the C library knows the zone.
int64_t zoneOffset(int64_t seconds) {
    constexpr int64_t latest = std::numeric_limits<time_t>::max();
    constexpr int64_t earliest = std::numeric_limits<time_t>::min();
    while (seconds > latest) {
        seconds -= kRepeatSeconds;
    }
    while (seconds < earliest) {
        seconds += kRepeatSeconds;
    }
    const time_t time = static_cast<time_t>(seconds);
    struct tm local {};
    if (!localtime_r(&time, &local)) {
        return 0;
    }
    const int64_t localSeconds =
        daysFromCivil(local.tm_year + 1900LL, local.tm_mon + 1, local.tm_mday) * kSecondsPerDay +
        local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    return localSeconds - seconds;
}

bool isLeap(int64_t year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int daysInMonth(int64_t year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeap(year) ? 29 : kDays[month - 1];
}

}  // namespace

int64_t SystemSeconds() {
#ifdef __EMSCRIPTEN__
    // The browser's own clock: the C library's clock would pass through a 32-bit time_t.
    return floorDiv(static_cast<int64_t>(emscripten_date_now()), 1000);
#else
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
#endif
}

struct tm LocalDate(int64_t seconds) {
    const int64_t local = seconds + zoneOffset(seconds);
    const int64_t days = floorDiv(local, kSecondsPerDay);
    const int64_t secondOfDay = local - days * kSecondsPerDay;
    const CivilDate civil = civilFromDays(days);
    struct tm date {};
    date.tm_year = static_cast<int>(civil.year - 1900);
    date.tm_mon = civil.month - 1;
    date.tm_mday = civil.day;
    date.tm_yday = static_cast<int>(days - daysFromCivil(civil.year, 1, 1));
    date.tm_wday = static_cast<int>(days - floorDiv(days + 4, 7) * 7 + 4);  // 1970-01-01: Thursday
    date.tm_hour = static_cast<int>(secondOfDay / 3600);
    date.tm_min = static_cast<int>(secondOfDay / 60 % 60);
    date.tm_sec = static_cast<int>(secondOfDay % 60);
    return date;
}

bool LocalSeconds(int year, int month, int day, int hour, int minute, int64_t& seconds) {
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59) {
        return false;
    }
    const int64_t local =
        daysFromCivil(year, month, day) * kSecondsPerDay + hour * 3600 + minute * 60;
    // The offset at the local time read as UTC is close; the offset at that first guess is
    // the zone's at the moment itself, except within the hour a clock change skips.
    const int64_t guess = local - zoneOffset(local);
    seconds = local - zoneOffset(guess);
    return true;
}

}  // namespace mjtime
