// What the host reports that the game keeps: completed purchases and the remote switch list.
// The bridge knows neither the player record nor the switches; the application installs a
// receiver that does, and the bridge hands every report to it on the main thread.
#pragma once

#include <vector>

class HostReports {
  public:
    virtual ~HostReports() = default;

    // The host took payment for this product (any id the host sends, known or not).
    virtual void purchaseCompleted(int productId) = 0;
    // The host's remote switches in the order it writes them, as many as it sent.
    virtual void remoteSwitchesArrived(const std::vector<int>& values) = 0;
};

// The live receiver, or null when there is none (reports are then logged and dropped). The
// pointer is not owned. Main thread only.
void SetHostReports(HostReports* receiver);
HostReports* GetHostReports();
