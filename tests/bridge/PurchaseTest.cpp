/*
 * Follows a purchase result from the host's callback to the player record and its saved file. A
 * callback only hands its work over, so each test runs a frame before it looks at the outcome.
 * Success adds coins, queues the product and saves; failure shows a toast and leaves the record
 * alone.
 */
#include <climits>
#include <deque>

#include "bridge/HostCallbacks.h"
#include "tests/bridge/BridgeFixture.h"
#include "tests/support/RecordingHost.h"

namespace {

using PurchaseTest = BridgeFixture;

TEST_F(PurchaseTest, SuccessCreditsQueuesAndSavesAKnownProductAndOnlySavesAnUnknownOne) {
    const struct {
        int productId;
        int coins;
    } cases[] = {
        {1, 60000},  {2, 120000}, {3, 250000}, {4, 400000}, {5, 200000},
        {6, 270000}, {7, 350000}, {0, 0},      {8, 0},      {-1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.productId);
        // Assigned in place, because the fixture's receiver was built on this very object. The
        // file goes too, so a record found below was saved by this case.
        record = SaveData();
        std::remove((m_dir.path() + "sav.sav").c_str());
        orderSuccess(c.productId);
        frame();
        const std::deque<int> queued =
            c.coins > 0 ? std::deque<int>{c.productId} : std::deque<int>{};
        EXPECT_EQ(record.m_coins, 5000 + c.coins);
        EXPECT_EQ(record.m_paidGiftQueue, queued);
        const std::optional<SaveData> saved = savedRecord();
        ASSERT_TRUE(saved.has_value()) << "the record is saved in every case";
        EXPECT_EQ(saved->m_coins, 5000 + c.coins);
    }
}

TEST_F(PurchaseTest, SuccessesBeforeTheNextFrameQueueInTheOrderTheyCame) {
    orderSuccess(6);
    orderSuccess(1);
    orderSuccess(6);
    frame();
    EXPECT_EQ(record.m_paidGiftQueue, (std::deque<int>{6, 1, 6}));
    EXPECT_EQ(record.m_coins, 5000 + 270000 + 60000 + 270000);
}

TEST_F(PurchaseTest, CoinsStopAtTheInt32Limit) {
    // Adding 350000 would pass the limit, so the coins stop at INT_MAX and the second purchase
    // leaves them there. Both products are still queued.
    record.m_coins = INT_MAX - 5;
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
    EXPECT_FALSE(savedRecord().has_value());
}

TEST_F(PurchaseTest, SuccessWithoutAPlayerRecordIsLoggedAndDropped) {
    // Takes away the receiver the fixture installed, so the report has no record to credit or
    // save.
    SetHostReports(nullptr);
    orderSuccess(5);
    frame();
    EXPECT_EQ(m_trace.countContaining("no player record"), 1);
    EXPECT_FALSE(savedRecord().has_value());
}

}  // namespace
