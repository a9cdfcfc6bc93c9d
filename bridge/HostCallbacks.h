// What the host reports back: purchase results, the remote switches and a few notices.
// The entry points may be called from any thread; whatever they change (the player record,
// its purchase queue, the switches, the trace) is handed over to the main thread and takes
// effect at the start of the next frame, so a frame never sees half a change.
#pragma once

#include <cstddef>

extern "C" {
// The host took payment for a product: orderSucess runs on the main thread.
void orderSuccess(int productId);
// Payment failed or was cancelled: the toast "购买失败, 请重试", nothing else.
void orderfaild();
// The host's remote switches, normally nine values (see HttpData). The values are copied at
// once; a shorter list sets only the switches it reaches, a longer one is read up to nine.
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

// Credits a completed purchase, main thread only: a product 1 to 7 adds its coins (stopping
// at the int32 limit) and joins the back of the record's purchase queue; then the record is
// saved, also for an unknown product, which credits and queues nothing.
void orderSucess(int productId);
}
