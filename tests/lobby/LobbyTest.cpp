// The lobby: its buttons where a player finds them, what each entry shows and plays, the
// purchase announcements, the gift-bag offers and the back key.
#include <climits>
#include <functional>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/MissingPictures.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "lobby/Layer_SignIn.h"
#include "shell/HttpData.h"
#include "shell/Sprite_MoneyBar.h"
#include "tests/lobby/GameScreensFixture.h"
#include "tests/support/LocalDay.h"

namespace {

using Lobby = GameScreensFixture;

// Where one named node of the lobby belongs. The expected position is x * width and y * height +
// yOffset: on a visible size of 960 by 540 the back button's 0.96, 0.9 and 2 give 921.6 and 488.
struct Placement {
    const char* name;
    float x, y;  // fractions of the visible size (y may carry a design-unit offset below)
    float anchorX, anchorY;
    // In design units, added after the fraction is scaled. Only the back button's row sets it.
    float yOffset = 0;
};

// The names are the node names handed to `find`, so renaming a node in the lobby means changing
// its row here. Rows with y 0 and anchor y 0 stand on the bottom edge, and the head, with 1 and 1,
// hangs from the top edge, whatever the height.
const Placement kPlacements[] = {
    {"bloodFight", 0.2f, 0.61f, 0.5f, 0.5f},
    {"bloodFlow", 0.2f, 0.37f, 0.5f, 0.5f},
    {"quickStart", 0.8139f, 0.4794f, 0.5f, 0.5f},
    {"mall", 0.3f, 0, 0.5f, 0},
    {"giftBag", 0.5f, 0, 0.5f, 0},
    {"mission", 0.7f, 0, 0.5f, 0},
    {"timeLimitGiftBag", 0.6525f, 0.92f, 0.5f, 0.5f},
    {"luxuryGiftBag", 0.7425f, 0.92f, 0.5f, 0.5f},
    {"help", 0.82f, 0.9f, 0.5f, 0.5f},
    {"settings", 0.89f, 0.9f, 0.5f, 0.5f},
    {"back", 0.96f, 0.9f, 0.5f, 0.5f, 2},
    {"head", 0.015f, 1, 0, 1},
    {"moneyBar", 0.1906f, 0.8865f, 0.5f, 0.5f},
    {"name", 0.11f, 0.953f, 0, 0.5f},
};

// Each of the lobby's parts stands where kPlacements puts it for the visible size now, within
// `tolerance` design units.
void ExpectPlacedForTheVisibleSize(const std::function<engine::Node*(const char*)>& find,
                                   float tolerance) {
    // Read on each call, so the same table serves before and after a resize.
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    for (const Placement& p : kPlacements) {
        engine::Node* node = find(p.name);
        // A failed ASSERT leaves only this helper: the remaining parts go unchecked, but the
        // calling test carries on.
        ASSERT_NE(node, nullptr) << p.name;
        EXPECT_NEAR(node->getPositionX(), p.x * visible.width, tolerance) << p.name;
        EXPECT_NEAR(node->getPositionY(), p.y * visible.height + p.yOffset, tolerance) << p.name;
        EXPECT_EQ(node->getAnchorPoint().x, p.anchorX) << p.name;
        EXPECT_EQ(node->getAnchorPoint().y, p.anchorY) << p.name;
        EXPECT_TRUE(node->isVisible()) << p.name;
    }
}

TEST_F(Lobby, EveryButtonStandsWhereThePlayerLooksForIt) {
    // Clears what earlier screens left in the list, so the last check speaks for this opening
    // alone.
    engine::clearMissingPictures();
    ASSERT_NE(openLobby(5000), nullptr);
    ExpectPlacedForTheVisibleSize([this](const char* name) { return find(name); }, 0.01f);
    EXPECT_FLOAT_EQ(find("head")->getScale(), 0.55f);
    // The message after << is evaluated only when the check fails, which is when the set has a
    // first element to read.
    EXPECT_TRUE(engine::missingPictures().empty()) << *engine::missingPictures().begin();
}

// A phone turned, a window resized: the lobby is laid out again as if it had been built at the
// new size (the back button's 2 units above its place shrink or grow with the height), and its
// open settings panel still shows whole, centred.
TEST_F(Lobby, ATurnedScreenLaysTheLobbyOutAsIfBuiltAtItsNewSize) {
    ASSERT_NE(openLobby(5000), nullptr);
    auto* settings = dynamic_cast<engine::ui::Button*>(find("settings"));
    ASSERT_NE(settings, nullptr);
    // The panel is opened before the first resize, so the loop checks a panel that was already
    // standing when the size changed.
    settings->performClick();
    m_bot.advanceFrames(1);
    ASSERT_NE(find("GameSet"), nullptr);
    auto* director = engine::Director::getInstance();
    // Shorter, then much taller, then in between: each layout starts from an already resized one,
    // so an error that builds up from turn to turn would show.
    for (const float height : {444.0f, 768.0f, 540.0f}) {
        SCOPED_TRACE(height);
        director->setFrameSize(960, height);
        m_bot.advanceFrames(1);
        EXPECT_EQ(director->getRunningScene()->getContentSize(), director->getVisibleSize());
        // The tolerance is 1 rather than 0.01 because of the back button's scaled offset. Scaled
        // from a height of 540, its 2 units become about 1.64 at 444 and 2.84 at 768, both within
        // 1 of the table's 2.
        ExpectPlacedForTheVisibleSize([this](const char* name) { return find(name); }, 1);
        const engine::Node* panel = find("panel");
        ASSERT_NE(panel, nullptr);
        const engine::Rect box = panel->getBoundingBox();
        EXPECT_GE(box.getMinY(), 0);
        EXPECT_LE(box.getMaxY(), height);
        // Half a unit of slack for the panel's middle; the two checks above it make sure that
        // neither edge is cut off.
        EXPECT_NEAR(box.getMidY(), height / 2, 0.5f);
    }
}

TEST_F(Lobby, EachEntryShowsTheCoinsAndPlaysTheLobbyMusicAtTheStoredVolume) {
    ASSERT_NE(openLobby(43210), nullptr);
    auto* bar = dynamic_cast<Sprite_MoneyBar*>(find("moneyBar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->m_amount->getString(), "43210");
    const engine::NullAudioBackend* audio = engine::AudioEngine::getInstance().nullBackend();
    EXPECT_EQ(audio->music(), Scene_Main::kMusic);
    EXPECT_TRUE(audio->musicLoops());
    EXPECT_FLOAT_EQ(audio->musicVolume(), 0.5f);

    // Coins credited meanwhile (a purchase) show on the next frame.
    record().m_coins = INT32_MAX;
    // The bar picks up the new balance when a frame runs, not when the record is written. The
    // amount is the largest the 32-bit limit allows, so all ten digits must come out without a
    // sign.
    m_bot.advanceFrames(1);
    EXPECT_EQ(bar->m_amount->getString(), "2147483647");
}

TEST_F(Lobby, PurchasesAreAnnouncedOnePerFrameOldestFirst) {
    Scene_Main* lobby = openLobby(5000);
    ASSERT_NE(lobby, nullptr);
    // An empty node under the offer panel's name is enough here: announcing the time-limited bag
    // must remove whatever child of the lobby carries that name.
    auto* openBag = engine::Node::create();
    lobby->addChild(openBag, 5, "Layer_GiftBag_TimeLimit");
    // Three paid goods waiting, taken from the front one per frame: 5 is the time-limited bag, 2 a
    // coin pack and 6 the bag announced last.
    record().m_paidGiftQueue = {5, 2, 6};

    m_bot.advanceFrames(1);
    EXPECT_EQ(shownMessage(lobby), "限时礼包购买成功,获得200000金币");
    EXPECT_EQ(lobby->getChildByName("Layer_GiftBag_TimeLimit"), nullptr);
    EXPECT_EQ(record().m_timeLimitGiftBought, 1);
    // This counter goes up by one with each announced purchase, whatever was bought: 1, 2, then 3.
    EXPECT_EQ(record().m_growth[0], 1);
    // A separate record loaded from the file shows that the purchase was saved in the same frame
    // as its announcement, not at some later point.
    SaveData saved;
    ASSERT_TRUE(saved.load());
    EXPECT_EQ(saved.m_timeLimitGiftBought, 1);
    EXPECT_EQ(saved.m_growth[0], 1);

    // A coin pack completing while the lobby runs (its request made in the mall, the answer
    // late) is announced here as well.
    m_bot.advanceFrames(1);
    EXPECT_EQ(record().m_growth[0], 2);
    EXPECT_EQ(shownMessage(lobby), "购买成功，获得120000金币");

    m_bot.advanceFrames(1);
    EXPECT_EQ(shownMessage(lobby), "欢乐礼包购买成功,获得270000金币");
    EXPECT_EQ(record().m_growth[0], 3);
    // Each announcement takes its entry off the queue, so nothing is announced twice.
    EXPECT_TRUE(record().m_paidGiftQueue.empty());
    // The last message has gone after 2.1 seconds with nothing left in the queue to replace it.
    m_bot.advance(2.1);
    EXPECT_EQ(shownMessage(lobby), "");
}

TEST_F(Lobby, TheTimeLimitedBagSoldOnceSaysSoInsteadOfOfferingItAgain) {
    Scene_Main* lobby = openLobby(5000);
    ASSERT_NE(lobby, nullptr);
    HttpData::getInstance()->setIsShowBuy(false);  // an offer goes straight to the host
    // With the purchase on record the tap ends in a message, and the journal must stay empty: the
    // host is not asked at all.
    record().m_timeLimitGiftBought = 1;
    EXPECT_TRUE(tap(find("timeLimitGiftBag")));
    EXPECT_EQ(shownMessage(lobby), "不好意思，您已经购买了该礼包\n该礼包只能购买1次");
    EXPECT_TRUE(m_host.journal.empty());

    // Clearing the mark makes the same button offer again, so the refusal depends on the record
    // and not on an earlier tap.
    record().m_timeLimitGiftBought = 0;
    EXPECT_TRUE(tap(find("timeLimitGiftBag")));
    EXPECT_TRUE(tap(find("luxuryGiftBag")));
    EXPECT_TRUE(tap(find("giftBag")));
    // The whole journal is compared, so order and count matter too: the time-limited bag asks for
    // 5, the luxury bag for 7 and the plain gift bag for 6.
    EXPECT_EQ(m_host.journal, (std::vector<std::string>{"buyDiamondSend 5", "buyDiamondSend 7",
                                                        "buyDiamondSend 6"}));
}

TEST_F(Lobby, TheStartUpOfferFollowsTheSwitchAndTheStartUpCount) {
    struct Case {
        int32_t every;
        int32_t startups;
        bool bought;
        const char* expected;  // what the host is asked for, "" for nothing
    };
    // An offer is due when the start-up count is a multiple of `every`: 4 with 2 gives one, 3 with
    // 2 does not. A bag already bought turns request 5 into 7. Zero means no offer and cannot
    // serve as a divisor. The last row is the pair whose 32-bit remainder overflows in C++,
    // INT32_MIN by -1, and it must still count as a multiple.
    const Case cases[] = {
        {2, 4, false, "buyDiamondSend 5"},
        {2, 4, true, "buyDiamondSend 7"},
        {2, 3, false, ""},
        {0, 4, false, ""},
        {-1, INT32_MIN, false, "buyDiamondSend 5"},
    };
    for (const Case& c : cases) {
        // This first lobby only prepares the state. The one under test is created further down,
        // after the switches and counts of the case are set.
        ASSERT_NE(openLobby(5000), nullptr);
        // Drops whatever the first lobby asked for, so only the second lobby's requests are
        // compared.
        m_host.journal.clear();
        HttpData::getInstance()->setIsShowBuy(false);
        HttpData::getInstance()->setIsShowStart(c.every);
        record().m_startupCount = c.startups;
        record().m_timeLimitGiftBought = c.bought ? 1 : 0;
        auto* lobby = Scene_Main::create();
        ASSERT_NE(lobby, nullptr);
        engine::Director::getInstance()->replaceScene(lobby);
        m_bot.advanceFrames(1);
        // Held as a std::string so that std::vector{expected} below becomes a vector of strings
        // like the journal, not one of const char*.
        const std::string expected = c.expected;
        EXPECT_EQ(m_host.journal,
                  expected.empty() ? std::vector<std::string>{} : std::vector{expected})
            << c.every << " " << c.startups;
        // Empties the director so that the next case can open its lobby from the beginning.
        engine::Director::getInstance()->reset();
    }
}

TEST_F(Lobby, ASignInDueTakesTheFirstDisplayInsteadOfTheGiftBag) {
    // Back to a default record, for which the daily sign-in is still due. The lobby is then run
    // directly instead of through openLobby.
    record().defaultValue();
    record().m_startupCount = 2;
    // With this switch off an offer would go straight to the host, so the empty journal at the end
    // means that none was made.
    HttpData::getInstance()->setIsShowBuy(false);
    AppDelegate::loadStartUpAtlases();
    engine::Director::getInstance()->runWithScene(Scene_Main::create());
    m_bot.advanceFrames(1);
    EXPECT_TRUE(m_host.journal.empty());
}

TEST_F(Lobby, ANewDayWhileTheGameStaysOpenSignsInAtTheNextEntry) {
    // Signed in a minute before midnight; the game stays open into the next day.
    int64_t now = testutil::localNoon(2027, 1, 20) + 11 * 3600 + 59 * 60;
    // The clock reads `now` by reference, so adding to the variable later moves the game's time.
    // It starts at noon plus 11 hours 59 minutes, which is 23:59.
    record().setClock([&now] { return now; });
    Scene_Main* lobby = openLobby(5000);
    ASSERT_NE(lobby, nullptr);
    // Values unlike those a new day sets, 0 and 2 below, so the test can tell whether the daily
    // reset has run.
    record().m_dayToDay[0] = 3;
    record().m_bankruptcyAidLeft = 0;
    // Going to a field screen and back makes a new entry to the lobby, the moment at which the day
    // is compared.
    ASSERT_TRUE(tap(find("bloodFight")));
    m_bot.advanceFrames(1);
    ASSERT_NE(running(), lobby);
    ASSERT_TRUE(tap(find("back")));
    m_bot.advanceFrames(1);
    ASSERT_EQ(running(), lobby);
    EXPECT_EQ(find(Layer_SignIn::kName), nullptr) << "still the same day";

    // Two minutes on from 23:59 is 00:01 of the next day.
    now += 2 * 60;
    ASSERT_TRUE(tap(find("bloodFight")));
    m_bot.advanceFrames(1);
    ASSERT_TRUE(tap(find("back")));
    m_bot.advanceFrames(1);
    ASSERT_EQ(running(), lobby);
    EXPECT_NE(find(Layer_SignIn::kName), nullptr);
    EXPECT_EQ(record().m_dayToDay[0], 0);
    EXPECT_EQ(record().m_bankruptcyAidLeft, 2);
    // The 200 coins are already in the record while the sign-in panel is still open; closing it is
    // not what pays them.
    EXPECT_EQ(record().m_coins, 5000 + 200);

    // Signed in for the new day: the next entry opens no second panel.
    ASSERT_TRUE(tap(find("close")));
    ASSERT_EQ(find(Layer_SignIn::kName), nullptr);
    // A third round trip with the clock unmoved: the day now counts as signed in, so no panel may
    // appear.
    ASSERT_TRUE(tap(find("bloodFight")));
    m_bot.advanceFrames(1);
    ASSERT_TRUE(tap(find("back")));
    m_bot.advanceFrames(1);
    EXPECT_EQ(find(Layer_SignIn::kName), nullptr);
}

TEST_F(Lobby, TheGiftBagButtonsFollowTheIconSwitch) {
    Scene_Main* lobby = openLobby(5000);
    ASSERT_NE(lobby, nullptr);
    HttpData::getInstance()->setIsShowIcon(false);
    // The icon switch wins over the call: asked to show its nodes, the lobby keeps all three bags
    // hidden. The switch is read during the call, so a change to it takes effect at the next
    // setNodeVisible.
    lobby->setNodeVisible(true);
    for (const char* name : {"giftBag", "timeLimitGiftBag", "luxuryGiftBag"}) {
        EXPECT_FALSE(find(name)->isVisible()) << name;
    }
    HttpData::getInstance()->setIsShowIcon(true);
    // The other way round, the switch being on does not keep a bag visible when the lobby hides
    // its nodes. A bag shows only when both agree.
    lobby->setNodeVisible(false);
    EXPECT_FALSE(find("giftBag")->isVisible());
    lobby->setNodeVisible(true);
    EXPECT_TRUE(find("giftBag")->isVisible());
}

TEST_F(Lobby, BackKeyAndBackButtonAskTheHostForItsExitDialogAndLeaveTheLobbyStanding) {
    Scene_Main* lobby = openLobby(5000);
    ASSERT_NE(lobby, nullptr);
    EXPECT_TRUE(m_bot.keyBack());
    EXPECT_TRUE(tap(find("back")));
    EXPECT_EQ(m_host.journal, (std::vector<std::string>{"showExitDialog", "showExitDialog"}));
    // Two requests but one trace line: only one of the two ways out writes it.
    EXPECT_EQ(traced("玩家想退出"), 1);
    // Asking is all the lobby does. Two frames later it is still the running scene and the
    // director has not ended, as leaving is up to the host's dialog.
    m_bot.advanceFrames(2);
    EXPECT_EQ(running(), lobby);
    EXPECT_FALSE(engine::Director::getInstance()->hasEnded());
}

TEST_F(Lobby, SettingsOpenOnceOverTheLobbyAndCloseBackToIt) {
    Scene_Main* lobby = openLobby(5000);
    ASSERT_NE(lobby, nullptr);
    EXPECT_TRUE(tap(find("settings")));
    // Calls the handler directly while the panel is open, as a second press would, and no second
    // panel may be added.
    lobby->onSettingsPressed();
    int panels = 0;
    // Counts the children by name because getChildByName returns a single node and would not
    // reveal a duplicate.
    for (engine::Node* child : lobby->getChildren()) {
        panels += child->getName() == "GameSet";
    }
    EXPECT_EQ(panels, 1);
    EXPECT_FALSE(engine::Director::getInstance()->isPaused());
    EXPECT_TRUE(m_bot.keyBack());
    EXPECT_EQ(lobby->getChildByName("GameSet"), nullptr);
    // The back key was used up by the panel; had the lobby acted on it as well, an exit request
    // would be in the journal.
    EXPECT_TRUE(m_host.journal.empty());
}

TEST_F(Lobby, ADoubleTapInOneFrameOpensOneFieldScreen) {
    Scene_Main* lobby = openLobby(5000);
    ASSERT_NE(lobby, nullptr);
    engine::Node* button = find("bloodFight");
    // The button's middle, taken from its size in its own coordinates and then converted, so its
    // anchor plays no part.
    const engine::Vec2 at = button->convertToWorldSpace(
        engine::Vec2(button->getContentSize().width / 2, button->getContentSize().height / 2));
    auto* input = engine::EventDispatcher::getInstance();
    // Both taps are sent straight to the dispatcher with no frame between them, so the second
    // arrives before the frame that follows the first.
    for (int i = 0; i < 2; ++i) {
        input->dispatchTouch(engine::TouchPhase::Began, 1, at);
        input->dispatchTouch(engine::TouchPhase::Ended, 1, at);
    }
    m_bot.advanceFrames(1);
    // The lobby plus one field screen. A second push would make it 3, and the player would have to
    // go back twice.
    EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), 2u);
    EXPECT_STREQ(running()->typeName(), "Scene_BloodFightToEnd");
}

}  // namespace
