// The desktop host's presenter on a running screen: toasts, the exit question and the sandbox
// payment sheet, with the store's answers crossing over from its worker thread.
#include <gtest/gtest.h>

#include "bridge/HostActivity.h"
#include "bridge/HostCalls.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Label.h"
#include "engine/testing/NodeQuery.h"
#include "engine/ui/Button.h"
#include "host/DesktopHost.h"
#include "host/EnginePresenter.h"
#include "host/HostSheet.h"
#include "shell/GameHostReports.h"
#include "shell/HttpData.h"
#include "shell/ProductTable.h"
#include "shell/SaveData.h"
#include "tests/support/HeadlessScreen.h"

namespace {

// Wires a presenter and a desktop host to a headless screen through the global bridge, so that the
// Call functions behave as they do when the game makes them. The record starts from its defaults
// with 1000 coins, the figure the payment tests compare with.
class EnginePresenterTest : public ::testing::Test {
  protected:
    EnginePresenterTest() {
        record.defaultValue();
        record.m_coins = 1000;
        SetHostReports(&reports);
        SetHostActivity(&host);
    }
    ~EnginePresenterTest() override {
        // The destructor body runs before the members are destroyed, so the bridge lets go of host
        // and reports while both still exist.
        SetHostActivity(nullptr);
        SetHostReports(nullptr);
    }

    engine::Node* find(const char* name) { return engine::findNodeByName(screen.scene(), name); }
    // Gives an empty string when the label is not found, so a comparison fails with a readable
    // difference instead of a crash.
    std::string textOf(const char* parent) {
        auto* label = dynamic_cast<engine::Label*>(engine::findNodeByName(find(parent), "text"));
        return label ? label->getString() : "";
    }
    HostSheet* sheet(const char* name) { return dynamic_cast<HostSheet*>(find(name)); }
    // A touch on the middle of the node, straight to the dispatcher: no frame runs.
    static void pressAndReleaseWithoutAFrame(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        const engine::Vec2 at =
            node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        auto* dispatcher = engine::EventDispatcher::getInstance();
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(dispatcher->dispatchTouch(engine::TouchPhase::Began, 1, at));
        dispatcher->dispatchTouch(engine::TouchPhase::Ended, 1, at);
    }

    testutil::HeadlessScreen screen;
    SaveData record;
    GameHostReports reports{record};
    EnginePresenter presenter;
    DesktopHost host{&presenter};
};

TEST_F(EnginePresenterTest, ToastStaysTwoSecondsAndANewOneReplacesIt) {
    CallShowToast("第一条");
    CallShowToast("第二条");
    ASSERT_EQ(engine::findNodesByType(screen.scene(), "Sprite").size(), 2u);  // beneath + 1
    EXPECT_EQ(textOf("HostToast"), "第二条");
    // 1.9 and then 0.2 seconds bracket the two-second life: still there at 1.9, gone at 2.1.
    screen.bot.advance(1.9);
    EXPECT_NE(find("HostToast"), nullptr);
    screen.bot.advance(0.2);
    EXPECT_EQ(find("HostToast"), nullptr);
}

TEST_F(EnginePresenterTest, ConfirmedPaymentIsCreditedOnTheNextFrame) {
    CallBuyDiamondcount(1);
    HostSheet* pay = sheet("HostPaySheet");
    ASSERT_NE(pay, nullptr);
    EXPECT_NE(textOf("HostPaySheet").find("商品：60000金币\n价格：6元"), std::string::npos);

    // Pressed and released with no frame after the release: the store has answered from its
    // thread by then, and the answer waits for the next frame, whatever the machine's speed.
    pressAndReleaseWithoutAFrame(pay->confirmButton());
    // The sheet closes within the release itself, before a frame has run.
    EXPECT_EQ(find("HostPaySheet"), nullptr);
    EXPECT_EQ(record.m_coins, 1000) << "credited off the main thread";
    screen.bot.advanceFrames(1);
    // Product 1 brings the 60000 coins named on the sheet, so the record goes from 1000 to 61000.
    EXPECT_EQ(record.m_coins, 1000 + CoinsForProduct(1));
    ASSERT_EQ(record.m_paidGiftQueue.size(), 1u);
    EXPECT_EQ(record.m_paidGiftQueue.front(), 1);
    // The only toast a payment could bring here is the failure one, so none may show after a
    // success.
    EXPECT_EQ(find("HostToast"), nullptr);
}

TEST_F(EnginePresenterTest, CancelledPaymentShowsTheFailureToast) {
    CallBuyDiamondcount(5);
    ASSERT_NE(sheet("HostPaySheet"), nullptr);
    ASSERT_TRUE(screen.tap(sheet("HostPaySheet")->cancelButton()));
    screen.bot.advanceFrames(1);
    EXPECT_EQ(record.m_coins, 1000);
    EXPECT_TRUE(record.m_paidGiftQueue.empty());
    EXPECT_EQ(textOf("HostToast"), "购买失败, 请重试");
}

TEST_F(EnginePresenterTest, SheetsSwallowTapsAndTheBackKey) {
    CallBuyDiamondcount(2);
    CallExitGame();
    // The exit dialog was opened last and lies on top, so it is answered first; the payment sheet
    // must outlast that and then swallow input by itself.
    for (const char* name : {"HostExitDialog", "HostPaySheet"}) {
        SCOPED_TRACE(name);
        ASSERT_NE(sheet(name), nullptr);
        EXPECT_EQ(sheet(name)->getOpacity(), HostSheet::kOpacity);
        ASSERT_TRUE(screen.bot.tap(10, 10));
        ASSERT_TRUE(screen.bot.keyBack());
        EXPECT_NE(sheet(name), nullptr);
        ASSERT_TRUE(screen.tap(sheet(name)->cancelButton()));
        EXPECT_EQ(sheet(name), nullptr);
    }
    // Checked after both rounds: neither the taps and back keys nor the presses on the cancel
    // buttons reached the screen beneath.
    EXPECT_EQ(screen.touchesBeneath, 0);
    EXPECT_EQ(screen.keysBeneath, 0);
    screen.bot.advanceFrames(1);
    EXPECT_FALSE(engine::Director::getInstance()->hasEnded());
}

TEST_F(EnginePresenterTest, ConfirmingTheExitQuestionEndsTheGame) {
    CallExitGame();
    ASSERT_NE(sheet("HostExitDialog"), nullptr);
    EXPECT_EQ(textOf("HostExitDialog"), EnginePresenter::kExitQuestion);
    ASSERT_TRUE(screen.tap(sheet("HostExitDialog")->confirmButton()));
    screen.bot.advanceFrames(1);
    EXPECT_TRUE(engine::Director::getInstance()->hasEnded());
}

TEST_F(EnginePresenterTest, WithoutARunningSceneNothingShowsAndPaymentFails) {
    // The reset takes the running scene away, leaving the presenter nowhere to attach a toast,
    // dialog or sheet.
    engine::Director::getInstance()->reset();
    CallShowToast("无场景");
    CallExitGame();
    CallBuyDiamondcount(1);
    // Results are delivered on a frame, so one must run before unchanged coins prove that the
    // payment failed.
    engine::Director::getInstance()->mainLoop(1.0f / 60);
    EXPECT_EQ(record.m_coins, 1000);
}

TEST_F(EnginePresenterTest, ScreenshotOfThePaySheetShowsEveryPicture) {
    CallBuyDiamondcount(6);
    screen.bot.advanceFrames(1);
    EXPECT_TRUE(screen.screenshot("pay-sheet.png"));
    // Cancelling raises the failure toast, which has to expire before the exit dialog is pictured.
    ASSERT_TRUE(screen.tap(sheet("HostPaySheet")->cancelButton()));
    screen.bot.advance(EnginePresenter::kToastSeconds + 0.1);  // the failure toast goes
    CallExitGame();
    screen.bot.advanceFrames(1);
    EXPECT_TRUE(screen.screenshot("exit-dialog.png"));
    // Taken off directly, not answered, so the director keeps running for the last picture.
    sheet("HostExitDialog")->removeFromParent();
    CallShowToast("购买失败, 请重试");
    screen.bot.advanceFrames(1);
    EXPECT_TRUE(screen.screenshot("toast.png"));
    // The streamed part is evaluated only when the expectation fails, so begin() is not
    // dereferenced on an empty set.
    EXPECT_TRUE(screen.missing().empty()) << *screen.missing().begin();
}

}  // namespace
