// Bookkeeping of purchase requests: the order identifier and the product of the last one.
// Process-wide, in memory, main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Room of the order identifier, its terminating NUL included.
inline constexpr size_t kOrderIdSize = 50;

// The device identifier followed by the seconds in decimal ("%d"), cut to fit kOrderIdSize.
// The seconds are taken as a 32-bit count, as the host's order format expects.
std::string BuildOrderId(const std::string& deviceId, int64_t secondsSinceEpoch);

// Remembers a new request: its product and an order identifier made now.
void RecordOrder(int productId, const std::string& deviceId);
// "" and 0 until the first request.
std::string LastOrderId();
int LastProductId();
