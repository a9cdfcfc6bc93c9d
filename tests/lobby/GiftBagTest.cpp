// The lobby's gift bags: the three panels, the switches that decide whether a panel or the
// payment comes first and whether the start-up offers one, the one-time rule of the
// time-limited bag, and the lobby's announcement of a bought bag.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/Label.h"
#include "engine/testing/NodeQuery.h"
#include "host/SandboxCatalog.h"
#include "lobby/GiftBagOffers.h"
#include "lobby/Layer_GiftBag.h"
#include "lobby/PaidGiftQueue.h"
#include "tests/lobby/LobbyScreen.h"

namespace {

using lobbytest::LobbyScreen;

// One bag's expected layout, in fractions. The glow is measured on the 960 by 540 screen, so
// {0.55, 0.6} means (528, 324), while buyHeight is a share of the bag picture's own height.
struct BagCase {
    int productId;
    const char* name;
    engine::Vec2 glow;  // of the screen
    float buyHeight;    // of the picture
    float buyScale;
};
const BagCase kBags[] = {
    {kTimeLimitGiftBag, "Layer_GiftBag_TimeLimit", {0.5f, 0.5f}, 0.162f, 0.7f},
    {kHappyGiftBag, "Layer_GiftBag_Happy", {0.5f, 0.6f}, 0.141f, 0.75f},
    {kLuxuryGiftBag, "Layer_GiftBag_Luxury", {0.55f, 0.6f}, 0.1686f, 0.8f},
};

// Null both when no child has that name and when the child is some other type, so tests use it to
// check for open and closed panels alike.
Layer_GiftBag* panelOf(engine::Node* lobby, const char* name) {
    return dynamic_cast<Layer_GiftBag*>(lobby->getChildByName(name));
}

// Maps the node's own rectangle, from its origin to its content size, into world space, so that
// nodes with different parents can be compared.
engine::Rect WorldBox(const engine::Node* node) {
    return node->getNodeToWorldTransform().apply(
        engine::Rect(engine::Vec2(), node->getContentSize()));
}

// Two opposite corners are enough because both rectangles are upright.
bool Contains(const engine::Rect& outer, const engine::Rect& inner) {
    return outer.containsPoint(inner.origin) &&
           outer.containsPoint(engine::Vec2(inner.getMaxX(), inner.getMaxY()));
}

// Looks each bag up by name, so it counts which kinds of panel are open: the result runs from 0 to
// 3, and a second panel of the same name would not raise it.
int giftBagPanels(engine::Node* lobby) {
    int count = 0;
    for (const BagCase& bag : kBags) {
        count += lobby->getChildByName(bag.name) != nullptr;
    }
    return count;
}

// Each bag gets a new screen, on which its panel is opened twice: once for the layout, the
// purchase and the close button, and once for the back key.
TEST(GiftBagTest, EachPanelShowsItsBagAndPriceAndOnlyAsksTheHostForPayment) {
    for (const BagCase& bag : kBags) {
        SCOPED_TRACE(bag.name);
        LobbyScreen screen;
        ShowGiftBag(screen.scene(), bag.productId);
        screen.frame();
        Layer_GiftBag* panel = panelOf(screen.scene(), bag.name);
        ASSERT_NE(panel, nullptr);
        EXPECT_STREQ(panel->typeName(), bag.name);
        EXPECT_TRUE(screen.missing().empty());
        // The panel lies above the lobby's default layer but below the message strip, so a message
        // can still be read while a bag is open.
        EXPECT_GT(panel->getLocalZOrder(), 0);
        EXPECT_LT(panel->getLocalZOrder(), screen.messages->getLocalZOrder());

        // A buyer sees the price before being asked to pay: what the pay sheet will ask, on
        // the bag's picture, clear of its buttons.
        engine::Node* bar = engine::findNodeByPath(panel, "bag/priceBar");
        auto* price = dynamic_cast<engine::Label*>(engine::findNodeByPath(bar, "price"));
        ASSERT_NE(price, nullptr);
        // The expected price comes from the sandbox catalogue rather than a number written here,
        // so a price changed there without the panel following fails the test.
        const std::optional<SandboxProduct> sold = FindSandboxProduct(bag.productId);
        ASSERT_TRUE(sold.has_value());
        EXPECT_EQ(price->getString(), std::to_string(sold->priceYuan));
        EXPECT_TRUE(price->isCharMap());
        const engine::Rect box = WorldBox(bar);
        EXPECT_TRUE(Contains(WorldBox(panel->getChildByName("bag")), box));
        EXPECT_FALSE(box.intersectsRect(WorldBox(panel->buyButton())));
        EXPECT_FALSE(box.intersectsRect(WorldBox(panel->closeButton())));

        engine::Node* picture = panel->getChildByName("bag");
        const engine::Size size = picture->getContentSize();
        EXPECT_FLOAT_EQ(picture->getPositionX(), 480);
        EXPECT_FLOAT_EQ(picture->getPositionY(), 270);
        // 购买 is centred across the plate, the close button stands on its top-right corner.
        EXPECT_NEAR(panel->buyButton()->getPositionX(), size.width / 2, 0.01);
        EXPECT_NEAR(panel->buyButton()->getPositionY(), bag.buyHeight * size.height, 0.01);
        EXPECT_FLOAT_EQ(panel->buyButton()->getScaleX(), bag.buyScale);
        // The caption keeps its size however the button is scaled.
        EXPECT_NEAR(panel->buyButton()->titleSprite()->getScaleX() * bag.buyScale, 1, 1e-5);
        // This box is in the button's parent coordinates, the same space as the corner worked out
        // below from the picture's size.
        const engine::Rect close = panel->closeButton()->getBoundingBox();
        const engine::Vec2 corner(Layer_GiftBag::kPlateRight * size.width,
                                  Layer_GiftBag::kPlateTop * size.height);
        // On the corner as on every panel: a third of it beyond the plate's edges.
        EXPECT_NEAR(close.getMaxX() - corner.x, close.size.width / 3, 0.01);
        EXPECT_NEAR(close.getMaxY() - corner.y, close.size.height / 3, 0.01);

        engine::Node* glow = panel->getChildByName("glow");
        EXPECT_NEAR(glow->getPositionX(), bag.glow.x * 960, 0.01);
        EXPECT_NEAR(glow->getPositionY(), bag.glow.y * 540, 0.01);
        const float before = glow->getRotation();
        screen.advance(0.5);
        // Half a second must turn the glow by 60 degrees, which is 120 a second. Adding 360 before
        // the remainder handles the wrap: from 350 to 50 the difference is -300, which becomes 60.
        // A turn the other way would give 300 and fail.
        EXPECT_NEAR(std::fmod(glow->getRotation() - before + 360, 360), 60, 1.5);

        // Buying asks the host and leaves the panel open; nothing is credited here.
        const int32_t coins = screen.record().m_coins;
        ASSERT_TRUE(screen.tap(panel->buyButton()));
        EXPECT_EQ(screen.host.journal,
                  std::vector<std::string>{"buyDiamondSend " + std::to_string(bag.productId)});
        EXPECT_EQ(panelOf(screen.scene(), bag.name), panel);
        EXPECT_EQ(screen.record().m_coins, coins);

        // Touches and keys stop at the panel.
        ASSERT_TRUE(screen.bot.tap(100, 500));
        EXPECT_EQ(screen.touchesBeneath, 0);
        ASSERT_TRUE(screen.tap(panel->closeButton()));
        EXPECT_EQ(panelOf(screen.scene(), bag.name), nullptr);

        // Opening the same bag again also shows that closing it left nothing that stops a second
        // display.
        ShowGiftBag(screen.scene(), bag.productId);
        screen.frame();
        ASSERT_TRUE(screen.bot.keyBack());
        EXPECT_EQ(panelOf(screen.scene(), bag.name), nullptr);
        EXPECT_EQ(screen.keysBeneath, 0);
    }
}

// With the switch off each call must reach the host at once, so the journal holds the four
// requests in call order. The last is the start-up offer, which asks for the time-limited bag,
// product 5.
TEST(GiftBagTest, WithoutTheBuySwitchEveryOfferGoesStraightToPayment) {
    LobbyScreen screen;
    HttpData::getInstance()->setIsShowBuy(false);
    ShowGiftBag(screen.scene(), kHappyGiftBag);
    ShowTimeLimitGiftBagOnce(screen.scene(), screen.messages);
    ShowGiftBag(screen.scene(), kLuxuryGiftBag);
    screen.record().m_startupCount = 2;
    ShowGiftBagByStartupTime(screen.scene());
    screen.frame();
    EXPECT_EQ(screen.host.journal,
              (std::vector<std::string>{"buyDiamondSend 6", "buyDiamondSend 5", "buyDiamondSend 7",
                                        "buyDiamondSend 5"}));
    EXPECT_EQ(giftBagPanels(screen.scene()), 0);
}

// An offer is due when the start-up count divides evenly by the interval: with 3, start 6 is
// offered and start 4, remainder 1, is not. An interval of 0 never offers, and must not be divided
// by. The last row matters because INT32_MIN divided by -1 does not fit in 32 bits, so a plain
// remainder there is undefined in C++.
TEST(GiftBagTest, TheStartUpOfferFollowsTheStartUpCount) {
    const struct {
        int32_t every;
        int32_t startups;
        bool offered;
    } cases[] = {
        {2, 1, false}, {2, 2, true},  {2, 3, false}, {2, 4, true},
        {0, 2, false}, {0, 1, false}, {1, 1, true},  {1, 3, true},
        {3, 6, true},  {3, 4, false}, {-1, 5, true}, {-1, INT32_MIN, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.every) + " / " + std::to_string(c.startups));
        LobbyScreen screen;
        HttpData::getInstance()->setIsShowStart(c.every);
        // The lobby's gift-bag buttons being hidden does not stop the offer.
        HttpData::getInstance()->setIsShowIcon(false);
        screen.record().m_startupCount = c.startups;
        ShowGiftBagByStartupTime(screen.scene());
        // Checked without running a frame, so the panel has to be attached within the call itself.
        EXPECT_EQ(panelOf(screen.scene(), "Layer_GiftBag_TimeLimit") != nullptr, c.offered);
        EXPECT_EQ(giftBagPanels(screen.scene()), c.offered ? 1 : 0);
    }
}

// Follows the time-limited bag from its first offer through the purchase to the refusal of a
// second one.
TEST(GiftBagTest, AnnouncedTimeLimitedBagIsNotOfferedAgain) {
    LobbyScreen screen;
    ShowTimeLimitGiftBagOnce(screen.scene(), screen.messages);
    ASSERT_NE(panelOf(screen.scene(), "Layer_GiftBag_TimeLimit"), nullptr);
    const int32_t purchases = screen.record().m_growth[0];

    // Queuing the product stands for a completed payment; the announcement then takes it from the
    // queue, closes the open panel, sets the bought flag and counts the purchase.
    screen.record().m_paidGiftQueue.push_back(kTimeLimitGiftBag);
    AnnounceNextPurchase(screen.scene(), screen.messages);
    screen.frame();
    EXPECT_EQ(panelOf(screen.scene(), "Layer_GiftBag_TimeLimit"), nullptr);
    EXPECT_EQ(LobbyScreen::shown(screen.messages), "限时礼包购买成功,获得200000金币");
    EXPECT_EQ(screen.stored().m_timeLimitGiftBought, 1);
    EXPECT_EQ(screen.stored().m_growth[0], purchases + 1);

    screen.advance(2.5);
    ShowTimeLimitGiftBagOnce(screen.scene(), screen.messages);
    screen.frame();
    // This text differs from the purchase message above, so it can only come from the second
    // offer, which must open no panel.
    EXPECT_EQ(LobbyScreen::shown(screen.messages), kTimeLimitBoughtMessage);
    EXPECT_EQ(giftBagPanels(screen.scene()), 0);

    // Start 4 is due for an offer, but with the time-limited bag already bought the luxury bag
    // takes its place.
    screen.record().m_startupCount = 4;
    ShowGiftBagByStartupTime(screen.scene());
    EXPECT_NE(panelOf(screen.scene(), "Layer_GiftBag_Luxury"), nullptr);
    EXPECT_EQ(giftBagPanels(screen.scene()), 1);
}

// The rows cover bags with a panel, plain coin products without one, and ids that are not
// announced at all. Two panels are open each time, so one is left after a bag purchase and both
// after anything else.
TEST(GiftBagTest, EveryPurchaseIsAnnouncedAndOnlyTheBoughtBagsPanelCloses) {
    const struct {
        int productId;
        bool announced;
        bool closesAPanel;
        const char* message;
    } cases[] = {
        {kHappyGiftBag, true, true, "欢乐礼包购买成功,获得270000金币"},
        {kLuxuryGiftBag, true, true, "富豪礼包购买成功,获得350000金币"},
        {1, true, false, "购买成功，获得60000金币"},
        {4, true, false, "购买成功，获得400000金币"},
        {0, false, false, ""},
        {99, false, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.productId);
        LobbyScreen screen;
        ShowGiftBag(screen.scene(), kHappyGiftBag);
        ShowGiftBag(screen.scene(), kLuxuryGiftBag);
        const int32_t coins = screen.record().m_coins;
        screen.record().m_paidGiftQueue.push_back(c.productId);
        AnnounceNextPurchase(screen.scene(), screen.messages);
        // Unknown ids such as 0 and 99 must leave the queue too, or they would hold up the
        // purchases behind them.
        EXPECT_TRUE(screen.record().m_paidGiftQueue.empty());
        screen.frame();
        EXPECT_EQ(LobbyScreen::shown(screen.messages), c.message);
        EXPECT_EQ(screen.stored().m_growth[0], c.announced ? 1 : 0);
        // The one-time flag belongs to the time-limited bag, which is not among these rows, so no
        // purchase here may set it.
        EXPECT_EQ(screen.stored().m_timeLimitGiftBought, 0);
        // Only the bought bag's panel closes; announcing credits nothing more.
        EXPECT_EQ(giftBagPanels(screen.scene()), c.closesAPanel ? 1 : 2);
        EXPECT_EQ(screen.record().m_coins, coins);
    }
}

TEST(GiftBagTest, ScreenshotsOfTheThreeBags) {
    for (const BagCase& bag : kBags) {
        LobbyScreen screen;
        ShowGiftBag(screen.scene(), bag.productId);
        // By now the glow has turned about 24 degrees, at the rate checked in the first test, so
        // the picture shows the panel in motion.
        screen.advance(0.2);
        EXPECT_TRUE(screen.screenshot(std::string("giftbag_") + bag.name + ".png"));
        EXPECT_TRUE(screen.missing().empty());
    }
}

}  // namespace
