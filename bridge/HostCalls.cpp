/*
 * Forwards the game's requests to whichever host is installed, through two helpers: Ask for
 * requests and Answer for queries. Each call looks the host up afresh, so installing or removing
 * one takes effect at the next call. Purchases also leave an order record, made before the host
 * hears of them.
 */
#include "bridge/HostCalls.h"

#include <optional>
#include <utility>

#include "base/WriteLog.h"
#include "bridge/HostActivity.h"
#include "bridge/OrderRecord.h"

namespace {

constexpr const char* kDefaultVersion = "1.0.0";

// Runs a request on the host, if there is one; a missing method is simply skipped.
template <typename Request>
void Ask(Request request) {
    // The pointer is read once, so the test and the call see the same host even if another thread
    // swaps it in between.
    if (HostActivity* host = GetHostActivity()) {
        request(*host);
    }
}

// A query's answer, or nothing when there is no host or no such method.
template <typename Query>
auto Answer(Query query) -> decltype(query(std::declval<HostActivity&>())) {
    if (HostActivity* host = GetHostActivity()) {
        return query(*host);
    }
    // Converts to whichever optional the query returns, so one template serves both int and string
    // queries.
    return std::nullopt;
}

}  // namespace

extern "C" {

void CallExitGame() {
    Ask([](HostActivity& host) { host.showExitDialog(); });
}

void CallShowToast(const char* text) {
    // Building a std::string from a null pointer is undefined, so null becomes an empty text
    // first.
    const std::string message = text ? text : "";
    WriteLog("CallShowToast: %s", message.c_str());
    Ask([&](HostActivity& host) { host.showToast(message); });
}

int CallGreenPrivacy() {
    return Answer([](HostActivity& host) { return host.getGreenPrivacy(); }).value_or(0);
}

void postGreenPrivacey() {
    Ask([](HostActivity& host) { host.postGreenPrivacey(); });
}

void callLogin() {
    Ask([](HostActivity& host) { host.callLogin(); });
}

int CallIsLogin() {
    return Answer([](HostActivity& host) { return host.getIsLoginIn(); }).value_or(0);
}

std::string CallGetVersion() {
    static std::string cachedVersion = kDefaultVersion;
    // A missing answer leaves the cache alone: after "1.2.0" and then no answer, the result is
    // still "1.2.0".
    if (auto answer = Answer([](HostActivity& host) { return host.getVersionName(); })) {
        cachedVersion = std::move(*answer);
    }
    return cachedVersion;
}

void CallBuyDiamondcount(int productId) {
    WriteLog("CallBuyDiamondcount %d", productId);
    // Recorded before asking, so CallOrderId already gives the new identifier while the host
    // handles the request. With no device identifier the order identifier is just the seconds.
    RecordOrder(productId, CallGetDeviceId());
    WriteLog("buy diamond");
    Ask([=](HostActivity& host) { host.buyDiamondSend(productId); });
}

void CallBuyWithSdk(int productId, int kind) {
    RecordOrder(productId, CallGetDeviceId());
    Ask([=](HostActivity& host) { host.buyWithSdkSend(productId, kind); });
    WriteLog("call buywithsdktype");
}

std::string CallGetChannelID() {
    return Answer([](HostActivity& host) { return host.getChannelID(); }).value_or("");
}

void CallSetPayType(int type) {
    Ask([=](HostActivity& host) { host.setPayType(type); });
}

std::string CallGetExchangeCode() {
    return Answer([](HostActivity& host) { return host.getExchangeCode(); }).value_or("");
}

void CallMoreGame() {
    Ask([](HostActivity& host) { host.showMoreGame(); });
}

void CallExchangeCode() {
    Ask([](HostActivity& host) { host.showExchangeDialog(); });
}

std::string CallGetDeviceId() {
    return Answer([](HostActivity& host) { return host.getDeviceId(); }).value_or("");
}

std::string CallOrderId() {
    return LastOrderId();
}

}  // extern "C"
