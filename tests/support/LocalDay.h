// Local calendar days for the sign-in tests.
#pragma once

#include <ctime>

namespace testutil {

// Noon of a local calendar day, so that time zones and summer time never move the date.
inline time_t localNoon(int year, int month, int day) {
    struct tm date {};
    date.tm_year = year - 1900;
    date.tm_mon = month - 1;
    date.tm_mday = day;
    date.tm_hour = 12;
    date.tm_isdst = -1;
    return std::mktime(&date);
}

}  // namespace testutil
