// The table's menu over a running round: the back key and the leave button, the leave question
// and the flight it settles, the settings panel and the exchange panel.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/base/RunSeed.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/MissingPictures.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/testing/NodeQuery.h"
#include "engine/ui/Button.h"
#include "profile/ButtonEx.h"
#include "shell/Layer_MessageBox.h"
#include "shell/SaveData.h"
#include "table/GameMenu.h"
#include "table/GameScene.h"
#include "table/GameSet.h"
#include "table/MyCardsBatch.h"
#include "tests/table/DeskFixture.h"
#include "tests/table/SliderDrag.h"

namespace {

class GameMenuTest : public DeskFixture {
  protected:
    void tap(const engine::Node* node) {
        const engine::Vec2 at = centreOf(node);
        ASSERT_TRUE(m_bot.tap(at.x, at.y));
    }

    bool backAtTheLobby() const {
        return engine::Director::getInstance()->getRunningScene() == m_lobby.get();
    }

    int openQuestions(GameDesk* desk) const {
        return static_cast<int>(engine::findNodesByType(desk, "Layer_MessageBox").size());
    }

    SaveData onDisk() const {
        SaveData saved;
        EXPECT_TRUE(saved.load(SaveData::defaultPath()));
        return saved;
    }

    void slide(engine::ui::Slider* slider, int percent) { dragSliderTo(m_bot, slider, percent); }

    engine::AudioEngine& m_audio = engine::AudioEngine::getInstance();
};

TEST_F(GameMenuTest, CornerButtonsSitFifteenUnitsFromTheirCorners) {
    GameDesk* desk = openOverLobby(MODE_BLOOD_FIGHT);
    ASSERT_NE(desk, nullptr);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::ui::Button* leave = desk->menu()->leaveButton();
    const engine::ui::Button* settings = desk->menu()->settingsButton();
    const engine::Vec2 leaveCorner =
        leave->convertToWorldSpace(engine::Vec2(0, leave->getContentSize().height));
    const engine::Vec2 settingsCorner = settings->convertToWorldSpace(
        engine::Vec2(settings->getContentSize().width, settings->getContentSize().height));
    EXPECT_FLOAT_EQ(leaveCorner.x, 15);
    EXPECT_FLOAT_EQ(leaveCorner.y, visible.height - 15);
    EXPECT_FLOAT_EQ(settingsCorner.x, visible.width - 15);
    EXPECT_FLOAT_EQ(settingsCorner.y, visible.height - 15);
}

TEST_F(GameMenuTest, BackKeyAsksAndCancelResumesWithTheTimerWhereItStood) {
    GameDesk* desk = openOverLobby(MODE_BLOOD_FIGHT);
    ASSERT_NE(desk, nullptr);
    m_bot.advance(4);
    ASSERT_EQ(desk->deskState(), DS_EXCHANGE);
    const uint16_t seconds = desk->secondsLeft();
    const int32_t coins = record().m_coins;

    ASSERT_TRUE(m_bot.keyBack());
    Layer_MessageBox* question = desk->menu()->leaveQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->m_text->getString(), GameMenu::kLeaveQuestion);
    EXPECT_TRUE(engine::Director::getInstance()->isPaused());
    EXPECT_FALSE(m_audio.isBackgroundMusicPlaying());
    m_bot.advance(30);
    EXPECT_EQ(desk->deskState(), DS_EXCHANGE);
    EXPECT_EQ(desk->secondsLeft(), seconds);

    tap(question->m_cancel);
    EXPECT_EQ(desk->menu()->leaveQuestion(), nullptr);
    EXPECT_FALSE(engine::Director::getInstance()->isPaused());
    EXPECT_TRUE(m_audio.isBackgroundMusicPlaying());
    EXPECT_EQ(desk->secondsLeft(), seconds);
    m_bot.advance(1);
    EXPECT_EQ(desk->secondsLeft(), seconds - 1);
    EXPECT_FALSE(backAtTheLobby());
    EXPECT_EQ(record().m_coins, coins);
}

TEST_F(GameMenuTest, TheQuestionSwallowsTapsAndTheBackKey) {
    engine::RefPtr<GameDesk> desk(openOverLobby(MODE_BLOOD_FIGHT));
    ASSERT_NE(desk, nullptr);
    tap(desk->menu()->reselectButton());
    tap(desk->menu()->leaveButton());
    ASSERT_NE(desk->menu()->leaveQuestion(), nullptr);

    // A tile, the settings, the leave button again, the exchange confirm (the dialog's own
    // confirm must not lie over it), the back key twice.
    const MyCard* tile = desk->myCards()->getCards().front().get();
    tap(tile);
    EXPECT_EQ(tile->getCardState(), 0);
    tap(desk->menu()->settingsButton());
    tap(desk->menu()->leaveButton());
    tap(desk->menu()->confirmButton());
    ASSERT_TRUE(m_bot.keyBack());
    ASSERT_TRUE(m_bot.keyBack());
    EXPECT_EQ(engine::findNodesByType(desk, "GameSet").size(), 0u);
    EXPECT_EQ(openQuestions(desk), 1);
    EXPECT_EQ(desk->logic().m_ExChange[0].sent, 0);
    EXPECT_TRUE(engine::Director::getInstance()->isPaused());
    EXPECT_FALSE(backAtTheLobby());
}

TEST_F(GameMenuTest, BackKeyOverTheSettingsClosesThemOnly) {
    GameDesk* desk = openOverLobby(MODE_BLOOD_FIGHT);
    ASSERT_NE(desk, nullptr);
    tap(desk->menu()->settingsButton());
    ASSERT_EQ(engine::findNodesByType(desk, "GameSet").size(), 1u);
    EXPECT_TRUE(engine::Director::getInstance()->isPaused());
    // The panel covers the leave button.
    tap(desk->menu()->leaveButton());
    EXPECT_EQ(openQuestions(desk), 0);

    ASSERT_TRUE(m_bot.keyBack());
    EXPECT_EQ(engine::findNodesByType(desk, "GameSet").size(), 0u);
    EXPECT_EQ(openQuestions(desk), 0);
    EXPECT_FALSE(engine::Director::getInstance()->isPaused());
    EXPECT_TRUE(m_audio.isBackgroundMusicPlaying());
}

TEST_F(GameMenuTest, VolumesStoredOnCloseAreAppliedOnEveryResume) {
    record().m_musicVolume = 40;
    record().m_effectVolume = 70;
    GameDesk* desk = openOverLobby(MODE_BLOOD_FLOW);
    ASSERT_NE(desk, nullptr);
    tap(desk->menu()->settingsButton());
    auto* panel = dynamic_cast<GameSet*>(engine::findNodesByType(desk, "GameSet").front());
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(m_audio.isBackgroundMusicPlaying());
    slide(panel->m_musicSlider, 90);
    slide(panel->m_effectSlider, 20);
    const int music = panel->m_musicSlider->getPercent();
    const int effect = panel->m_effectSlider->getPercent();
    ASSERT_NE(music, 40);
    tap(engine::findNodeByName(panel, "close"));
    EXPECT_TRUE(m_audio.isBackgroundMusicPlaying());
    EXPECT_EQ(onDisk().m_musicVolume, music);
    EXPECT_EQ(onDisk().m_effectVolume, effect);

    // Whatever changed the engine's volumes meanwhile, a resume brings back the stored ones.
    m_audio.setBackgroundMusicVolume(0.05f);
    m_audio.setEffectsVolume(0.05f);
    ASSERT_TRUE(m_bot.keyBack());
    tap(desk->menu()->leaveQuestion()->m_cancel);
    EXPECT_FLOAT_EQ(m_audio.getBackgroundMusicVolume(), music * 0.01f);
    EXPECT_FLOAT_EQ(m_audio.getEffectsVolume(), effect * 0.01f);
}

TEST_F(GameMenuTest, AWinnerLeavesAtOnceAndKeepsItsCoins) {
    engine::RefPtr<GameDesk> desk(openOverLobby(MODE_BLOOD_FLOW));
    ASSERT_NE(desk, nullptr);
    // As after a win in blood flowing into a river: the winner stays at the table.
    desk->logic().m_PlayerData[0].huCount = 1;
    const SaveData before = onDisk();
    // Pressed twice before the next frame: the table closes once, the lobby stays.
    for (int press = 0; press < 2; ++press) {
        engine::EventDispatcher::getInstance()->dispatchKey(engine::KeyCode::Back, true);
        engine::EventDispatcher::getInstance()->dispatchKey(engine::KeyCode::Back, false);
    }
    m_bot.advanceFrames(1);
    EXPECT_TRUE(backAtTheLobby());
    EXPECT_EQ(desk->menu()->leaveQuestion(), nullptr);
    EXPECT_FALSE(engine::Director::getInstance()->isPaused());
    const SaveData after = onDisk();
    EXPECT_EQ(after.m_coins, before.m_coins);
    EXPECT_EQ(after.m_dayToDay[0], before.m_dayToDay[0]);
}

// What a flight costs: what the flight settlement moves in the human's accounts (gang money
// collected from the others goes back, ready hands are paid) plus six bases, on top of the
// coins that already moved during the round; never below 0.
TEST_F(GameMenuTest, ConfirmingAFlightChargesSavesAndClosesTheTable) {
    struct Case {
        const char* what;
        int32_t coins;
        // Accounts of the round so far; their coins have already moved.
        int32_t gangFromChair1;  // collected by the human
        int32_t gangToChair1;    // paid by the human
        int32_t winLosses;
        bool twoOthersWon;
        int32_t expectedCoins;
    };
    const Case cases[] = {
        {"nothing moved yet", 50000, 0, 0, 0, false, 49400},
        {"gang money collected goes back", 50200, 200, 0, 0, false, 49400},
        {"gang money paid stays paid", 49800, 0, 200, 0, false, 49200},
        {"losses are not refunded by leaving", 49200, 0, 0, -800, false, 48600},
        {"two others have won", 50000, 0, 0, 0, true, 49400},
        {"never below 0", 300, 0, 0, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        // Kept to be looked at after the table has closed.
        engine::RefPtr<GameDesk> desk(openOverLobby(MODE_BLOOD_FIGHT));
        ASSERT_NE(desk, nullptr);
        CGameLogical& logic = desk->logic();
        record().m_coins = c.coins;
        ASSERT_TRUE(record().save());
        logic.m_nGangMoney[0][1] = c.gangFromChair1;
        logic.m_nGangMoney[1][0] = c.gangToChair1;
        logic.m_nGangMoney[0][0] = c.gangFromChair1 - c.gangToChair1;
        logic.m_nGangMoney[1][1] = c.gangToChair1 - c.gangFromChair1;
        logic.m_nHuLose[0] = c.winLosses;
        if (c.twoOthersWon) {
            logic.m_PlayerData[1].huCount = 1;
            logic.m_PlayerData[2].huCount = 1;
        }
        const SaveData before = onDisk();

        tap(desk->menu()->leaveButton());
        Layer_MessageBox* question = desk->menu()->leaveQuestion();
        ASSERT_NE(question, nullptr);
        tap(question->m_confirm);
        // A late second tap and key find the table already leaving.
        tap(desk->menu()->leaveButton());
        m_bot.keyBack();
        m_bot.advanceFrames(1);

        EXPECT_EQ(logic.m_sysPhase, PhaseSetOver);
        EXPECT_EQ(record().m_coins, c.expectedCoins);
        const SaveData after = onDisk();
        EXPECT_EQ(after.m_coins, c.expectedCoins);
        // A round left early counts in no statistic.
        EXPECT_EQ(after.m_dayToDay[0], before.m_dayToDay[0]);
        EXPECT_EQ(after.m_loseCount, before.m_loseCount);
        EXPECT_EQ(after.m_growth[4], before.m_growth[4]);
        EXPECT_TRUE(backAtTheLobby());
        EXPECT_FALSE(engine::Director::getInstance()->isPaused());
    }
}

TEST_F(GameMenuTest, TheExchangePanelStaysOpenUntilThreeTilesGo) {
    GameDesk* desk = openOverLobby(MODE_BLOOD_FIGHT);
    ASSERT_NE(desk, nullptr);
    GameMenu* menu = desk->menu();
    ASSERT_TRUE(menu->exchangePanel()->isVisible());
    tap(menu->reselectButton());
    tap(menu->confirmButton());
    EXPECT_TRUE(menu->exchangePanel()->isVisible());
    tap(desk->myCards()->getCards().front().get());
    tap(menu->confirmButton());
    EXPECT_TRUE(menu->exchangePanel()->isVisible());
    EXPECT_EQ(desk->logic().m_ExChange[0].sent, 0);

    tap(menu->reselectButton());
    desk->myCards()->autoSelExchangeCard(desk->logic().m_PlayerData[0]);
    tap(menu->confirmButton());
    EXPECT_FALSE(menu->exchangePanel()->isVisible());
    EXPECT_EQ(desk->logic().m_ExChange[0].sent, 1);
}

}  // namespace

// Pictures of the menu over the table, as the player sees them: the corner buttons, the
// settings panel, and the leave question over a claim offer. They land in
// $MAHJONG_SCREENSHOTS when it is set (to be looked at), else in a scratch folder; either way
// the test fails on any picture the menu asked for and did not get.
TEST_F(GameMenuTest, ScreenshotsOfTheMenuMissNoPicture) {
    const char* wanted = std::getenv("MAHJONG_SCREENSHOTS");
    const std::string folder = wanted && *wanted ? std::string(wanted) + "/" : m_screen.dir.path();
    auto renderer = engine::Renderer::createHeadless(960, 540);
    ASSERT_NE(renderer, nullptr);
    auto shoot = [&](const char* name) {
        renderer->renderFrame(engine::Director::getInstance()->getRunningScene());
        EXPECT_TRUE(renderer->saveScreenshot(folder + name + ".png")) << name;
    };
    engine::clearMissingPictures();
    record().setName("雀神小明");
    // A deal whose round offers the idle human a claim.
    GameDesk* desk = openOverLobby(MODE_BLOOD_FIGHT, 2);
    ASSERT_NE(desk, nullptr);
    shoot("menu_table");
    tap(desk->menu()->settingsButton());
    shoot("menu_settings");
    ASSERT_TRUE(m_bot.keyBack());

    auto offered = [&] {
        const auto menus = engine::findNodesByType(desk, "ActionBatch");
        return desk->deskState() == DS_CLAIM && !menus.empty() && menus.front()->isVisible();
    };
    ASSERT_TRUE(runUntil(offered, 1500)) << "no claim was offered to the human";
    ASSERT_TRUE(m_bot.keyBack());
    ASSERT_NE(desk->menu()->leaveQuestion(), nullptr);
    shoot("menu_leave_over_claim");
    EXPECT_TRUE(engine::missingPictures().empty())
        << "missing: " << *engine::missingPictures().begin();
}
