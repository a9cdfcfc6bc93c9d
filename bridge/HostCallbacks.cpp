#include "bridge/HostCallbacks.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "bridge/HostCalls.h"
#include "bridge/HttpData.h"
#include "bridge/PlayerRecord.h"
#include "bridge/ProductTable.h"
#include "bridge/log/WriteLog.h"
#include "engine/scene/Director.h"
#include "shell/SaveData.h"

namespace {

constexpr const char* kPurchaseFailedToast = "购买失败, 请重试";

void OnMainThread(std::function<void()> work) {
    engine::Director::getInstance()->runOnMainThread(std::move(work));
}

// The host's list, element by element, in the order the host writes it.
using SwitchSetter = void (*)(HttpData&, int);
constexpr SwitchSetter kSwitchSetters[] = {
    [](HttpData& d, int v) { d.setIsShowKey(v != 0); },
    [](HttpData& d, int v) { d.setIsShowGold(v != 0); },
    [](HttpData& d, int v) { d.setIsShowStart(v); },
    [](HttpData& d, int v) { d.setIsShowIcon(v != 0); },
    [](HttpData& d, int v) { d.setIsShowEnd(v); },
    [](HttpData& d, int v) { d.setIsShowBuy(v != 0); },
    [](HttpData& d, int v) { d.setIsShowRecmd(v); },
    [](HttpData& d, int v) { d.setIsShowFen(v); },
    [](HttpData& d, int v) { d.setIsShowJieRi(v); },
};
constexpr size_t kSwitchCount = std::size(kSwitchSetters);

std::string JoinValues(const std::vector<int>& values) {
    std::string text;
    for (int value : values) {
        text += (text.empty() ? "" : ",") + std::to_string(value);
    }
    return text;
}

void ApplySwitches(const std::vector<int>& values) {
    HttpData& data = *HttpData::getInstance();
    data.setIsReturn(true);
    const size_t used = std::min(values.size(), kSwitchCount);
    for (size_t i = 0; i < used; ++i) {
        kSwitchSetters[i](data, values[i]);
    }
    if (values.size() < kSwitchCount) {
        WriteLog("dealParamList: %zu of %zu values [%s], the other switches keep their values",
                 values.size(), kSwitchCount, JoinValues(values).c_str());
    }
}

}  // namespace

extern "C" {

void orderSuccess(int productId) {
    OnMainThread([productId] { orderSucess(productId); });
}

void orderSucess(int productId) {
    SaveData* record = PlayerRecord();
    if (!record) {
        WriteLog("orderSucess %d: no player record to credit", productId);
        return;
    }
    if (IsKnownProduct(productId)) {
        record->addCoins(CoinsForProduct(productId));
        record->m_paidGiftQueue.push_back(productId);
    }
    record->save();
}

void orderfaild() {
    OnMainThread([] { CallShowToast(kPurchaseFailedToast); });
}

void dealParamList(const int* values, size_t count) {
    std::vector<int> copy(values, values + (values ? count : 0));
    OnMainThread([copy = std::move(copy)] { ApplySwitches(copy); });
}

void dealExchangeCode(const int* values, size_t count) {
    if (!values || count == 0) {
        return;
    }
    OnMainThread([code = values[0]] { WriteLog("%d", code); });
}

void exitConfirm() {
    OnMainThread([] { WriteLog("exitConfirm"); });
}

void payShowAll() {}
void payFailed() {}
void mobilePayReady() {}
void telecomPayReady() {}

}  // extern "C"
