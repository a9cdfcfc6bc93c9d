#include "bridge/OrderRecord.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <deque>

#include "engine/scene/Director.h"

namespace {

std::string g_lastOrderId;
int g_lastProductId = 0;

// Oldest first. A request the player cancelled stays: the host's failure report names no
// product, and a payment the host reports late must still find its request.
std::deque<WaitingOrder>& WaitingOrders() {
    static std::deque<WaitingOrder>* orders = [] {
        auto* created = new std::deque<WaitingOrder>();
        engine::Director::getInstance()->addResetHook([created] { created->clear(); });
        return created;
    }();
    return *orders;
}

}  // namespace

std::string BuildOrderId(const std::string& deviceId, int64_t secondsSinceEpoch) {
    char buffer[kOrderIdSize];
    // snprintf stops at the buffer's end, so a long device identifier is cut, never overrun.
    std::snprintf(buffer, sizeof buffer, "%s%d", deviceId.c_str(),
                  static_cast<int>(static_cast<int32_t>(secondsSinceEpoch)));
    return buffer;
}

void RecordOrder(int productId, const std::string& deviceId) {
    const int64_t now = static_cast<int64_t>(std::time(nullptr));
    g_lastProductId = productId;
    g_lastOrderId = BuildOrderId(deviceId, now);
    WaitingOrders().push_back({productId, now});
}

std::string LastOrderId() {
    return g_lastOrderId;
}

int LastProductId() {
    return g_lastProductId;
}

std::optional<WaitingOrder> TakeWaitingOrder(int productId) {
    std::deque<WaitingOrder>& orders = WaitingOrders();
    const auto found = std::find_if(orders.begin(), orders.end(), [productId](const auto& order) {
        return order.productId == productId;
    });
    if (found == orders.end()) {
        return std::nullopt;
    }
    const WaitingOrder order = *found;
    orders.erase(found);
    return order;
}
