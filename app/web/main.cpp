// The game in a web page: the same start-up as on the desktop, with the desktop host in place
// of the phone's (waiting for the page's second data package, PageHost.h), its files in the
// browser's storage, and a frame drawn at every animation callback of the browser instead of a
// loop of our own.
#include <SDL2/SDL.h>
#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/GameOptions.h"
#include "app/GameWiring.h"
#include "app/desktop/FirstScene.h"
#include "app/web/BrowserPage.h"
#include "app/web/FrameStats.h"
#include "app/web/PageHost.h"
#include "base/WriteLog.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SystemFont.h"
#include "engine/render/Window.h"
#include "engine/scene/Director.h"
#include "shell/AppDelegate.h"

namespace {

// Where the page's packed data file puts the assets, and where the browser's storage is.
constexpr const char* kAssetsFolder = "/assets";
constexpr const char* kDataFolder = "/data";
constexpr const char* kFontFile = "/assets/fonts/game-font.ttf";
constexpr float kLeastTouchTarget = 44;

// Everything that lives for the page's lifetime. main() returns once the frame callback is
// installed, so nothing of it may sit on main's stack.
struct WebGame {
    GameOptions options;
    std::unique_ptr<GameWiring> wiring;
    std::unique_ptr<engine::Window> window;
    int pageWidth = 0;
    int pageHeight = 0;
    bool away = false;
    bool stopped = false;
    bool laterAssetsAsked = false;
};

WebGame* g_game = nullptr;

// The record, the host's settings and the preferences are read only once the browser's
// storage has been copied in.
bool Start(WebGame& game) {
    game.wiring = std::make_unique<GameWiring>(
        [](HostPresenter* presenter) { return std::make_unique<PageHost>(presenter); });
    AppDelegate& app = game.wiring->app();

    // Frames follow the display's refresh (SDL then drives the loop by the browser's animation
    // frames); without it SDL runs the loop on timers, which draw far more often than the
    // page can show and starve the pictures that should reach the screen.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
    // The window opens at the page's size, so the first screens are laid out for it.
    app.setViewFactory([&game](const std::string& title, float width, float height) {
        const bool sized = PageWidth() > 0 && PageHeight() > 0;
        game.pageWidth = sized ? PageWidth() : static_cast<int>(width);
        game.pageHeight = sized ? PageHeight() : static_cast<int>(height);
        game.window = engine::Window::open(title, game.pageWidth, game.pageHeight);
    });
    // Fingers need targets of 44 CSS pixels (the common guideline for touch screens); what is
    // drawn smaller takes touches in a margin about it.
    engine::Director::getInstance()->setMinimumTouchSize(kLeastTouchTarget);
    // The browser keeps the sound still until the first touch; the page resumes it then.
    engine::AudioEngine::getInstance().useMixer();
    app.applicationDidFinishLaunching();
    if (!game.window) {
        std::fprintf(stderr, "mahjong: cannot draw in the page: %s\n", SDL_GetError());
        return false;
    }
    return OpenFirstScene(game.options);
}

// The canvas follows the page's window; the director keeps the fixed-width design.
void FollowPageSize(WebGame& game) {
    const int width = PageWidth();
    const int height = PageHeight();
    if (width > 0 && height > 0 && (width != game.pageWidth || height != game.pageHeight)) {
        game.pageWidth = width;
        game.pageHeight = height;
        SDL_SetWindowSize(game.window->sdl(), width, height);
    }
}

// A hidden tab is the phone's "in the background", and so is a phone held upright behind the
// page's notice to turn it: the round must not play on unseen.
void FollowVisibility(WebGame& game) {
    const bool hidden = (SDL_GetWindowFlags(game.window->sdl()) & SDL_WINDOW_HIDDEN) != 0;
    const bool away = hidden || TurnNoticeShown();
    if (away == game.away) {
        return;
    }
    game.away = away;
    auto* director = engine::Director::getInstance();
    if (away) {
        director->applicationDidEnterBackground();
    } else {
        director->applicationWillEnterForeground();
    }
}

// Asks for the second data package the first time; true once it is in.
bool AskedForLaterAssets(WebGame& game) {
    if (!std::exchange(game.laterAssetsAsked, true)) {
        AskForLaterAssets();
    }
    return LaterAssetsReady();
}

void Stop(WebGame& game) {
    game.stopped = true;
    emscripten_cancel_main_loop();
    // A purchase confirmed since the last frame is credited and saved before the game goes.
    engine::Director::getInstance()->runPostedWork();
    engine::Director::getInstance()->reset();
    if (game.wiring) {
        game.wiring->unhook();
    }
    game.window.reset();
    ReleasePlay();
}

void Frame(void*) {
    WebGame& game = *g_game;
    if (!game.wiring) {
        // A phone held upright waits behind the notice to turn it: the screens are laid out
        // for the landscape they will be played in.
        if (!StorageReady() || TurnNoticeShown()) {
            return;
        }
        // A table named in the address opens at once: it needs the second package's sounds
        // and animations from its first frame.
        if (game.options.opensTable() && !AskedForLaterAssets(game)) {
            return;
        }
        if (!Start(game)) {
            Stop(game);
            ShowGameEndedNotice();
            return;
        }
        engine::Director::getInstance()->setTimeScale(game.options.speed);
    }
    auto* director = engine::Director::getInstance();
    // The first screen is up: what the lobby needs comes while the player reads it.
    if (director->getRunningScene()) {
        AskedForLaterAssets(game);
    }
    FollowPageSize(game);
    if (!game.window->pumpEvents() || director->hasEnded()) {
        Stop(game);
        ShowGameEndedNotice();
        return;
    }
    FollowVisibility(game);
    // The director takes the frame's length from the wall clock, at most a quarter of a
    // second: a tab left in the background does not replay minutes of the round at once.
    const double started = emscripten_get_now();
    director->mainLoop();
    RecordFrameTime(emscripten_get_now() - started);
}

}  // namespace

// Another tab of the page takes the game over (shell.html calls this from the tabs' channel,
// which also reaches a hidden tab whose frames stand still). Everything was saved when it
// changed; a round in play is left as a closed tab leaves it.
extern "C" EMSCRIPTEN_KEEPALIVE void mahjong_hand_over() {
    if (g_game && !g_game->stopped) {
        Stop(*g_game);
        ShowHandedOverNotice();
    }
}

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const ParsedOptions parsed = ParseGameOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "mahjong: %s\n", parsed.error.c_str());
        return 2;
    }
    g_game = new WebGame();
    g_game->options = parsed.options;

    auto& files = engine::FileUtils::getInstance();
    files.setResourceRoot(kAssetsFolder);
    files.setWritablePath(kDataFolder);
    engine::setSystemFontPath(kFontFile);
    MountBrowserStorage(kDataFolder);
    // Every save reaches the browser's storage at once: a tab closed mid-round keeps it.
    engine::setFileReplacedHook([](const std::string&) { PersistBrowserStorage(); });
    mjlog::SetLogDirectory(files.getWritablePath() + "log");
    SeedRun(g_game->options);

    emscripten_set_main_loop_arg(Frame, nullptr, 0, 0);
    return 0;
}
