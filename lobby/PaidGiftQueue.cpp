/*
 * Turns the front entry of the saved queue of paid products into one message per call.
 * PurchaseAnnouncement picks the sentence, and AnnounceNextPurchase takes an empty sentence as the
 * sign of an unsold id, so the two have to keep that agreement. The gift bag table supplies both
 * the bag's sentence and the name of the panel to close.
 */
#include "lobby/PaidGiftQueue.h"

#include "lobby/GiftBagOffers.h"
#include "shell/AppDelegate.h"
#include "shell/ProductTable.h"
#include "shell/SaveData.h"
#include "shell/Sprite_MessageBox.h"
#include "table/MissionCounters.h"

namespace {

constexpr float kMessageSeconds = 2;

struct GiftBag {
    int productId;
    const char* layerName;
    const char* announcement;
};
constexpr GiftBag kGiftBags[] = {
    {kTimeLimitGiftBag, "Layer_GiftBag_TimeLimit", "限时礼包购买成功,获得200000金币"},
    {kHappyGiftBag, "Layer_GiftBag_Happy", "欢乐礼包购买成功,获得270000金币"},
    {kLuxuryGiftBag, "Layer_GiftBag_Luxury", "富豪礼包购买成功,获得350000金币"},
};

const GiftBag* FindGiftBag(int productId) {
    for (const GiftBag& bag : kGiftBags) {
        if (bag.productId == productId) {
            return &bag;
        }
    }
    return nullptr;
}

}  // namespace

std::string PurchaseAnnouncement(int productId) {
    if (const GiftBag* bag = FindGiftBag(productId)) {
        return bag->announcement;
    }
    if (!IsKnownProduct(productId)) {
        return "";
    }
    return "购买成功，获得" + std::to_string(CoinsForProduct(productId)) + "金币";
}

void AnnounceNextPurchase(engine::Node* screen, Sprite_MessageBox* messages) {
    SaveData& record = AppDelegate::getInstance()->getSaveData();
    if (record.m_paidGiftQueue.empty()) {
        return;
    }
    const int productId = record.m_paidGiftQueue.front();
    // Popped before the id is checked, so an unsold id cannot hold up the entries behind it.
    record.m_paidGiftQueue.pop_front();
    const std::string announcement = PurchaseAnnouncement(productId);
    if (announcement.empty()) {
        return;
    }
    if (const GiftBag* bag = FindGiftBag(productId)) {
        // The panel may not be on this screen; the purchase is still counted and announced then.
        if (engine::Node* panel = screen->getChildByName(bag->layerName)) {
            panel->removeFromParent();
        }
    }
    if (productId == kTimeLimitGiftBag) {
        record.m_timeLimitGiftBought = 1;
    }
    countGrowthCounter(record.m_growth[0]);
    // Saved after the pop, the flag and the counter, so one write carries all three.
    record.save();
    messages->showMessage(announcement, kMessageSeconds, false);
}
