#include "app/desktop/DesktopRun.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameOptions.h"
#include "app/desktop/FirstScene.h"
#include "app/desktop/WindowPreferences.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Window.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Automation.h"
#include "engine/testing/NodeQuery.h"
#include "engine/testing/ScreenshotCommand.h"
#include "engine/testing/ScriptPlayer.h"
#include "host/DesktopHost.h"
#include "profile/ButtonEx.h"
#include "shell/AppDelegate.h"
#include "table/Layer_Win.h"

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

// The result screen the player has not left yet (one left for another round is hidden at once).
Layer_Win* ShownResultScreen() {
    engine::Scene* running = Director::getInstance()->getRunningScene();
    if (!running) {
        return nullptr;
    }
    for (engine::Node* node : engine::findNodesByType(running, "Layer_Win")) {
        if (node->isVisible()) {
            return static_cast<Layer_Win*>(node);
        }
    }
    return nullptr;
}

// Headless without a script the table plays by itself (the time-outs move for the human); 再来一局
// is tapped for the player until `rounds` rounds are played (0: no end), or the field is
// beyond the player's purse.
void PlayRounds(int32_t rounds) {
    Director* director = Director::getInstance();
    int32_t played = 0;
    while (!director->hasEnded()) {
        director->mainLoop();
        Layer_Win* result = ShownResultScreen();
        if (!result) {
            continue;
        }
        ButtonEx* again = result->againButton();
        if ((rounds != 0 && ++played == rounds) || !again->isVisible()) {
            return;
        }
        const engine::Size size = again->getContentSize();
        const engine::Vec2 centre =
            again->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        // The screen goes away with the round it closes; it is looked at once more after the tap.
        const engine::RefPtr<Layer_Win> left(result);
        engine::Automation player;
        if (!player.tap(centre.x, centre.y) || left->isVisible()) {
            std::fprintf(stderr, "mahjong: the result screen did not start another round\n");
            return;
        }
    }
}

// The script's `close`: the window is closed as its title bar's close button closes it.
void RegisterCloseCommand() {
    engine::ScriptPlayer::registerCommand(
        "close", [](const std::vector<std::string>& args, std::string& error) {
            SDL_Event quit{};
            // The event is only queued here; the window reacts when its events are next handled,
            // not inside this command.
            quit.type = SDL_QUIT;
            // SDL_PushEvent returns 1 only when the event was queued; 0 means an event filter
            // dropped it and a negative value is an error.
            if (!args.empty() || SDL_PushEvent(&quit) != 1) {
                error = args.empty() ? SDL_GetError() : "close takes nothing";
                return false;
            }
            return true;
        });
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
    engine::registerScreenshotCommand();
    engine::ScriptPlayer player;
    if (!LoadScript(options, player)) {
        return 2;
    }
    Director* director = Director::getInstance();
    director->setClockMode(engine::ClockMode::Virtual);
    director->setTimeScale(options.speed);
    engine::AudioEngine::getInstance().useNullBackend();
    app.applicationDidFinishLaunching();
    if (!OpenFirstScene(options)) {
        std::fprintf(stderr, "mahjong: the first scene cannot be built\n");
        return 1;
    }
    if (!options.scriptFile.empty()) {
        engine::runHeadless(player);
    } else {
        PlayRounds(options.rounds);
    }
    // A host report handed over in the last frame (a purchase confirmed, then quit) counts.
    director->runPostedWork();
    director->reset();
    return Finish(player);
}

int RunInWindow(AppDelegate& app, const GameOptions& options) {
    std::unique_ptr<engine::Window> window;
    engine::registerScreenshotCommand();
    RegisterCloseCommand();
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

    RestoreWindow(*window);
    // Closing the window during a round loses nothing: the record was saved at every change.
    window->setCloseHandler(DesktopHost::confirmExit);

    int status = 0;
    if (OpenFirstScene(options)) {
        director->setTimeScale(options.speed);
        if (options.frameClock) {
            // The window set the wall clock; frames then follow each other without waiting.
            director->setClockMode(engine::ClockMode::Virtual);
        }
        // When the script is done the player takes over; its `quit` ends the director.
        window->run(options.scriptFile.empty() ? std::function<void()>()
                                               : [&player] { player.beforeFrame(); });
    } else {
        std::fprintf(stderr, "mahjong: the first scene cannot be built\n");
        status = 1;
    }
    // Every change of the record was saved when it happened; only a host report handed over
    // since the last frame (a purchase confirmed just before the close) is still to apply.
    director->runPostedWork();
    RememberWindowPlace(*window);
    director->reset();
    window.reset();
    return status != 0 ? status : Finish(player);
}
