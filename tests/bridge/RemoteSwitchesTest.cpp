/*
 * Checks how the host's list of numbers becomes the game's remote switches. The list is handed
 * over at the call and applied at the next frame, so tests compare the switches with the defaults
 * before a frame or with the expected values after it. HttpData is one shared object, put back to
 * its defaults between cases.
 */
#include <climits>
#include <vector>

#include "bridge/HostCallbacks.h"
#include "tests/bridge/BridgeFixture.h"

namespace {

// The fields after isReturn follow the order of the host's list, so the first value is showKey and
// the ninth showJieRi. The braced lists below fill them by position; a reordered field would
// silently shift the expectations.
struct Switches {
    bool isReturn, showKey, showGold;
    int showStart;
    bool showIcon;
    int showEnd;
    bool showBuy;
    int showRecmd, showFen, showJieRi;
};

Switches Current() {
    HttpData& d = *HttpData::getInstance();
    return {d.getIsReturn(),   d.getIsShowKey(),  d.getIsShowGold(), d.getIsShowStart(),
            d.getIsShowIcon(), d.getIsShowEnd(),  d.getIsShowBuy(),  d.getIsShowRecmd(),
            d.getIsShowFen(),  d.getIsShowJieRi()};
}

// Compares field by field, so a failure names the switch that differs.
void ExpectSwitches(const Switches& expected) {
    const Switches got = Current();
    EXPECT_EQ(got.isReturn, expected.isReturn);
    EXPECT_EQ(got.showKey, expected.showKey);
    EXPECT_EQ(got.showGold, expected.showGold);
    EXPECT_EQ(got.showStart, expected.showStart);
    EXPECT_EQ(got.showIcon, expected.showIcon);
    EXPECT_EQ(got.showEnd, expected.showEnd);
    EXPECT_EQ(got.showBuy, expected.showBuy);
    EXPECT_EQ(got.showRecmd, expected.showRecmd);
    EXPECT_EQ(got.showFen, expected.showFen);
    EXPECT_EQ(got.showJieRi, expected.showJieRi);
}

constexpr Switches kDefaults = {false, false, true, 2, true, 0, true, 1, 0, 1};

using RemoteSwitchesTest = BridgeFixture;

TEST_F(RemoteSwitchesTest, HostListSetsEverySwitchAtTheNextFrame) {
    const struct {
        std::vector<int> list;
        Switches expected;
    } cases[] = {
        {{1, 0, 3, 0, 7, 0, 9, 9, 9}, {true, true, false, 3, false, 7, false, 9, 9, 9}},
        // Any value but 0 is true for a flag; numbers are kept as they come.
        {{-1, -1, 0, -1, -5, INT_MIN, INT_MAX, -2, 0},
         {true, true, true, 0, true, -5, true, INT_MAX, -2, 0}},
        // Values past the ninth are not switches.
        {{0, 1, 4, 1, 0, 1, 0, 1, 2, 77, 88}, {true, false, true, 4, true, 0, true, 0, 1, 2}},
    };
    for (const auto& c : cases) {
        *HttpData::getInstance() = HttpData();
        dealParamList(c.list.data(), c.list.size());
        // Nothing may change at the call itself.
        ExpectSwitches(kDefaults);
        frame();
        ExpectSwitches(c.expected);
    }
}

TEST_F(RemoteSwitchesTest, ShortListSetsOnlyTheSwitchesItReachesAndIsLogged) {
    const int values[] = {1, 0, 0, 0, 9};
    // The count rules, not the array: the 9 in fifth place would be showEnd, which stays 0. The
    // first three values set showKey, showGold and showStart, and the others keep their defaults.
    dealParamList(values, 3);
    frame();
    ExpectSwitches({true, true, false, 0, true, 0, true, 1, 0, 1});
    EXPECT_EQ(m_trace.countContaining("3 of 9 values [1,0,0]"), 1);

    *HttpData::getInstance() = HttpData();
    dealParamList(nullptr, 0);
    frame();
    // Even an empty list marks the answer as arrived: isReturn turns true and nothing else moves.
    ExpectSwitches({true, false, true, 2, true, 0, true, 1, 0, 1});
    EXPECT_EQ(m_trace.countContaining("0 of 9 values []"), 1);
}

TEST_F(RemoteSwitchesTest, ListIsCopiedAtTheCall) {
    std::vector<int> values = {1, 1, 5, 1, 1, 1, 1, 1, 1};
    dealParamList(values.data(), values.size());
    // The size stays 9, so the zeros overwrite the same storage; a kept pointer would give
    // showStart 0 instead of 5.
    values.assign(9, 0);  // the host's array is gone before the frame
    frame();
    EXPECT_EQ(HttpData::getInstance()->getIsShowStart(), 5);
}

TEST_F(RemoteSwitchesTest, ExchangeCodeIsOnlyLogged) {
    const int code[] = {4321, 5};
    dealExchangeCode(code, 2);
    dealExchangeCode(nullptr, 0);
    frame();
    EXPECT_EQ(m_trace.countContaining("4321"), 1);
    ExpectSwitches(kDefaults);
}

}  // namespace
