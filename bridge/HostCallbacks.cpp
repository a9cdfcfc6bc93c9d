/*
 * Turns host calls into closures that own their arguments and queues them on the director's main
 * thread. A payment success takes two steps: the entry point queues the product, then the
 * main-thread function matches it to a waiting order before the receiver hears of it.
 */
#include "bridge/HostCallbacks.h"

#include <functional>
#include <utility>
#include <vector>

#include "base/WriteLog.h"
#include "bridge/HostCalls.h"
#include "bridge/HostReports.h"
#include "bridge/OrderRecord.h"
#include "engine/scene/Director.h"

namespace {

constexpr const char* kPurchaseFailedToast = "购买失败, 请重试";

void OnMainThread(std::function<void()> work) {
    engine::Director::getInstance()->runOnMainThread(std::move(work));
}

}  // namespace

extern "C" {

void orderSuccess(int productId) {
    OnMainThread([productId] { orderSucess(productId); });
}

void orderSucess(int productId) {
    // The order is taken inside the report, so while no receiver exists it stays waiting. With one
    // order and two reports, the first takes it and the second is only logged.
    ReportToReceiver([productId](HostReports& receiver) {
        if (!TakeWaitingOrder(productId)) {
            WriteLog("orderSucess %d: no request of it waits for payment, nothing credited",
                     productId);
            return;
        }
        receiver.purchaseCompleted(productId);
    });
}

void orderfaild() {
    OnMainThread([] { CallShowToast(kPurchaseFailedToast); });
}

void dealParamList(const int* values, size_t count) {
    // A null pointer gives an empty list whatever the count says.
    std::vector<int> copy(values, values + (values ? count : 0));
    OnMainThread([copy = std::move(copy)] {
        ReportToReceiver([copy](HostReports& receiver) { receiver.remoteSwitchesArrived(copy); });
    });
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
