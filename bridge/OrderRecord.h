// Bookkeeping of purchase requests: the order identifier and the product of the last one, and
// every request of the run still waiting for the host's payment. A success report is credited
// only against a waiting request, which it then takes, so a report the host repeats (stores
// re-deliver) or one for a product the game never asked for pays nothing. Process-wide, in
// memory, main thread only; a reset of the director forgets the waiting requests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// Room of the order identifier, its terminating NUL included.
inline constexpr size_t kOrderIdSize = 50;

// The device identifier followed by the seconds in decimal ("%d"), cut to fit kOrderIdSize.
// The seconds are taken as a 32-bit count, as the host's order format expects.
std::string BuildOrderId(const std::string& deviceId, int64_t secondsSinceEpoch);

// Remembers a new request: its product and an order identifier made now; it waits for payment.
void RecordOrder(int productId, const std::string& deviceId);
// "" and 0 until the first request.
std::string LastOrderId();
int LastProductId();

struct WaitingOrder {
    int productId;
    int64_t askedAt;  // seconds since 1970, the time in its order identifier
};
// The oldest request of this product still waiting for payment, taken out of the waiting ones;
// nothing when none waits.
std::optional<WaitingOrder> TakeWaitingOrder(int productId);
