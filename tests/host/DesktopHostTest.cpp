/*
 * Tests the host's answers to the game's bridge calls: consent, login, version, installation
 * identifier, toasts and exit. Starting the host again stands for a new run over the same
 * directory, so what survives must have come from a file. Settings written by a test therefore
 * have to be in place before the start that should see them.
 */
#include "bridge/HostCalls.h"
#include "engine/scene/Scene.h"
#include "host/HostSettings.h"
#include "host/InstallationId.h"
#include "tests/host/HostFixture.h"

namespace {

using DesktopHostTest = HostFixture;

TEST_F(DesktopHostTest, PrivacyConsentIsKeptInTheSettingsFileAcrossRuns) {
    m_dir.write(HostSettings::kFileName, "# mine\nzoom = 2\nprivacy_accepted=0\n");
    startHost();
    EXPECT_EQ(CallGreenPrivacy(), 0);
    postGreenPrivacey();
    EXPECT_EQ(CallGreenPrivacy(), 1);
    // Saving rewrites the whole file: the comment and the spaces around the equals sign go, while
    // the unrelated zoom setting is kept.
    EXPECT_EQ(testutil::readFile(m_dir.path() + HostSettings::kFileName),
              "privacy_accepted=1\nzoom=2\n");
    startHost();
    EXPECT_EQ(CallGreenPrivacy(), 1);
}

TEST_F(DesktopHostTest, LoginIsGrantedByCallLoginOrAtOnceWithTheSetting) {
    startHost();
    EXPECT_EQ(CallIsLogin(), 0);
    callLogin();
    EXPECT_EQ(CallIsLogin(), 1);
    startHost();
    EXPECT_EQ(CallIsLogin(), 0) << "a login lasts one run";
    m_dir.write(HostSettings::kFileName, "auto_login=1\n");
    startHost();
    EXPECT_EQ(CallIsLogin(), 1);
}

TEST_F(DesktopHostTest, VersionNameIsTheBuilds) {
    startHost();
    EXPECT_EQ(CallGetVersion(), MAHJONG_BUILD_VERSION);
}

TEST_F(DesktopHostTest, InstallationIdIsRandomStableAndPartOfEveryOrder) {
    startHost();
    const std::string id = CallGetDeviceId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
    startHost();
    EXPECT_EQ(CallGetDeviceId(), id);
    CallBuyDiamondcount(1);
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // order begins with the identifier.
    EXPECT_EQ(CallOrderId().rfind(id, 0), 0u);

    // A garbled file is replaced; another installation gets another identifier.
    m_dir.write(kInstallationIdFileName, "not an id\n");
    startHost();
    const std::string replaced = CallGetDeviceId();
    EXPECT_EQ(replaced.size(), 32u);
    EXPECT_NE(replaced, id);
    EXPECT_EQ(testutil::readFile(m_dir.path() + kInstallationIdFileName), replaced + "\n");
}

TEST_F(DesktopHostTest, ToastsGoToThePresenter) {
    startHost();
    CallShowToast("连接成功");
    EXPECT_EQ(presenter.toasts, std::vector<std::string>{"连接成功"});
    // With no presenter the toast is dropped, so the count stays at the 1 from before.
    startHost(nullptr);
    CallShowToast("dropped");
    EXPECT_EQ(presenter.toasts.size(), 1u);
}

TEST_F(DesktopHostTest, ConfirmingTheExitDialogEndsTheGame) {
    engine::Director& director = *engine::Director::getInstance();
    director.runWithScene(engine::Scene::create());
    frame();
    startHost();
    CallExitGame();
    ASSERT_EQ(presenter.exitDialogs.size(), 1u);
    frame();
    EXPECT_FALSE(director.hasEnded()) << "the dialog only asks";
    // The recorder kept the dialog's confirm action; calling it plays the part of the player
    // pressing confirm.
    presenter.exitDialogs[0]();
    frame();
    EXPECT_TRUE(director.hasEnded());
    EXPECT_EQ(m_trace.countContaining("exitConfirm"), 1);
}

}  // namespace
