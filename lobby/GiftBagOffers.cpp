/*
 * Chooses the gift-bag panel for a product and lays it over the lobby, or hands the purchase
 * straight to the host when the buy switch is off. The button and the start-up offer both end in
 * ShowGiftBag, and both look at the saved bought flag first because ShowGiftBag does not.
 */
#include "lobby/GiftBagOffers.h"

#include "base/WriteLog.h"
#include "bridge/HostCalls.h"
#include "lobby/Layer_GiftBag_Happy.h"
#include "lobby/Layer_GiftBag_Luxury.h"
#include "lobby/Layer_GiftBag_TimeLimit.h"
#include "shell/AppDelegate.h"
#include "shell/HttpData.h"
#include "shell/Sprite_MessageBox.h"

namespace {

// Above the lobby's own buttons and panels, below its message strip.
constexpr int kGiftBagZOrder = Sprite_MessageBox::kZOrder - 1;
constexpr float kMessageSeconds = 2;

Layer_GiftBag* CreatePanel(int productId) {
    switch (productId) {
        case kTimeLimitGiftBag:
            return Layer_GiftBag_TimeLimit::create();
        case kHappyGiftBag:
            return Layer_GiftBag_Happy::create();
        case kLuxuryGiftBag:
            return Layer_GiftBag_Luxury::create();
        default:
            return nullptr;
    }
}

SaveData& Record() {
    return AppDelegate::getInstance()->getSaveData();
}

}  // namespace

void ShowGiftBag(engine::Node* lobby, int productId) {
    if (!HttpData::getInstance()->getIsShowBuy()) {
        CallBuyDiamondcount(productId);
        return;
    }
    Layer_GiftBag* panel = CreatePanel(productId);
    // Covers an id outside 5 to 7 as well as a panel that could not be created.
    if (!panel) {
        WriteLog("礼包 %d 无法显示", productId);
        return;
    }
    lobby->addChild(panel, kGiftBagZOrder);
}

void ShowTimeLimitGiftBagOnce(engine::Node* lobby, Sprite_MessageBox* messages) {
    if (Record().m_timeLimitGiftBought) {
        messages->showMessage(kTimeLimitBoughtMessage, kMessageSeconds, false);
        return;
    }
    ShowGiftBag(lobby, kTimeLimitGiftBag);
}

void ShowGiftBagByStartupTime(engine::Node* lobby) {
    const int32_t every = HttpData::getInstance()->getIsShowStart();
    // Every count is a multiple of -1; asking the division would trap on the lowest count.
    if (every == 0 || (every != -1 && Record().m_startupCount % every != 0)) {
        // With every at 3, counts 4 and 5 stop here and count 6 goes on. Zero turns the offer off
        // and has to be tested first, as the remainder would divide by it.
        return;
    }
    ShowGiftBag(lobby, Record().m_timeLimitGiftBought ? kLuxuryGiftBag : kTimeLimitGiftBag);
}
