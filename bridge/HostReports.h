// What the host reports that the game keeps: completed purchases and the remote switch list.
// The bridge knows neither the player record nor the switches; the application installs a
// receiver that does, and the bridge hands every report to it on the main thread.
#pragma once

#include <functional>
#include <vector>

class HostReports {
  public:
    virtual ~HostReports() = default;

    // The host took payment for this product, which the game had asked for (any id the game
    // asked for, known or not).
    virtual void purchaseCompleted(int productId) = 0;
    // The host's remote switches in the order it writes them, as many as it sent.
    virtual void remoteSwitchesArrived(const std::vector<int>& values) = 0;
};

// The live receiver, or null when there is none. The pointer is not owned. Main thread only.
// Reports that came while there was none are handed to a new receiver at the next frame (the
// application installs it before it loads the record, which a credit must not precede).
void SetHostReports(HostReports* receiver);
HostReports* GetHostReports();

// Main thread only: hands a report to the receiver now, or keeps it until there is one (a
// reset of the director drops what is kept).
void ReportToReceiver(std::function<void(HostReports&)> report);
