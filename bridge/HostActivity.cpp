#include "bridge/HostActivity.h"

#include <atomic>

namespace {
// Atomic because the sandbox store's worker threads reach the bridge while the main thread
// may be installing or removing the host.
std::atomic<HostActivity*> g_host{nullptr};
}  // namespace

void SetHostActivity(HostActivity* host) {
    g_host.store(host);
}

HostActivity* GetHostActivity() {
    return g_host.load();
}
