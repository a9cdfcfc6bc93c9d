// Local calendar days for the sign-in tests.
#pragma once

#include <cstdint>

#include "base/LocalCalendar.h"

namespace testutil {

// Noon of a local calendar day, so that time zones and summer time never move the date.
inline int64_t localNoon(int year, int month, int day) {
    int64_t seconds = 0;
    mjtime::LocalSeconds(year, month, day, 12, 0, seconds);
    return seconds;
}

}  // namespace testutil
