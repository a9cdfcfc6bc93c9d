/*
 * Turns the fast-table preference into the multiplier for table durations.
 */
#include "table/TablePace.h"

#include "profile/Preferences.h"

namespace table_pace {

float factor() {
    return Preferences::current().fastTable ? 0.5f : 1.0f;
}

}  // namespace table_pace
