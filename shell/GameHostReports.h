// The game's receiver of the host's reports: a purchase is credited to the player record, the
// remote switch list sets the switches (HttpData).
#pragma once

#include <vector>

#include "bridge/HostReports.h"

class SaveData;

class GameHostReports : public HostReports {
  public:
    explicit GameHostReports(SaveData& record) : m_record(record) {}

    // A product 1 to 7 adds its coins (stopping at the int32 limit) and joins the back of the
    // record's purchase queue; then the record is saved, also for an unknown product, which
    // credits and queues nothing.
    void purchaseCompleted(int productId) override;
    // Marks the list as arrived and sets the switches in the host's order; a shorter list sets
    // only the switches it reaches (and is logged), a longer one is read up to the ninth.
    void remoteSwitchesArrived(const std::vector<int>& values) override;

  private:
    SaveData& m_record;
};
