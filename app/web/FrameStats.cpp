/*
 * Gathers frame durations in file-wide totals. The run count sits outside FrameTimes, so replacing
 * that struct on a reset leaves it untouched.
 */
#include "app/web/FrameStats.h"

#include <algorithm>
#include <cstdio>

namespace {

struct FrameTimes {
    long frames = 0;
    double total = 0;
    double longest = 0;
};

FrameTimes g_times;
long g_run = 0;

}  // namespace

void RecordFrameTime(double milliseconds) {
    ++g_run;
    ++g_times.frames;
    g_times.total += milliseconds;
    g_times.longest = std::max(g_times.longest, milliseconds);
}

long FramesRun() {
    return g_run;
}

void ResetFrameTimes() {
    g_times = FrameTimes();
}

std::string FrameTimesSummary() {
    char text[96];
    // Zero frames give a mean of 0, not a division by zero.
    const double mean = g_times.frames > 0 ? g_times.total / g_times.frames : 0;
    std::snprintf(text, sizeof text, "%ld %.3f %.3f", g_times.frames, mean, g_times.longest);
    return text;
}
