// The bankruptcy aid: when the lobby offers it, the panel with the claims left, claiming and
// closing, and the message once today's claims are used up.
#include <climits>

#include "engine/render/MissingPictures.h"
#include "engine/scene/Director.h"
#include "engine/testing/NodeQuery.h"
#include "lobby/Layer_Bankruptcy.h"
#include "profile/ButtonEx.h"
#include "shell/Sprite_MessageBox.h"
#include "shell/Sprite_MoneyBar.h"
#include "tests/lobby/GameScreensFixture.h"

namespace {

using BankruptcyAid = GameScreensFixture;

constexpr const char* kNoAidFor100 =
    "进入该场至少需要100金币\n不好意思，破产补助一天最多能领2次\n今天您已经领完了，请充值或明天再来"
    "吧";

// Gives the frame name of the running scene's "claimsLeft" sprite. A missing node, another node
// type or a sprite without a frame all give "", which is what the cases without a panel expect.
std::string ClaimsLeftPicture() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    auto* sprite = dynamic_cast<engine::Sprite*>(engine::findNodeByName(scene, "claimsLeft"));
    return sprite && sprite->getSpriteFrame() ? sprite->getSpriteFrame()->getName() : "";
}

TEST_F(BankruptcyAid, TheLobbyOffersItBelowOneHundredCoinsOnly) {
    struct Case {
        int32_t coins;
        uint8_t left;
        bool panel;
        const char* picture;
        const char* message;
    };
    // The limit lies between 99 and 100 coins. Below it the claims left decide between the panel
    // and the message; at 100 neither shows, even with no claims left.
    const Case cases[] = {
        {99, 2, true, "img_pcl_zi_2.png", ""},
        {0, 1, true, "img_pcl_zi_1.png", ""},
        {99, 0, false, "", kNoAidFor100},
        {100, 2, false, "", ""},
        {100, 0, false, "", ""},
    };
    for (const Case& c : cases) {
        Scene_Main* lobby = openLobby(c.coins, c.left);
        ASSERT_NE(lobby, nullptr);
        // The plus sign turns the uint8_t into an int, so a failure prints the number and not a
        // character.
        EXPECT_EQ(find(Layer_Bankruptcy::kName) != nullptr, c.panel) << c.coins << "/" << +c.left;
        EXPECT_EQ(ClaimsLeftPicture(), c.picture) << c.coins << "/" << +c.left;
        EXPECT_EQ(shownMessage(lobby), c.message) << c.coins << "/" << +c.left;
        EXPECT_EQ(running(), lobby);
        // Ends this case's lobby, so that the next openLobby starts without a running scene.
        engine::Director::getInstance()->reset();
    }
}

TEST_F(BankruptcyAid, ClaimingAddsTheCoinsTakesAClaimSavesAndShowsTheNewBalance) {
    // Cleared first, so that the check at the end speaks for this lobby and its panel alone.
    engine::clearMissingPictures();
    Scene_Main* lobby = openLobby(99, 2);
    ASSERT_NE(lobby, nullptr);
    auto* panel = lobby->getChildByName<Layer_Bankruptcy>(Layer_Bankruptcy::kName);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getLocalZOrder(), 10);
    // Taps beside the panel's buttons reach nothing below it.
    EXPECT_TRUE(tap(find("quickStart")));
    // Had the tap reached the quick start button, the lobby would no longer be the running scene.
    EXPECT_EQ(running(), lobby);

    EXPECT_TRUE(tap(panel->claimButton()));
    EXPECT_EQ(lobby->getChildByName(Layer_Bankruptcy::kName), nullptr);
    // A claim is worth 1000 coins: 99 + 1000 = 1099, and the claims go from 2 to 1.
    EXPECT_EQ(record().m_coins, 1099);
    EXPECT_EQ(record().m_bankruptcyAidLeft, 1);
    // openLobby saved 99 coins and the test itself saves nothing afterwards, so 1099 in the file
    // proves that the claim wrote it.
    SaveData saved;
    ASSERT_TRUE(saved.load());
    EXPECT_EQ(saved.m_coins, 1099);
    EXPECT_EQ(saved.m_bankruptcyAidLeft, 1);
    EXPECT_EQ(lobby->moneyBar()->m_amount->getString(), "1099");
    EXPECT_TRUE(engine::missingPictures().empty()) << *engine::missingPictures().begin();
}

TEST_F(BankruptcyAid, ClosingClaimsNothing) {
    Scene_Main* lobby = openLobby(50, 2);
    ASSERT_NE(lobby, nullptr);
    auto* panel = lobby->getChildByName<Layer_Bankruptcy>(Layer_Bankruptcy::kName);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(tap(panel->closeButton()));
    EXPECT_EQ(lobby->getChildByName(Layer_Bankruptcy::kName), nullptr);
    EXPECT_EQ(record().m_coins, 50);
    EXPECT_EQ(record().m_bankruptcyAidLeft, 2);
}

TEST_F(BankruptcyAid, AClaimNeverWrapsTheCoinsNorTakesTheCountBelowZero) {
    // With 5000 coins the lobby opens no panel of its own, so the test adds one by hand and calls
    // claim() directly.
    Scene_Main* lobby = openLobby(5000, 1);
    ASSERT_NE(lobby, nullptr);
    engine::RefPtr<Layer_Bankruptcy> panel(Layer_Bankruptcy::create());
    ASSERT_NE(panel, nullptr);
    lobby->addChild(panel.get(), 10);
    // Adding 1000 here would pass the largest int32_t by 990. The coins stop at INT32_MAX, and the
    // claim is still used up, from 1 to 0.
    record().m_coins = INT32_MAX - 10;
    panel->claim();
    EXPECT_EQ(record().m_coins, INT32_MAX);
    EXPECT_EQ(record().m_bankruptcyAidLeft, 0);
    // claim() takes the panel off the lobby; the RefPtr keeps it alive for this check.
    EXPECT_EQ(panel->getParent(), nullptr);

    // A panel left open after the last claim was used elsewhere gives nothing.
    engine::RefPtr<Layer_Bankruptcy> stale(Layer_Bankruptcy::create());
    lobby->addChild(stale.get(), 10);
    record().m_coins = 0;
    stale->claim();
    EXPECT_EQ(record().m_coins, 0);
    EXPECT_EQ(record().m_bankruptcyAidLeft, 0);
}

// The return value tells whether the coins fall short of the minimum, not whether something was
// shown. It is 1 with a panel, with a message and with nothing to show on, and 0 once the coins
// suffice.
TEST_F(BankruptcyAid, TheCheckTellsItsCallerToStopWhateverItShows) {
    // 2999 is far above the lobby's own limit of 100, so no panel is open yet, and just one short
    // of the 3000 asked for below.
    ASSERT_NE(openLobby(2999, 2), nullptr);
    EXPECT_EQ(find(Layer_Bankruptcy::kName), nullptr);
    // A mission's go button asks for the first field's minimum: the panel opens over its parent.
    engine::RefPtr<engine::Node> bar(engine::Node::create());
    EXPECT_EQ(Scene_Main::showBankruptcyLayer(3000, bar.get(), nullptr), 1);
    EXPECT_NE(bar->getChildByName(Layer_Bankruptcy::kName), nullptr);
    // Asked again while it is open: still one panel.
    EXPECT_EQ(Scene_Main::showBankruptcyLayer(3000, bar.get(), nullptr), 1);
    EXPECT_EQ(bar->getChildrenCount(), 1u);
    // The minimum itself is enough: 2999 coins against 2999 is no shortage.
    EXPECT_EQ(Scene_Main::showBankruptcyLayer(2999, bar.get(), nullptr), 0);

    // With the claims used up the text goes to the message box and names the minimum that was
    // asked for, 3000 here and 100 in the lobby.
    record().m_bankruptcyAidLeft = 0;
    engine::RefPtr<Sprite_MessageBox> box(Sprite_MessageBox::create());
    EXPECT_EQ(Scene_Main::showBankruptcyLayer(3000, nullptr, box.get()), 1);
    EXPECT_NE(box->label()->getString().find("进入该场至少需要3000金币"), std::string::npos);
    // Neither a parent nor a box is given, so nothing can appear, yet the caller is still told to
    // stop.
    EXPECT_EQ(Scene_Main::showBankruptcyLayer(3000, nullptr, nullptr), 1);
}

}  // namespace
