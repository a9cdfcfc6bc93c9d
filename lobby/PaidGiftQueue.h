// The screens' side of a completed purchase. The host's reports receiver (GameHostReports) has
// already credited the coins and queued the product; the screen that runs (lobby or mall) takes
// one entry a frame, announces what it sells and counts it once for the top-up missions.
#pragma once

#include <optional>

class SaveData;

// The oldest queued product, taken out of the queue; nothing when the queue is empty.
std::optional<int> TakePaidGift(SaveData& record);
// Growth counter 0 (purchases) goes up by one and the record is saved.
void CountAnnouncedPurchase(SaveData& record);
