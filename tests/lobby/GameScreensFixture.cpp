/*
 * Puts a new application, with its host and reports, under each test and takes it down afterwards,
 * so no test inherits another's screens or switches. A test first calls openLobby, which writes a
 * known record and runs the lobby scene. From then on the director's running scene is the shared
 * state: the lookups read it afresh at each call, so they follow the game from lobby to table, and
 * what they find goes to the tap helper.
 */
#include "tests/lobby/GameScreensFixture.h"

#include "profile/Preferences.h"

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
    // The first display's offer of the guided round was answered at an earlier start.
    Preferences::reload();
    Preferences::current().guideOffered = true;
    *HttpData::getInstance() = HttpData();
    engine::fixRunSeed(7);
    m_app = std::make_unique<AppDelegate>();
    // The reports are built on the record inside m_app, so the application has to exist first.
    m_reports = std::make_unique<GameHostReports>(record());
    SetHostReports(m_reports.get());
    SetHostActivity(&m_host);
}

void GameScreensFixture::TearDown() {
    // Teardown runs backwards: scenes go while the application still stands, and the host pointers
    // are cleared before the reports they refer to.
    engine::Director::getInstance()->reset();
    SetHostActivity(nullptr);
    SetHostReports(nullptr);
    m_reports.reset();
    m_app.reset();
    *HttpData::getInstance() = HttpData();
}

Scene_Main* GameScreensFixture::openLobby(int32_t coins, uint8_t aidLeft) {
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
    // A null node gives false, so a failed find can be passed straight in.
    return node && m_screen.tap(node);
}

std::string GameScreensFixture::shownMessage(const engine::Node* screen) {
    const auto* box = screen ? screen->getChildByName<Sprite_MessageBox>("messageBox") : nullptr;
    return box && box->isVisible() ? box->label()->getString() : "";
}

long GameScreensFixture::traced(const std::string& part) const {
    return m_screen.trace.countContaining(part);
}
