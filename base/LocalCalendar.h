// Local calendar dates of second counts since 1970 held in 64 bits. The player record keeps
// its times as unsigned 32-bit counts (up to February 2106), and the browser build's time_t
// has only 32 bits (up to January 2038): the conversions here never pass a time through
// time_t except to ask the C library for the local zone's offset.
#pragma once

#include <cstdint>
#include <ctime>

namespace mjtime {

// The system clock in seconds since 1970 (UTC).
int64_t SystemSeconds();

// The local date and time of `seconds`: year, month, day, day of year, weekday, hour, minute
// and second are filled in (tm_isdst is 0).
struct tm LocalDate(int64_t seconds);

// The seconds of a local date and time; false for a date or time that does not exist
// (30 February, 24:00, month 13).
bool LocalSeconds(int year, int month, int day, int hour, int minute, int64_t& seconds);

}  // namespace mjtime
