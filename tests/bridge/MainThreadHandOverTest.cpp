#include <atomic>
#include <latch>
#include <numeric>
#include <thread>
#include <vector>

#include "bridge/HostCallbacks.h"
#include "bridge/HostCalls.h"
#include "shell/ProductTable.h"
#include "tests/bridge/BridgeFixture.h"

namespace {

using MainThreadHandOverTest = BridgeFixture;

// The int64_t start value makes the whole sum 64-bit; a plain 0 would add in int.
int64_t CoinsOf(const std::deque<int>& queue) {
    return std::accumulate(queue.begin(), queue.end(), int64_t{0},
                           [](int64_t sum, int id) { return sum + CoinsForProduct(id); });
}

TEST_F(MainThreadHandOverTest, WorkFromAnotherThreadWaitsForTheNextFrame) {
    CallBuyDiamondcount(5);
    std::thread host([] {
        orderSuccess(5);
        const int values[] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
        dealParamList(values, 9);
    });
    host.join();
    EXPECT_EQ(record.m_coins, 5000);
    EXPECT_TRUE(record.m_paidGiftQueue.empty());
    EXPECT_FALSE(HttpData::getInstance()->getIsReturn());
    frame();
    EXPECT_EQ(record.m_coins, 205000);
    EXPECT_EQ(record.m_paidGiftQueue, std::deque<int>{5});
    EXPECT_TRUE(HttpData::getInstance()->getIsReturn());
    EXPECT_EQ(HttpData::getInstance()->getIsShowStart(), 0);
}

// Many host threads report purchases, each one twice as a store that re-delivers would, while
// the main thread runs frames and, like the lobby, takes one purchase a frame. Between frames
// the record must always add up: the coins are the start plus every purchase taken or still
// queued; in the end every request is credited exactly once.
TEST_F(MainThreadHandOverTest, ManyReportingThreadsNeverRaceTheFrames) {
    constexpr int kThreads = 8;
    constexpr int kPurchasesEach = 20;
    std::latch start(kThreads + 1);
    std::atomic<int> finished{0};
    std::vector<std::thread> hosts;
    int64_t expectedCoins = 0;
    for (int t = 0; t < kThreads; ++t) {
        for (int i = 0; i < kPurchasesEach; ++i) {
            expectedCoins += CoinsForProduct(1 + (t + i) % 7);
            CallBuyDiamondcount(1 + (t + i) % 7);
        }
        hosts.emplace_back([t, &start, &finished] {
            start.arrive_and_wait();
            for (int i = 0; i < kPurchasesEach; ++i) {
                orderSuccess(1 + (t + i) % 7);
                orderSuccess(1 + (t + i) % 7);
                if (i % 5 == 0) {
                    orderfaild();
                    const int values[] = {i, i, i, i, i, i, i, i, i};
                    dealParamList(values, 9);
                }
            }
            finished.fetch_add(1);
        });
    }
    start.arrive_and_wait();

    int64_t takenCoins = 0;
    int taken = 0;
    auto frameAndTakeOne = [&] {
        frame();
        if (!record.m_paidGiftQueue.empty()) {
            takenCoins += CoinsForProduct(record.m_paidGiftQueue.front());
            record.m_paidGiftQueue.pop_front();
            ++taken;
        }
        ASSERT_EQ(record.m_coins, 5000 + takenCoins + CoinsOf(record.m_paidGiftQueue));
    };
    while (finished.load() < kThreads) {
        frameAndTakeOne();
    }
    for (std::thread& host : hosts) {
        host.join();
    }
    frame();  // the last reports
    while (!record.m_paidGiftQueue.empty()) {
        frameAndTakeOne();
    }
    EXPECT_EQ(taken, kThreads * kPurchasesEach);
    EXPECT_EQ(record.m_coins, 5000 + expectedCoins);
    EXPECT_EQ(savedRecord()->m_coins, record.m_coins);
    EXPECT_EQ(m_trace.countContaining("购买失败"), kThreads * ((kPurchasesEach + 4) / 5));
}

}  // namespace
