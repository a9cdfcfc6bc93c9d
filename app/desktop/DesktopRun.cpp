#include "app/desktop/DesktopRun.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "app/GameOptions.h"
#include "app/desktop/TableEntry.h"
#include "engine/audio/AudioEngine.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/NodeQuery.h"
#include "engine/testing/ScriptPlayer.h"
#include "shell/AppDelegate.h"

namespace {

using engine::Director;

// The script, when one is given; false after reporting why it cannot be played.
bool LoadScript(const GameOptions& options, engine::ScriptPlayer& player) {
    if (options.scriptFile.empty()) {
        return true;
    }
    if (!player.loadFile(options.scriptFile)) {
        std::fprintf(stderr, "mahjong: %s\n", player.error().c_str());
        return false;
    }
    return true;
}

// What `screenshot` draws with: the run's renderer while there is one.
engine::Renderer* g_screenshotRenderer = nullptr;

// `screenshot FILE.png` draws the running scene as the player sees it and writes it out. It is
// known before the script is read; the renderer comes later, with the view.
void RegisterScreenshot() {
    engine::ScriptPlayer::registerCommand(
        "screenshot", [](const std::vector<std::string>& args, std::string& error) {
            if (args.size() != 1) {
                error = "screenshot needs one file name";
                return false;
            }
            if (!g_screenshotRenderer) {
                error = "nothing to draw with";
                return false;
            }
            g_screenshotRenderer->renderFrame(Director::getInstance()->getRunningScene());
            if (!g_screenshotRenderer->saveScreenshot(args[0])) {
                error = "cannot write " + args[0];
                return false;
            }
            return true;
        });
}

bool ResultScreenShown() {
    Director* director = Director::getInstance();
    return director->getRunningScene() &&
           !engine::findNodesByType(director->getRunningScene(), "Layer_Win").empty();
}

int Finish(const engine::ScriptPlayer& player) {
    if (player.failed()) {
        std::fprintf(stderr, "mahjong: script: %s\n", player.error().c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int RunHeadless(AppDelegate& app, const GameOptions& options) {
    std::unique_ptr<engine::Renderer> renderer;
    RegisterScreenshot();
    engine::ScriptPlayer player;
    if (!LoadScript(options, player)) {
        return 2;
    }
    Director* director = Director::getInstance();
    director->setClockMode(engine::ClockMode::Virtual);
    engine::AudioEngine::getInstance().useNullBackend();
    renderer = engine::Renderer::createHeadless(static_cast<int>(AppDelegate::kDesignWidth),
                                                static_cast<int>(AppDelegate::kDesignHeight));
    if (!renderer) {
        std::fprintf(stderr, "mahjong: cannot draw offscreen: %s\n", SDL_GetError());
        return 1;
    }
    g_screenshotRenderer = renderer.get();
    app.applicationDidFinishLaunching();
    if (!OpenFirstTable(options)) {
        std::fprintf(stderr, "mahjong: the table cannot be built\n");
        return 1;
    }

    const bool scripted = !options.scriptFile.empty();
    const float frame = static_cast<float>(director->getAnimationInterval() * options.speed);
    while (!director->hasEnded()) {
        if (scripted) {
            player.beforeFrame();
            if (player.finished() && !player.quitRequested()) {
                break;
            }
        }
        director->mainLoop(frame);
        if (scripted ? player.finished() : ResultScreenShown()) {
            break;
        }
    }
    director->reset();
    g_screenshotRenderer = nullptr;
    return Finish(player);
}

int RunInWindow(AppDelegate& app, const GameOptions& options) {
    std::unique_ptr<engine::Window> window;
    RegisterScreenshot();
    engine::ScriptPlayer player;
    if (!LoadScript(options, player)) {
        return 2;
    }
    Director* director = Director::getInstance();
    app.setViewFactory([&](const std::string& title, float width, float height) {
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        window = engine::Window::open(title, static_cast<int>(width), static_cast<int>(height));
    });
    engine::AudioEngine::getInstance().useMixer();
    app.applicationDidFinishLaunching();
    if (!window) {
        std::fprintf(stderr, "mahjong: cannot open the window: %s\n", SDL_GetError());
        return 1;
    }
    g_screenshotRenderer = window->renderer();

    int status = 0;
    if (!OpenFirstTable(options)) {
        std::fprintf(stderr, "mahjong: the table cannot be built\n");
        status = 1;
    }

    bool scripted = !options.scriptFile.empty();
    bool hidden = false;
    using Clock = std::chrono::steady_clock;
    const auto interval = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(director->getAnimationInterval()));
    auto last = Clock::now();
    while (status == 0 && !director->hasEnded() && window->pumpEvents()) {
        // A minimised window is the desktop's "in the background".
        const bool minimised = (SDL_GetWindowFlags(window->sdl()) & SDL_WINDOW_MINIMIZED) != 0;
        if (minimised != hidden) {
            hidden = minimised;
            if (hidden) {
                director->applicationDidEnterBackground();
            } else {
                director->applicationWillEnterForeground();
            }
        }
        if (scripted) {
            player.beforeFrame();
            if (player.finished() && !player.quitRequested()) {
                // The script is done; the player takes over.
                scripted = false;
            }
        }
        const auto now = Clock::now();
        // A stall (a dragged window, a debugger) must not replay seconds of the round at once.
        const double elapsed = std::min(std::chrono::duration<double>(now - last).count(), 0.25);
        last = now;
        director->mainLoop(static_cast<float>(elapsed * options.speed));
        if (scripted && player.finished()) {
            break;
        }
        std::this_thread::sleep_until(now + interval);
    }
    // Every change of the record was saved when it happened; nothing is left to write.
    director->reset();
    g_screenshotRenderer = nullptr;
    window.reset();
    return status != 0 ? status : Finish(player);
}
