// Pictures of the sign-in panel and the mission screen as the player sees them. They land in
// $MAHJONG_SCREENSHOTS when it is set (to be looked at), else in a scratch folder; either way
// the fixture fails on any picture the screens asked for and did not get.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "lobby/Layer_SignIn.h"
#include "lobby/Layout_MissionBar.h"
#include "lobby/Scene_Mission.h"
#include "tests/lobby/LobbyFixture.h"

namespace {

class ScreenshotsTest : public lobbytest::LobbyFixture {
  protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        const char* wanted = std::getenv("MAHJONG_SCREENSHOTS");
        m_folder = wanted && *wanted ? std::string(wanted) + "/" : m_screen.dir.path();
        m_renderer = engine::Renderer::createHeadless(960, 540);
        ASSERT_NE(m_renderer, nullptr);
    }
    void shoot(const std::string& name) {
        m_renderer->renderFrame(engine::Director::getInstance()->getRunningScene());
        EXPECT_TRUE(m_renderer->saveScreenshot(m_folder + name + ".png")) << name;
    }

    std::string m_folder;
    std::unique_ptr<engine::Renderer> m_renderer;
};

TEST_F(ScreenshotsTest, SignInOnTheFirstAndTheNinthDay) {
    const struct {
        const char* name;
        uint8_t streak;
    } days[] = {{"signin_day1", 0}, {"signin_day9", 8}};
    for (const auto& day : days) {
        record().m_lastSignTime =
            day.streak ? static_cast<int32_t>(lobbytest::localNoon(2026, 12, 23)) : 0;
        record().m_signStreak = day.streak;
        Layer_SignIn* panel = Layer_SignIn::create();
        ASSERT_NE(panel, nullptr);
        m_screen.scene()->addChild(panel);
        m_screen.advance(0.5);  // the banner has grown
        shoot(std::string(day.name) + "_banner");
        m_screen.advance(1.0);  // the coin shower falls
        shoot(std::string(day.name) + "_coins");
        m_screen.advance(2.0);
        shoot(day.name);
        panel->close();
    }
}

TEST_F(ScreenshotsTest, MissionScreenOnBothTabs) {
    record().m_dayToDay[0] = 7;   // claimable
    record().m_dayToDay[1] = -1;  // claimed
    record().m_dayToDay[2] = 1;   // go
    record().m_growth[0] = 1;     // first top-up, claimed
    record().m_growthClaimed[0] = 1;
    record().m_growth[1] = 2;  // heavenly hands: 1 claimable, 5 to go
    Scene_Mission* screen = Scene_Mission::create();
    ASSERT_NE(screen, nullptr);
    engine::Director::getInstance()->pushScene(screen);
    m_screen.advance(0.1);
    shoot("mission_daily");
    screen->selectTab(Scene_Mission::Tab::Growth);
    m_screen.advance(0.1);
    shoot("mission_growth");

    // A go button with too few coins for the first field: the aid panel on the pressed bar.
    record().m_coins = 2500;
    screen->selectTab(Scene_Mission::Tab::Daily);
    m_screen.advance(0.1);
    tap(screen->bars()[2]->button());
    m_screen.advance(0.1);
    shoot("mission_aid");
}

}  // namespace
