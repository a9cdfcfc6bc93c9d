/*
 * Buys products through the host bridge and plays the player's answers by calling the callbacks
 * that the recording presenter kept. An answer changes nothing at once: its result waits for the
 * next director frame, so each test runs a frame before it looks at coins, gifts or toasts. The
 * record starts with 5000 coins.
 */
#include <deque>

#include "bridge/HostCalls.h"
#include "tests/host/HostFixture.h"

namespace {

constexpr const char* kFailureToast = "购买失败, 请重试";

class SandboxStoreTest : public HostFixture {
  protected:
    SandboxStoreTest() { startHost(); }

    // The player's answers take effect.
    void settle() { frame(); }
};

TEST_F(SandboxStoreTest, ConfirmedSheetCreditsThePurchaseAtTheNextFrame) {
    CallBuyDiamondcount(5);
    ASSERT_EQ(presenter.paySheets.size(), 1u);
    const SandboxProduct& product = presenter.paySheets[0].product;
    EXPECT_EQ(product.productId, 5);
    EXPECT_EQ(product.name, "限时礼包");
    EXPECT_EQ(product.priceYuan, 20);
    presenter.paySheets[0].confirm();
    EXPECT_EQ(record.m_coins, 5000) << "only the main thread credits, at its next frame";
    frame();
    EXPECT_EQ(record.m_coins, 205000);
    EXPECT_EQ(record.m_paidGiftQueue, std::deque<int>{5});
    SaveData saved;
    // Read back from disk into a second record, which shows that the credit was also saved.
    ASSERT_TRUE(saved.load(m_dir.path() + "sav.sav"));
    EXPECT_EQ(saved.m_coins, 205000);
}

TEST_F(SandboxStoreTest, CancelledSheetToastsTheFailure) {
    CallBuyDiamondcount(3);
    presenter.paySheets.at(0).cancel();
    settle();
    EXPECT_EQ(presenter.toasts, std::vector<std::string>{kFailureToast});
    EXPECT_EQ(record.m_coins, 5000);
    EXPECT_TRUE(record.m_paidGiftQueue.empty());
}

TEST_F(SandboxStoreTest, SheetTakesOnlyItsFirstAnswer) {
    CallBuyDiamondcount(1);
    const RecordingPresenter::PaySheet& sheet = presenter.paySheets.at(0);
    sheet.confirm();
    sheet.confirm();
    sheet.cancel();
    settle();
    // Product 1 is worth 60000, so 5000 becomes 65000 once; a second credit would give 125000.
    EXPECT_EQ(record.m_coins, 65000);
    EXPECT_TRUE(presenter.toasts.empty());
}

TEST_F(SandboxStoreTest, AnswersArriveInTheOrderTheyWereGiven) {
    CallBuyDiamondcount(6);
    CallBuyDiamondcount(1);
    ASSERT_EQ(presenter.paySheets.size(), 2u);
    // Answered in the reverse of the opening order, so the queue must read 1, 6.
    presenter.paySheets[1].confirm();
    presenter.paySheets[0].confirm();
    settle();
    EXPECT_EQ(record.m_paidGiftQueue, (std::deque<int>{1, 6}));
}

TEST_F(SandboxStoreTest, UnknownProductOrNoPresenterFails) {
    CallBuyDiamondcount(8);
    EXPECT_TRUE(presenter.paySheets.empty());
    settle();
    EXPECT_EQ(presenter.toasts, std::vector<std::string>{kFailureToast});

    startHost(nullptr);
    CallBuyDiamondcount(2);
    settle();
    EXPECT_EQ(record.m_coins, 5000);
    // One trace is from the unknown product, the other from the host without a presenter.
    EXPECT_EQ(m_trace.countContaining(kFailureToast), 2);
}

TEST_F(SandboxStoreTest, AnswerAfterTheHostIsGoneReportsNothing) {
    CallBuyDiamondcount(2);
    SetHostActivity(nullptr);
    host.reset();
    // The presenter outlives the host, so its stored callback can still be called.
    presenter.paySheets.at(0).confirm();
    frame();
    EXPECT_EQ(record.m_coins, 5000);
}

}  // namespace
