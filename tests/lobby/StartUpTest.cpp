// The way in: the start-up screen, the consent dialog, the login and the lobby, with the desktop
// host answering as it does in the game.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "bridge/HostActivity.h"
#include "engine/render/MissingPictures.h"
#include "engine/scene/Director.h"
#include "engine/testing/NodeQuery.h"
#include "host/DesktopHost.h"
#include "host/EnginePresenter.h"
#include "lobby/Scene_Login.h"
#include "profile/privacyDialog.h"
#include "tests/lobby/GameScreensFixture.h"

namespace {

class StartUp : public GameScreensFixture {
  protected:
    // The game's start-up with the desktop host over the settings file given (may be empty).
    void launch(const std::string& hostSettings) {
        if (!hostSettings.empty()) {
            std::ofstream(m_screen.dir.path() + "host-settings.txt") << hostSettings;
        }
        m_desktop = std::make_unique<DesktopHost>(&m_presenter);
        SetHostActivity(m_desktop.get());
        m_app->applicationDidFinishLaunching();
        m_login = Scene_Login::create();
        ASSERT_NE(m_login, nullptr);
        engine::Director::getInstance()->runWithScene(m_login);
        m_bot.advanceFrames(1);
    }
    void TearDown() override {
        SetHostActivity(nullptr);
        GameScreensFixture::TearDown();
        m_desktop.reset();
    }
    static bool atLobby() {
        return running() && running()->typeName() == std::string("Scene_Main");
    }
    std::string file(const std::string& name) const {
        std::ifstream in(m_screen.dir.path() + name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    EnginePresenter m_presenter;
    std::unique_ptr<DesktopHost> m_desktop;
    Scene_Login* m_login = nullptr;
};

TEST_F(StartUp, FirstStartAsksForConsentThenWaitsForTheStartButton) {
    engine::clearMissingPictures();
    launch("");
    // The plain colour stands until the atlases are in.
    EXPECT_NE(find(Scene_Login::kStartLayerName), nullptr);
    EXPECT_EQ(find("logo"), nullptr);
    m_bot.advance(0.35);
    EXPECT_EQ(find(Scene_Login::kStartLayerName), nullptr);
    EXPECT_NE(find("logo"), nullptr);
    ASSERT_NE(find("privacyDialog"), nullptr);

    // The start button is under the dialog: a tap there reaches nothing.
    EXPECT_TRUE(tap(find("start")));
    m_bot.advance(3);
    EXPECT_FALSE(atLobby());

    EXPECT_TRUE(tap(find("accept")));
    EXPECT_EQ(find("privacyDialog"), nullptr);
    EXPECT_NE(file("host-settings.txt").find("privacy_accepted=1"), std::string::npos);
    // Consent alone logs nobody in: the screen keeps asking.
    m_bot.advance(10);
    EXPECT_FALSE(atLobby());
    EXPECT_TRUE(m_login->isRunning());

    EXPECT_TRUE(tap(find("start")));
    m_bot.advance(1.1);
    ASSERT_TRUE(atLobby());
    EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), 1u);
    EXPECT_EQ(file("sav.sav").size(), SaveData::kFileSize);
    EXPECT_EQ(record().m_startupCount, 1);

    // The lobby is made once: later checks find it started and leave it be.
    engine::Scene* lobby = running();
    m_bot.advance(5);
    EXPECT_EQ(running(), lobby);
    EXPECT_EQ(traced("立刻开始游戏"), 0);
    EXPECT_TRUE(engine::missingPictures().empty()) << *engine::missingPictures().begin();
}

TEST_F(StartUp, WithConsentGivenTheLobbyOpensWithoutATapOnceTheHostReportsALogin) {
    // auto_login: the host reports a login from the start.
    launch("privacy_accepted=1\nauto_login=1\n");
    m_bot.advance(0.35);
    EXPECT_EQ(find("privacyDialog"), nullptr);
    EXPECT_NE(find("start"), nullptr);
    // 0.3 s for the atlases, 3 s after the consent answer, 1 s to the first check.
    m_bot.advance(4.0 - 0.35 - 0.1);
    EXPECT_FALSE(atLobby());
    m_bot.advance(0.5);
    EXPECT_TRUE(atLobby());
}

TEST_F(StartUp, WithConsentTheScreenWaitsForTheLoginAsLongAsItTakes) {
    launch("privacy_accepted=1\n");
    m_bot.advance(60);
    EXPECT_FALSE(atLobby());
    // The host's own login (as its start button would ask) is found within a second.
    m_desktop->callLogin();
    m_bot.advance(1.05);
    EXPECT_TRUE(atLobby());
}

TEST_F(StartUp, TheLobbysBackKeyOpensOneExitQuestionAndConfirmingItEndsTheGame) {
    launch("privacy_accepted=1\nauto_login=1\n");
    m_bot.advance(5);
    ASSERT_TRUE(atLobby());
    const std::string before = file("sav.sav");

    EXPECT_TRUE(m_bot.keyBack());
    EXPECT_TRUE(m_bot.keyBack());
    EXPECT_EQ(engine::findNodesByType(running(), "HostSheet").size(), 1u);
    EXPECT_EQ(file("sav.sav"), before);

    engine::Node* dialog = find("HostExitDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(tap(engine::findNodeByName(dialog, "confirm")));
    m_bot.advanceFrames(1);
    EXPECT_TRUE(engine::Director::getInstance()->hasEnded());
}

}  // namespace
