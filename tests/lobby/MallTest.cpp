// The mall over the lobby: its cards and footer, buying through the desktop host's sandbox
// store (the "支付" sheet, confirm or cancel), and the frame update that announces each coin
// pack once, one a frame, in order.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/testing/NodeQuery.h"
#include "host/DesktopHost.h"
#include "host/EnginePresenter.h"
#include "host/HostSheet.h"
#include "lobby/Scene_Mall.h"
#include "profile/GameSettings.h"
#include "shell/ProductTable.h"
#include "tests/host/RecordingPresenter.h"
#include "tests/lobby/LobbyScreen.h"

namespace {

using lobbytest::LobbyScreen;

// Drives the mall by taps and the back key, then checks what reaches the player, the live record
// and the saved one. The fixture pushes the mall over LobbyScreen's lobby and runs a frame before
// the test body. By default a purchase is only noted in screen.host.journal. After
// useSandboxStore() it leaves a pay sheet in presenter.paySheets, answer() runs one of that
// sheet's callbacks, and the next frame credits the coins. The product then waits in
// m_paidGiftQueue, from which the running mall announces and counts one a frame.
class MallTest : public ::testing::Test {
  protected:
    // The local reference ends with the constructor, and from then on the director's scene stack
    // keeps the mall alive. The raw pointer is therefore good only until a test leaves the mall.
    MallTest() {
        engine::RefPtr<Scene_Mall> created(Scene_Mall::create());
        mall = created.get();
        engine::Director::getInstance()->pushScene(mall);
        screen.frame();
    }
    // The host pointer is global, so it is cleared before the store it points to is destroyed. The
    // other order would leave it dangling for a moment.
    ~MallTest() override {
        SetHostActivity(nullptr);
        store.reset();
    }

    // Payment through the sandbox store; the sheets are recorded, not drawn.
    void useSandboxStore() {
        // The store keeps the presenter's address, so the presenter has to outlive it.
        store = std::make_unique<DesktopHost>(&presenter);
        SetHostActivity(store.get());
    }
    // Cards count from 1. The result is null when the path leads nowhere or the node is not a
    // ButtonEx.
    ButtonEx* buyButton(int card) const {
        return dynamic_cast<ButtonEx*>(
            engine::findNodeByPath(mall, "panel/card" + std::to_string(card) + "/buy"));
    }
    // The player answers the sheet; the answer reaches the game at the next frame.
    void answer(size_t sheet, bool confirm) {
        // Sheets count from 0 in the order they were opened, and at() throws if the sheet was
        // never shown. The entry stays in the list after an answer, which lets a test answer the
        // same sheet again.
        auto& callbacks = presenter.paySheets.at(sheet);
        (confirm ? callbacks.confirm : callbacks.cancel)();
    }

    // Declared first, so the lobby exists before the constructor body pushes the mall and is
    // destroyed after the other members.
    LobbyScreen screen;
    Scene_Mall* mall = nullptr;
    RecordingPresenter presenter;
    // Declared after the presenter it points to, so it would also be destroyed before it.
    std::unique_ptr<DesktopHost> store;
};

TEST_F(MallTest, CardsShowTheirCoinsAndPricesAndBuyTheirPack) {
    EXPECT_EQ(screen.running(), mall);
    EXPECT_TRUE(screen.missing().empty());
    const engine::Node* panel = mall->getChildByName("panel");
    const engine::Size area = panel->getContentSize();
    const char* coins[] = {"60000", "120000", "250000", "400000"};
    const char* prices[] = {"6", "10", "20", "30"};
    // Holds the right edge of the previous card, despite its name. After the loop it is the right
    // edge of the last card, so area.width - left is the right margin that the left margin must
    // equal.
    float left = 0;
    for (int card = 1; card <= Scene_Mall::kCardCount; ++card) {
        SCOPED_TRACE(card);
        const std::string path = "panel/card" + std::to_string(card);
        const engine::Node* node = engine::findNodeByPath(mall, path);
        ASSERT_NE(node, nullptr);
        EXPECT_FLOAT_EQ(node->getPositionY(), area.height / 2);
        if (card > 1) {
            // A gap of 10 between neighbours.
            EXPECT_NEAR(node->getBoundingBox().getMinX() - left, 10, 0.01);
        }
        left = node->getBoundingBox().getMaxX();
        auto* amount = dynamic_cast<engine::Label*>(engine::findNodeByPath(mall, path + "/coins"));
        ASSERT_NE(amount, nullptr);
        EXPECT_EQ(amount->getString(), coins[card - 1]);
        EXPECT_TRUE(amount->isCharMap());
        EXPECT_FLOAT_EQ(amount->getScaleX(), 1.2f);
        auto* price =
            dynamic_cast<engine::Label*>(engine::findNodeByPath(mall, path + "/priceBar/price"));
        ASSERT_NE(price, nullptr);
        EXPECT_EQ(price->getString(), prices[card - 1]);
        // The cards are tapped in order with the plain host in place, so the journal below proves
        // that card n asks for product n.
        ASSERT_TRUE(screen.tap(buyButton(card)));
    }
    // The row is centred on the panel.
    EXPECT_NEAR(engine::findNodeByPath(mall, "panel/card1")->getBoundingBox().getMinX(),
                area.width - left, 0.01);
    EXPECT_EQ(screen.host.journal,
              (std::vector<std::string>{"buyDiamondSend 1", "buyDiamondSend 2", "buyDiamondSend 3",
                                        "buyDiamondSend 4"}));

    EXPECT_EQ(mall->m_moneyBar->m_amount->getString(), std::to_string(screen.record().m_coins));
    EXPECT_FALSE(mall->m_moneyBar->m_addButton->isVisible());
    EXPECT_FALSE(mall->m_moneyBar->m_addButton->isEnabled());
    auto* footer = dynamic_cast<engine::Label*>(engine::findNodeByPath(mall, "panel/serviceLine"));
    ASSERT_NE(footer, nullptr);
    const std::string& phone = GameSettings::get().servicePhone;
    // The expected text follows the configured phone number, so the test holds with or without
    // one.
    EXPECT_EQ(footer->getString(), phone.empty()
                                       ? std::string("如果支付有问题，请在设置中联系客服")
                                       : std::string("如果支付有问题，请联系客服：") + phone);

    // The one page tab is the current one, the arrow under its middle.
    EXPECT_EQ(mall->m_pageTab->getLocalZOrder(), 1);
    const engine::Node* arrow = engine::findNodeByPath(mall, "panel/arrow");
    const engine::Rect tab = mall->m_pageTab->getBoundingBox();
    EXPECT_NEAR(arrow->getPositionX(), tab.getMidX(), 0.01);
    EXPECT_NEAR(arrow->getPositionY(), tab.getMinY() - 5, 0.01);
    EXPECT_NEAR(tab.getMaxX(), area.width, 0.01);
    EXPECT_NEAR(tab.getMaxY(), area.height - 4, 0.01);
    // Tapping the tab that is already current must leave the dumped state exactly as it was.
    const std::string before = screen.bot.dump();
    ASSERT_TRUE(screen.tap(mall->m_pageTab));
    EXPECT_EQ(screen.bot.dump(), before);
}

TEST_F(MallTest, BackButtonAndBackKeyReturnToTheLobbyOnce) {
    // After the button only the lobby is left on the stack, and the old mall pointer is not used
    // again.
    ASSERT_TRUE(screen.tap(engine::findNodeByPath(mall, "panel/back")));
    EXPECT_EQ(screen.running(), screen.scene());
    EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), 1u);

    // This reference keeps the second mall alive through its own removal, until the test ends.
    engine::RefPtr<Scene_Mall> again(Scene_Mall::create());
    engine::Director::getInstance()->pushScene(again.get());
    screen.frame();
    // The back key twice in the same frame: the lobby stays.
    auto* keys = engine::EventDispatcher::getInstance();
    for (int i = 0; i < 2; ++i) {
        keys->dispatchKey(engine::KeyCode::Back, true);
        keys->dispatchKey(engine::KeyCode::Back, false);
    }
    // Both presses were dispatched with no frame between them. If the second also popped a scene,
    // the lobby would go too. The scene count of 1 and the director not having ended rule that
    // out, and keysBeneath shows that the lobby saw neither press.
    screen.frame();
    EXPECT_EQ(screen.running(), screen.scene());
    EXPECT_EQ(screen.keysBeneath, 0);
    EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), 1u);
    EXPECT_FALSE(engine::Director::getInstance()->hasEnded());
}

TEST_F(MallTest, ConfirmedPurchaseIsCreditedSavedCountedAndAnnouncedOnce) {
    useSandboxStore();
    // Taken before the purchase, so the checks measure only what was added: product 3 brings
    // 250000.
    const int32_t coins = screen.record().m_coins;
    ASSERT_TRUE(screen.tap(buyButton(3)));
    ASSERT_EQ(presenter.paySheets.size(), 1u);
    EXPECT_EQ(presenter.paySheets[0].product.productId, 3);
    // Answered twice: the store takes the first answer only.
    answer(0, true);
    answer(0, true);
    answer(0, false);
    screen.frame();
    EXPECT_EQ(screen.record().m_coins, coins + 250000);
    EXPECT_EQ(mall->m_moneyBar->m_amount->getString(), std::to_string(coins + 250000));
    EXPECT_EQ(LobbyScreen::shown(mall->m_messageBox), "购买成功，获得250000金币");
    const SaveData stored = screen.stored();
    EXPECT_EQ(stored.m_coins, coins + 250000);
    // Entry 0 of m_growth counts the announced purchases. It is read from the saved record, so the
    // count must have been written out and not just raised in memory.
    EXPECT_EQ(stored.m_growth[0], 1);
    EXPECT_TRUE(presenter.toasts.empty());

    // Long enough for the message to go. A purchase left in the queue would show up here as a new
    // message, a count of 2 or more coins.
    screen.advance(3);
    EXPECT_EQ(LobbyScreen::shown(mall->m_messageBox), "");
    EXPECT_EQ(screen.stored().m_growth[0], 1);
    EXPECT_EQ(screen.record().m_coins, coins + 250000);
}

TEST_F(MallTest, CancelledPurchaseShowsTheFailureAndRecordsNothing) {
    useSandboxStore();
    const int32_t coins = screen.record().m_coins;
    ASSERT_TRUE(screen.tap(buyButton(1)));
    answer(0, false);
    screen.advance(0.5);
    // The failure comes as a toast from the host, while the mall's own message box stays empty.
    EXPECT_EQ(presenter.toasts, std::vector<std::string>{"购买失败, 请重试"});
    EXPECT_EQ(screen.record().m_coins, coins);
    EXPECT_EQ(screen.stored().m_growth[0], 0);
    EXPECT_EQ(LobbyScreen::shown(mall->m_messageBox), "");
    EXPECT_EQ(screen.running(), mall);
}

TEST_F(MallTest, TwoPurchasesInOneFrameAreAnnouncedOnTwoFramesInOrder) {
    useSandboxStore();
    const int32_t coins = screen.record().m_coins;
    ASSERT_TRUE(screen.tap(buyButton(2)));
    ASSERT_TRUE(screen.tap(buyButton(4)));
    ASSERT_EQ(presenter.paySheets.size(), 2u);
    answer(0, true);
    answer(1, true);
    screen.frame();
    // Both packs are credited in the first frame, 120000 + 400000 = 520000, although only the
    // first is announced in it.
    EXPECT_EQ(mall->m_moneyBar->m_amount->getString(), std::to_string(coins + 520000));
    EXPECT_EQ(LobbyScreen::shown(mall->m_messageBox), "购买成功，获得120000金币");
    // The count follows the announcement, not the credit: 1 after this frame and 2 after the next.
    EXPECT_EQ(screen.stored().m_growth[0], 1);
    screen.frame();
    EXPECT_EQ(LobbyScreen::shown(mall->m_messageBox), "购买成功，获得400000金币");
    EXPECT_EQ(screen.stored().m_growth[0], 2);
    // With the queue empty, further frames must add nothing to the count.
    screen.advance(1);
    EXPECT_EQ(screen.stored().m_growth[0], 2);
    EXPECT_EQ(screen.stored().m_coins, coins + 520000);
}

// A gift bag asked for in the lobby whose answer comes while the mall runs: the mall tells the
// player, and the time-limited bag counts as bought (it must not be sold twice).
TEST_F(MallTest, GiftBagsTakenByTheMallAreAnnouncedAndUnknownProductsDropped) {
    // An empty message marks a product number outside the known range, which must vanish without a
    // word.
    const struct {
        int productId;
        const char* message;
    } cases[] = {
        {5, "限时礼包购买成功,获得200000金币"},
        {6, "欢乐礼包购买成功,获得270000金币"},
        {7, "富豪礼包购买成功,获得350000金币"},
        {0, ""},
        {8, ""},
    };
    // The record is shared by all the cases, so the expected count is carried from one to the
    // next.
    int32_t purchases = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.productId);
        const int32_t coins = screen.record().m_coins;
        screen.advance(2.5);  // the last message goes
        // The product goes straight into the queue, past the store that would credit it. The
        // balance must therefore stay the same.
        screen.record().m_paidGiftQueue.push_back(c.productId);
        screen.frame();
        // Tests the first character of the message, which is the terminator for an empty one. The
        // count runs 1, 2, 3 over products 5 to 7 and stays at 3 for 0 and 8.
        purchases += *c.message ? 1 : 0;
        // Unknown products must leave the queue as well, or they would stand in the way of later
        // ones.
        EXPECT_TRUE(screen.record().m_paidGiftQueue.empty());
        EXPECT_EQ(LobbyScreen::shown(mall->m_messageBox), c.message);
        EXPECT_EQ(screen.stored().m_growth[0], purchases);
        EXPECT_EQ(screen.record().m_coins, coins) << "announcing credits nothing";
    }
    EXPECT_EQ(screen.stored().m_timeLimitGiftBought, 1);
}

TEST_F(MallTest, PurchaseCompletingAsTheMallIsLeftIsCreditedAndWaitsForTheLobby) {
    useSandboxStore();
    const int32_t coins = screen.record().m_coins;
    ASSERT_TRUE(screen.tap(buyButton(1)));
    answer(0, true);
    ASSERT_TRUE(screen.bot.keyBack());
    screen.advance(0.5);
    EXPECT_EQ(screen.running(), screen.scene());
    // The credit and its saving do not need the mall: they happen although it is already gone.
    EXPECT_EQ(screen.record().m_coins, coins + 60000);
    EXPECT_EQ(screen.stored().m_coins, coins + 60000);
    // The answer and the back key came between the same two frames: the mall was gone before
    // its update, so the purchase waits in the queue for the lobby to announce.
    EXPECT_EQ(screen.stored().m_growth[0], 0);
    EXPECT_EQ(screen.record().m_paidGiftQueue, std::deque<int>{1});
}

TEST(MallScreenshots, TheMallAndThePaySheetOverIt) {
    LobbyScreen screen;
    // Unlike the recording presenter of the fixture, this one puts the sheet into the scene as a
    // node, so it can be found, drawn and tapped.
    EnginePresenter presenter;
    DesktopHost store(&presenter);
    SetHostActivity(&store);
    engine::RefPtr<Scene_Mall> mall(Scene_Mall::create());
    engine::Director::getInstance()->pushScene(mall.get());
    screen.frame();
    EXPECT_TRUE(screen.screenshot("mall.png"));
    ASSERT_TRUE(screen.tap(engine::findNodeByPath(mall.get(), "panel/card3/buy")));
    // The sheet is looked up beneath the mall, because it is shown inside the running scene.
    auto* sheet = dynamic_cast<HostSheet*>(engine::findNodeByName(mall.get(), "HostPaySheet"));
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(screen.screenshot("mall_pay_sheet.png"));
    ASSERT_TRUE(screen.tap(sheet->confirmButton()));
    EXPECT_TRUE(screen.screenshot("mall_bought.png"));
    EXPECT_TRUE(screen.missing().empty());
    SetHostActivity(nullptr);
}

}  // namespace
