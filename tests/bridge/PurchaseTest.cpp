/*
 * Follows a purchase from the request to the player's record. CallBuyDiamondcount notes a request,
 * the host answers with orderSuccess or orderfaild, and nothing reaches the record until the next
 * frame. There a success that matches an open request adds its coins, queues the product and saves
 * the record. The tests build on the fixture's record, which starts with 5000 coins, and read the
 * save file back to see what was stored.
 */
#include <climits>
#include <deque>
#include <vector>

#include "bridge/HostCallbacks.h"
#include "bridge/HostCalls.h"
#include "shell/ProductTable.h"
#include "tests/bridge/BridgeFixture.h"
#include "tests/support/RecordingHost.h"

namespace {

using PurchaseTest = BridgeFixture;

TEST_F(PurchaseTest, SuccessOfARequestCreditsQueuesAndSavesAKnownProductAndOnlySavesAnUnknownOne) {
    // Zero coins marks an unknown product: 0, 8 and -1 lie outside the known 1 to 7. Such a
    // request must leave coins and queue alone and still be saved.
    const struct {
        int productId;
        int coins;
    } cases[] = {
        {1, 60000},  {2, 120000}, {3, 250000}, {4, 400000}, {5, 200000},
        {6, 270000}, {7, 350000}, {0, 0},      {8, 0},      {-1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.productId);
        record = SaveData();
        // Without the previous case's file, a record found below can only come from this request.
        std::remove((m_dir.path() + "sav.sav").c_str());
        CallBuyDiamondcount(c.productId);
        orderSuccess(c.productId);
        frame();
        const std::deque<int> queued =
            c.coins > 0 ? std::deque<int>{c.productId} : std::deque<int>{};
        EXPECT_EQ(record.m_coins, 5000 + c.coins);
        EXPECT_EQ(record.m_paidGiftQueue, queued);
        const std::optional<SaveData> saved = savedRecord();
        ASSERT_TRUE(saved.has_value()) << "the record is saved for every request";
        EXPECT_EQ(saved->m_coins, 5000 + c.coins);
    }
}

// A host may repeat a report (stores re-deliver), send one for a product nobody asked for, or
// answer late: each request is credited once, and only a request is credited.
TEST_F(PurchaseTest, EachRequestIsCreditedOnceWhateverTheHostReports) {
    // A step is a request (ask), a success, a failure, or a frame.
    enum Kind { kAsk, kSuccess, kFailure, kFrame };
    // The product stays 0 for a failure or a frame, which do not use it.
    struct Step {
        Kind kind;
        int productId = 0;
    };
    // The credited list follows the order of the successes, not of the requests. In "answers out
    // of order" products 6 and 1 are asked for, 1 is paid first, and the second success for 1
    // finds no request left, which gives 1, 6.
    const struct {
        const char* name;
        std::vector<Step> steps;
        std::deque<int> credited;
    } cases[] = {
        {"one success", {{kAsk, 1}, {kSuccess, 1}}, {1}},
        {"twice before a frame", {{kAsk, 1}, {kSuccess, 1}, {kSuccess, 1}}, {1}},
        {"again a frame later", {{kAsk, 1}, {kSuccess, 1}, {kFrame}, {kSuccess, 1}}, {1}},
        {"never asked", {{kSuccess, 5}, {kSuccess, 1}}, {}},
        {"another product than asked", {{kAsk, 6}, {kSuccess, 7}, {kSuccess, 6}}, {6}},
        {"asked twice, paid twice", {{kAsk, 1}, {kAsk, 1}, {kSuccess, 1}, {kSuccess, 1}}, {1, 1}},
        {"answers out of order",
         {{kAsk, 6}, {kAsk, 1}, {kSuccess, 1}, {kSuccess, 6}, {kSuccess, 1}},
         {1, 6}},
        {"paid after a failure", {{kAsk, 3}, {kFailure}, {kFrame}, {kSuccess, 3}}, {3}},
        {"a request of an earlier frame", {{kAsk, 2}, {kFrame}, {kFrame}, {kSuccess, 2}}, {2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Director::getInstance()->reset();  // no request of an earlier case waits
        // Overwritten in place, since the fixture's receiver was built on this very object.
        record = SaveData();
        for (const Step& step : c.steps) {
            switch (step.kind) {
                case kAsk:
                    CallBuyDiamondcount(step.productId);
                    break;
                case kSuccess:
                    orderSuccess(step.productId);
                    break;
                case kFailure:
                    orderfaild();
                    break;
                case kFrame:
                    frame();
                    break;
            }
        }
        // Applies the reports of cases that do not end with a frame of their own.
        frame();
        // For "asked twice, paid twice" this comes to 5000 + 2 * 60000 = 125000.
        int coins = 5000;
        for (int productId : c.credited) {
            coins += CoinsForProduct(productId);
        }
        EXPECT_EQ(record.m_paidGiftQueue, c.credited);
        EXPECT_EQ(record.m_coins, coins);
    }
    // A success without an open request leaves this line in the trace. The count runs over all the
    // cases together.
    EXPECT_GE(m_trace.countContaining("nothing credited"), 1);
}

TEST_F(PurchaseTest, CoinsStopAtTheInt32Limit) {
    // Only 5 coins of room are left, so product 7 with its 350000 already reaches the limit and
    // product 4 adds nothing. Both are still queued, in the order they were paid.
    record.m_coins = INT_MAX - 5;
    CallBuyDiamondcount(7);
    CallBuyDiamondcount(4);
    orderSuccess(7);
    orderSuccess(4);
    frame();
    EXPECT_EQ(record.m_coins, INT_MAX);
    EXPECT_EQ(record.m_paidGiftQueue, (std::deque<int>{7, 4}));
    EXPECT_EQ(savedRecord()->m_coins, INT_MAX);
}

TEST_F(PurchaseTest, FailureOnlyToastsThroughTheHost) {
    RecordingHost host;
    SetHostActivity(&host);
    orderfaild();
    EXPECT_TRUE(host.journal.empty()) << "nothing before the next frame";
    frame();
    EXPECT_EQ(host.journal, std::vector<std::string>{"showToast 购买失败, 请重试"});
    EXPECT_EQ(m_trace.countContaining("CallShowToast: 购买失败, 请重试"), 1);
    EXPECT_EQ(record.m_coins, 5000);
    EXPECT_TRUE(record.m_paidGiftQueue.empty());
    // A failure changes nothing in the record, so no file is written either.
    EXPECT_FALSE(savedRecord().has_value());
}

// The application installs its receiver before it loads the record; a report that came
// earlier (a host re-delivering at start-up) waits and is applied at the next frame.
TEST_F(PurchaseTest, ReportsBeforeTheReceiverWaitForIt) {
    // The request and the reports below are made with no receiver installed, and two frames pass
    // without applying or losing them.
    SetHostReports(nullptr);
    CallBuyDiamondcount(5);
    orderSuccess(5);
    orderSuccess(5);
    // The third value is the one getIsShowStart returns at the end.
    const int values[] = {0, 0, 3};
    dealParamList(values, 3);
    frame();
    frame();
    EXPECT_EQ(record.m_coins, 5000);
    EXPECT_FALSE(HttpData::getInstance()->getIsReturn());
    EXPECT_FALSE(savedRecord().has_value());

    SetHostReports(&reports);
    // The credit is added to what the record holds when the frame runs: 7000 + 200000 = 207000.
    // The second success for the single request adds nothing, even after the wait.
    record.m_coins = 7000;  // the record loaded after the receiver was installed
    EXPECT_TRUE(record.m_paidGiftQueue.empty()) << "not before the next frame";
    frame();
    EXPECT_EQ(record.m_coins, 207000);
    EXPECT_EQ(record.m_paidGiftQueue, std::deque<int>{5});
    EXPECT_EQ(savedRecord()->m_coins, 207000);
    EXPECT_TRUE(HttpData::getInstance()->getIsReturn());
    EXPECT_EQ(HttpData::getInstance()->getIsShowStart(), 3);
}

}  // namespace
