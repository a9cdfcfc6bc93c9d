/*
 * Hands out queued products oldest first and counts an announced purchase; TakePaidGift() leaves
 * saving to its caller, while CountAnnouncedPurchase() saves by itself.
 */
#include "lobby/PaidGiftQueue.h"

#include "shell/SaveData.h"
#include "table/MissionCounters.h"

std::optional<int> TakePaidGift(SaveData& record) {
    if (record.m_paidGiftQueue.empty()) {
        return std::nullopt;
    }
    const int productId = record.m_paidGiftQueue.front();
    record.m_paidGiftQueue.pop_front();
    return productId;
}

void CountAnnouncedPurchase(SaveData& record) {
    countGrowthCounter(record.m_growth[0]);
    record.save();
}
