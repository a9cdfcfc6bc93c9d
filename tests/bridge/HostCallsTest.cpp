/*
 * Checks the game's requests to its host in the direction game to platform. Each test installs a
 * HostActivity, or none, then makes the calls and compares the recording host's journal or the
 * returned answers. The fixture takes the host away after each test, but the version answer is
 * cached for the whole process, so those checks depend on their order. Purchase requests also
 * leave a product and an order id behind, which are read back here.
 */
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "bridge/HostCalls.h"
#include "bridge/OrderRecord.h"
#include "tests/bridge/BridgeFixture.h"
#include "tests/support/RecordingHost.h"

namespace {

using HostCallsTest = BridgeFixture;

TEST_F(HostCallsTest, EachRequestReachesItsHostMethod) {
    const struct {
        std::function<void()> call;
        const char* entry;
    } cases[] = {
        {[] { CallExitGame(); }, "showExitDialog"},
        {[] { CallShowToast("你好"); }, "showToast 你好"},
        {[] { CallShowToast(nullptr); }, "showToast "},
        {[] { postGreenPrivacey(); }, "postGreenPrivacey"},
        {[] { callLogin(); }, "callLogin"},
        {[] { CallBuyDiamondcount(3); }, "buyDiamondSend 3"},
        {[] { CallBuyWithSdk(2, 9); }, "buyWithSdkSend 2 9"},
        {[] { CallSetPayType(4); }, "setPayType 4"},
        {[] { CallMoreGame(); }, "showMoreGame"},
        {[] { CallExchangeCode(); }, "showExchangeDialog"},
    };
    RecordingHost host;
    SetHostActivity(&host);
    for (const auto& c : cases) {
        // Cleared for each case, so the comparison proves that the call made exactly one entry. A
        // null toast text reaches the host as an empty one.
        host.journal.clear();
        c.call();
        EXPECT_EQ(host.journal, std::vector<std::string>{c.entry});
    }
    host.privacy = 1;
    host.login = 2;
    host.channel = "store";
    host.exchangeCode = "CODE";
    host.deviceId = "dev";
    EXPECT_EQ(CallGreenPrivacy(), 1);
    EXPECT_EQ(CallIsLogin(), 2);
    EXPECT_EQ(CallGetChannelID(), "store");
    EXPECT_EQ(CallGetExchangeCode(), "CODE");
    EXPECT_EQ(CallGetDeviceId(), "dev");
}

// Every request with no host, and with a host lacking every method: nothing happens, and the
// queries answer 0 or "".
TEST_F(HostCallsTest, MissingHostOrMethodMakesEveryCallANoOp) {
    HostActivity bare;
    // The cast gives both elements one type; the list could not be deduced from a bare nullptr
    // beside a pointer.
    for (HostActivity* host : {static_cast<HostActivity*>(nullptr), &bare}) {
        SetHostActivity(host);
        CallExitGame();
        CallShowToast("x");
        postGreenPrivacey();
        callLogin();
        CallBuyDiamondcount(1);
        CallBuyWithSdk(1, 2);
        CallSetPayType(1);
        CallMoreGame();
        CallExchangeCode();
        EXPECT_EQ(CallGreenPrivacy(), 0);
        EXPECT_EQ(CallIsLogin(), 0);
        EXPECT_EQ(CallGetChannelID(), "");
        EXPECT_EQ(CallGetExchangeCode(), "");
        EXPECT_EQ(CallGetDeviceId(), "");
    }
}

// The only test that asks for the version: the cache lives for the whole process.
TEST_F(HostCallsTest, VersionIsTheDefaultUntilTheHostAnswersThenItsLastAnswer) {
    RecordingHost host;
    SetHostActivity(&host);
    // The default has to be checked before any host answers, because an answer replaces it for
    // good. After "2.4.1", neither a host without a version nor a missing host brings "1.0.0"
    // back.
    EXPECT_EQ(CallGetVersion(), "1.0.0") << "a host lacking getVersionName";
    SetHostActivity(nullptr);
    EXPECT_EQ(CallGetVersion(), "1.0.0");
    SetHostActivity(&host);
    host.version = "2.4.1";
    EXPECT_EQ(CallGetVersion(), "2.4.1");
    host.version = std::nullopt;
    EXPECT_EQ(CallGetVersion(), "2.4.1");
    SetHostActivity(nullptr);
    EXPECT_EQ(CallGetVersion(), "2.4.1");
}

// The id holds at most kOrderIdSize - 1 characters. With 45 characters of device id, only "1700"
// of 1700000000 still fits, 49 in all; with 80 the seconds vanish entirely and the device id
// itself is cut.
TEST(OrderIdTest, IsTheDeviceIdAndTheSecondsCutToTheBuffer) {
    const struct {
        std::string deviceId;
        int64_t seconds;
        std::string orderId;
    } cases[] = {
        {"a1b2", 1700000000, "a1b21700000000"},
        {"", 0, "0"},
        {"x", -5, "x-5"},
        // After January 2038 the 32-bit count goes negative, as "%d" of the time prints it.
        {"x", int64_t{1} << 31, "x-2147483648"},
        {std::string(45, 'd'), 1700000000, std::string(45, 'd') + "1700"},
        {std::string(80, 'd'), 1700000000, std::string(kOrderIdSize - 1, 'd')},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BuildOrderId(c.deviceId, c.seconds), c.orderId);
    }
}

TEST_F(HostCallsTest, PurchaseRequestRemembersProductAndOrderBeforeAskingTheHost) {
    RecordingHost host;
    host.deviceId = "dev-";
    SetHostActivity(&host);
    // The id takes the clock somewhere inside the call, so its seconds are checked against a
    // reading on either side; an exact match would fail whenever the second turned over.
    const time_t before = std::time(nullptr);
    CallBuyDiamondcount(4);
    const time_t after = std::time(nullptr);
    EXPECT_EQ(host.journal, std::vector<std::string>{"buyDiamondSend 4"});
    EXPECT_EQ(LastProductId(), 4);
    const std::string orderId = CallOrderId();
    // Stops the test on a wrong prefix, since the next line skips the four characters of "dev-"
    // and parses the rest as a number.
    ASSERT_EQ(orderId.rfind("dev-", 0), 0u) << orderId;
    const long seconds = std::stol(orderId.substr(4));
    EXPECT_GE(seconds, before);
    EXPECT_LE(seconds, after);
    EXPECT_EQ(m_trace.countContaining("CallBuyDiamondcount 4"), 1);
    EXPECT_EQ(m_trace.countContaining("buy diamond"), 1);

    // A later request replaces the remembered product, here 4 by 6.
    CallBuyWithSdk(6, 1);
    EXPECT_EQ(LastProductId(), 6);
    EXPECT_EQ(m_trace.countContaining("call buywithsdktype"), 1);
}

}  // namespace
