#include "bridge/OrderRecord.h"

#include <cstdio>
#include <ctime>

namespace {
std::string g_lastOrderId;
int g_lastProductId = 0;
}  // namespace

std::string BuildOrderId(const std::string& deviceId, int64_t secondsSinceEpoch) {
    char buffer[kOrderIdSize];
    // snprintf stops at the buffer's end, so a long device identifier is cut, never overrun.
    std::snprintf(buffer, sizeof buffer, "%s%d", deviceId.c_str(),
                  static_cast<int>(static_cast<int32_t>(secondsSinceEpoch)));
    return buffer;
}

void RecordOrder(int productId, const std::string& deviceId) {
    g_lastProductId = productId;
    g_lastOrderId = BuildOrderId(deviceId, std::time(nullptr));
}

std::string LastOrderId() {
    return g_lastOrderId;
}

int LastProductId() {
    return g_lastProductId;
}
