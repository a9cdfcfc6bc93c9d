/*
 * Builds the application, the report receiver and the host in the order they depend on each other,
 * and takes their pointers off the bridge before they die.
 */
#include "app/GameWiring.h"

#include "bridge/HostActivity.h"
#include "bridge/HostReports.h"
#include "engine/base/RunSeed.h"
#include "profile/GameSettings.h"

void SeedRun(const GameOptions& options) {
    if (options.seed) {
        engine::fixRunSeed(*options.seed);
    } else {
        engine::seedRunFromClock();
    }
}

GameWiring::GameWiring(
    const std::function<std::unique_ptr<DesktopHost>(HostPresenter*)>& makeHost) {
    GameSettings::reload();
    m_app = std::make_unique<AppDelegate>();
    m_reports = std::make_unique<GameHostReports>(m_app->getSaveData());
    SetHostReports(m_reports.get());
    // The host keeps its files in the writable directory, settled before.
    m_host = makeHost(&m_presenter);
    SetHostActivity(m_host.get());
    m_host->deliverRemoteSwitches();
}

GameWiring::~GameWiring() {
    unhook();
}

void GameWiring::unhook() {
    SetHostActivity(nullptr);
    SetHostReports(nullptr);
}
