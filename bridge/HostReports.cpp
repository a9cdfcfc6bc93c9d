/*
 * Keeps the receiver in a plain, unlocked pointer; a later call replaces it.
 */
#include "bridge/HostReports.h"

namespace {
HostReports* g_receiver = nullptr;
}  // namespace

void SetHostReports(HostReports* receiver) {
    g_receiver = receiver;
}

HostReports* GetHostReports() {
    return g_receiver;
}
