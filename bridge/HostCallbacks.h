// What the host reports back: purchase results, the remote switches and a few notices.
// The entry points may be called from any thread; whatever they change (through the installed
// HostReports receiver, or the trace) is handed over to the main thread and takes effect at
// the start of the next frame, so a frame never sees half a change.
#pragma once

#include <cstddef>

extern "C" {
// The host took payment for a product: orderSucess runs on the main thread.
void orderSuccess(int productId);
// Payment failed or was cancelled: the toast "购买失败, 请重试", nothing else.
void orderfaild();
// The host's remote switches, normally nine values. The values are copied at once and handed
// to the receiver as they came.
void dealParamList(const int* values, size_t count);
// Logs the first value of an exchange code; nothing else.
void dealExchangeCode(const int* values, size_t count);
// The player confirmed the host's exit dialog; the host ends the game itself.
void exitConfirm();
// The host's payment notices and its carrier payment modules reporting ready; the game has
// nothing to do for any of them.
void payShowAll();
void payFailed();
void mobilePayReady();
void telecomPayReady();

// Main thread only: a completed purchase is credited (by the receiver) when a request of that
// product waits for payment, and takes the oldest such request, so one request is credited
// once; a success nobody asked for (a repeated report, or a host fault) is logged and credits
// nothing. Before there is a receiver the report waits for one (HostReports.h).
void orderSucess(int productId);
}
