// The desktop game: start-up, the desktop host in place of the phone's, then the game in a
// window or headless from its start-up screen (or from the table --table names).
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/AssetsFolder.h"
#include "app/GameOptions.h"
#include "app/desktop/DebugClock.h"
#include "app/desktop/DesktopRun.h"
#include "app/desktop/WritableFiles.h"
#include "base/WriteLog.h"
#include "base/WriteOut.h"
#include "bridge/HostActivity.h"
#include "bridge/HostReports.h"
#include "engine/base/RunSeed.h"
#include "engine/platform/FileUtils.h"
#include "host/DesktopHost.h"
#include "host/EnginePresenter.h"
#include "profile/GameSettings.h"
#include "shell/AppDelegate.h"
#include "shell/GameHostReports.h"

namespace {

// The text of --help or --version; a text that did not get out is no success.
int PrintText(const std::string& text) {
    if (mjio::WriteAndFlush(stdout, text)) {
        return 0;
    }
    std::fprintf(stderr, "mahjong: cannot write to standard output: %s\n", std::strerror(errno));
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const ParsedOptions parsed = ParseGameOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "mahjong: %s\n(see mahjong --help)\n", parsed.error.c_str());
        return 2;
    }
    const GameOptions& options = parsed.options;
    if (options.help) {
        return PrintText(GameOptionsHelp("mahjong"));
    }

    const std::string assets = FindAssetsFolder(options.assetsDir, ExecutableDir(argv[0]));
    if (options.version) {
        return PrintText(GameVersionText("mahjong", assets));
    }
    if (assets.empty()) {
        std::fprintf(stderr, "mahjong: no assets folder found (give one with --assets DIR)\n");
        return 1;
    }
    auto& files = engine::FileUtils::getInstance();
    files.setResourceRoot(assets);
    if (!options.dataDir.empty()) {
        files.setWritablePath(options.dataDir);
    }
    mjlog::SetLogDirectory(files.getWritablePath() + "log");
    RemoveInterruptedWrites(files.getWritablePath());

    if (options.seed) {
        engine::fixRunSeed(*options.seed);
    } else {
        engine::seedRunFromClock();
    }

    // The deployment settings may be overridden in the writable directory.
    GameSettings::reload();

    AppDelegate app;
    GameHostReports reports(app.getSaveData());
    SetHostReports(&reports);
    InstallDebugClock(app.getSaveData(), options.now);
    EnginePresenter presenter;
    // The host keeps its files in the writable directory, settled above.
    DesktopHost host(&presenter);
    SetHostActivity(&host);
    host.deliverRemoteSwitches();
    const int status = options.headless ? RunHeadless(app, options) : RunInWindow(app, options);
    // The bridge must not reach the host or the record once they are gone.
    SetHostActivity(nullptr);
    SetHostReports(nullptr);
    return status;
}
