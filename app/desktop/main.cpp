// The desktop game: start-up, the desktop host in place of the phone's, then the game in a
// window or headless from its start-up screen (or from the table --table names).
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/AssetsFolder.h"
#include "app/GameOptions.h"
#include "app/GameWiring.h"
#include "app/desktop/DebugClock.h"
#include "app/desktop/DesktopRun.h"
#include "app/desktop/WritableFiles.h"
#include "base/WriteLog.h"
#include "base/WriteOut.h"
#include "engine/platform/FileUtils.h"
#include "host/DesktopHost.h"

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

    SeedRun(options);
    GameWiring wiring(
        [](HostPresenter* presenter) { return std::make_unique<DesktopHost>(presenter); });
    AppDelegate& app = wiring.app();
    InstallDebugClock(app.getSaveData(), options.now);
    return options.headless ? RunHeadless(app, options) : RunInWindow(app, options);
}
