/*
 * Builds a repeatable headless game for the screen tests and takes it down again. SetUp points the
 * engine at the test pictures and a scratch folder, fixes the clock and the random seed, then
 * creates the app and connects the host to its record. openLobby fills that record and runs the
 * lobby, after which the helpers look up nodes in the running scene and tap them.
 */
#include "tests/lobby/GameScreensFixture.h"

#include <algorithm>

#include "base/WriteLog.h"
#include "bridge/HostActivity.h"
#include "bridge/HostReports.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/RunSeed.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Label.h"
#include "engine/scene/Director.h"
#include "engine/testing/NodeQuery.h"
#include "shell/HttpData.h"
#include "shell/Sprite_MessageBox.h"
#include "table/GameDesk.h"

void GameScreensFixture::SetUp() {
    auto& files = engine::FileUtils::getInstance();
    files.setResourceRoot(MAHJONG_TEST_ASSETS);
    files.setSearchPaths({"Image/Number", "Image"});
    files.setWritablePath(m_data.path());
    auto* director = engine::Director::getInstance();
    director->reset();
    director->setClockMode(engine::ClockMode::Virtual);
    engine::AudioEngine::getInstance().useNullBackend();
    *HttpData::getInstance() = HttpData();
    engine::fixRunSeed(7);
    mjlog::SetSystemLogSink([this](const char* line) { m_trace.emplace_back(line); });
    mjlog::SetStandardOutputSink([](const char*) {});
    m_app = std::make_unique<AppDelegate>();
    // The app must exist by now, because record() reaches the save data through m_app.
    m_reports = std::make_unique<GameHostReports>(record());
    SetHostReports(m_reports.get());
    SetHostActivity(&m_host);
}

void GameScreensFixture::TearDown() {
    // The scenes go first, while the host, the reports and the app are still there. Then the
    // bridge pointers are cleared before the reports are destroyed, and the reports go before the
    // app whose record they were given.
    engine::Director::getInstance()->reset();
    SetHostActivity(nullptr);
    SetHostReports(nullptr);
    m_reports.reset();
    m_app.reset();
    *HttpData::getInstance() = HttpData();
    // The sink set in SetUp captures this fixture, so it must not outlast it.
    mjlog::SetSystemLogSink({});
    mjlog::SetStandardOutputSink({});
    engine::FileUtils::getInstance().setWritablePath("");
}

Scene_Main* GameScreensFixture::openLobby(int32_t coins, uint8_t aidLeft) {
    // The defaults come first, since they would overwrite the values set below.
    record().defaultValue();
    record().m_coins = coins;
    record().m_bankruptcyAidLeft = aidLeft;
    record().m_lastSignTime = static_cast<int32_t>(record().now());
    record().save();
    HttpData::getInstance()->setIsShowStart(0);
    AppDelegate::loadStartUpAtlases();
    Scene_Main* lobby = Scene_Main::create();
    if (!lobby) {
        return nullptr;
    }
    engine::Director::getInstance()->runWithScene(lobby);
    // One frame lets the new scene start, so that callers can search and tap it.
    m_bot.advanceFrames(1);
    return lobby;
}

engine::Scene* GameScreensFixture::running() {
    return engine::Director::getInstance()->getRunningScene();
}

engine::Node* GameScreensFixture::find(const std::string& name) {
    return running() ? engine::findNodeByName(running(), name) : nullptr;
}

GameDesk* GameScreensFixture::runningDesk() {
    return running() ? running()->getChildByName<GameDesk>(GameDesk::kName) : nullptr;
}

bool GameScreensFixture::tap(const engine::Node* node) {
    if (!node) {
        return false;
    }
    const engine::Size size = node->getContentSize();
    // The middle is taken in the node's own coordinates and then converted, so the position and
    // scale of its parents count.
    const engine::Vec2 at =
        node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    return m_bot.tap(at.x, at.y);
}

std::string GameScreensFixture::shownMessage(const engine::Node* screen) {
    const auto* box = screen ? screen->getChildByName<Sprite_MessageBox>("messageBox") : nullptr;
    // A hidden strip counts as no message, whatever text its label still holds.
    return box && box->isVisible() ? box->label()->getString() : "";
}

long GameScreensFixture::traced(const std::string& part) const {
    return std::count_if(m_trace.begin(), m_trace.end(), [&](const std::string& line) {
        return line.find(part) != std::string::npos;
    });
}
