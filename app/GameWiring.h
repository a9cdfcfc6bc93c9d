// The start-up wiring the desktop game and the web page share, once the resource root and the
// writable directory are settled: the deployment settings read (the writable directory may
// override them), the application object with its player record, the receiver of the host's
// reports on the bridge, and the host (the desktop host, or the page's built on it) on the
// bridge, handed the remote switches. Unhooking (at the latest when it goes) takes the host and
// the receiver off the bridge first: the bridge must not reach them or the record once they are
// gone.
#pragma once

#include <functional>
#include <memory>

#include "app/GameOptions.h"
#include "host/DesktopHost.h"
#include "host/EnginePresenter.h"
#include "shell/AppDelegate.h"
#include "shell/GameHostReports.h"

// The run's random draws: fixed by --seed, else seeded from the clock.
void SeedRun(const GameOptions& options);

class GameWiring {
  public:
    // `makeHost` builds the host over the presenter that shows its dialogs on the engine.
    explicit GameWiring(
        const std::function<std::unique_ptr<DesktopHost>(HostPresenter*)>& makeHost);
    ~GameWiring();
    GameWiring(const GameWiring&) = delete;
    GameWiring& operator=(const GameWiring&) = delete;

    AppDelegate& app() { return *m_app; }
    // The host and the receiver leave the bridge; nothing reaches them afterwards.
    void unhook();

  private:
    std::unique_ptr<AppDelegate> m_app;
    std::unique_ptr<GameHostReports> m_reports;
    EnginePresenter m_presenter;
    std::unique_ptr<DesktopHost> m_host;
};
