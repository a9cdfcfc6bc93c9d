// The game's requests to the host application. Each one asks the installed host
// (SetHostActivity) for one method; with no host, or a host without that method, the request
// does nothing and a query answers 0 or "". Called on the main thread; none of them waits
// for anything but the host's own synchronous answer.
#pragma once

#include <string>

extern "C" {
// The host's exit dialog (lobby back button and back key, declining the privacy terms).
void CallExitGame();
// A short notice drawn by the host. Logged first.
void CallShowToast(const char* text);
// At least 1 once the player has accepted the privacy terms.
int CallGreenPrivacy();
// Tells the host the player has just accepted the privacy terms.
void postGreenPrivacey();
// Starts the host's store-account login.
void callLogin();
// At least 1 once the store account is logged in.
int CallIsLogin();
// The host's version name; "1.0.0" until the host has answered once, and the last answer
// afterwards even if the host stops answering.
std::string CallGetVersion();
// A purchase request: remembers the product and a fresh order identifier, then asks the host
// to take payment. The answer comes later through orderSuccess or orderfaild.
void CallBuyDiamondcount(int productId);
// The same request through the host's other payment path; `kind` passes through unchanged.
void CallBuyWithSdk(int productId, int kind);
std::string CallGetChannelID();
void CallSetPayType(int type);
std::string CallGetExchangeCode();
void CallMoreGame();
void CallExchangeCode();
// The analytics identifier of this device.
std::string CallGetDeviceId();
// The order identifier of the last purchase request ("" before the first).
std::string CallOrderId();
}
