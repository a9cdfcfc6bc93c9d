#include "engine/render/Window.h"

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/render/SystemFont.h"
#include "engine/render/TextInput.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

Window* g_window = nullptr;

}  // namespace

Window* Window::current() {
    return g_window;
}

std::unique_ptr<Window> Window::open(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logMessage("window: no display (%s)", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<Window> window(new Window());
    window->window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                         height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window->window_) {
        logMessage("window: cannot open (%s)", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    window->renderer_ = Renderer::createForWindow(window->window_);
    if (!window->renderer_) {
        return nullptr;  // the destructor closes the window
    }
    // Text is not a text field's until one attaches.
    SDL_StopTextInput();
    window->renderer_->setDesignWidth(Director::getInstance()->getDesignResolutionSize().width);
    setTextPixelScale(window->renderer_->pixelsPerUnit());
    window->updateFrameSize();
    window->rememberWindowedPlacement();
    Director* director = Director::getInstance();
    director->setClockMode(ClockMode::Wall);
    Renderer* renderer = window->renderer_.get();
    director->setFrameRenderer([renderer](Scene* running) { renderer->renderFrame(running); });
    g_window = window.get();
    return window;
}

Window::~Window() {
    if (g_window == this) {
        g_window = nullptr;
        Director::getInstance()->setFrameRenderer(nullptr);
    }
    renderer_.reset();
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // The last subsystem gone: SDL_Quit also closes the desktop-bus link video opened.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
        SDL_Quit();
    }
}

void Window::updateFrameSize() {
    // Mouse positions come in window points, so the director works in points; the renderer
    // maps design units to the drawable's pixels on its own.
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (w > 0 && h > 0) {
        Director::getInstance()->setFrameSize(static_cast<float>(w), static_cast<float>(h));
    }
}

void Window::rememberWindowedPlacement() {
    const Uint32 flags = SDL_GetWindowFlags(window_);
    if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) {
        return;
    }
    WindowPlacement now;
    SDL_GetWindowPosition(window_, &now.x, &now.y);
    SDL_GetWindowSize(window_, &now.width, &now.height);
    if (now.width > 0 && now.height > 0) {
        windowed_ = now;
    }
}

bool Window::place(const WindowPlacement& placement) {
    if (placement.width < kMinimumSize || placement.height < kMinimumSize) {
        return false;
    }
    const SDL_Rect wanted{placement.x, placement.y, placement.width, placement.height};
    bool onADisplay = false;
    for (int i = 0; i < SDL_GetNumVideoDisplays() && !onADisplay; ++i) {
        SDL_Rect display;
        SDL_Rect common;
        // At least a corner big enough to grab must show.
        onADisplay = SDL_GetDisplayBounds(i, &display) == 0 &&
                     SDL_IntersectRect(&wanted, &display, &common) &&
                     common.w >= kMinimumSize / 2 && common.h >= kMinimumSize / 4;
    }
    if (!onADisplay) {
        logMessage("window: %dx%d at %d,%d lies off every display; left where it is",
                   placement.width, placement.height, placement.x, placement.y);
        return false;
    }
    SDL_SetWindowSize(window_, placement.width, placement.height);
    SDL_SetWindowPosition(window_, placement.x, placement.y);
    updateFrameSize();
    rememberWindowedPlacement();
    return true;
}

void Window::setFullscreen(bool on) {
    if (on == isFullscreen()) {
        return;
    }
    if (on) {
        rememberWindowedPlacement();
    }
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        logMessage("window: cannot switch fullscreen %s (%s)", on ? "on" : "off", SDL_GetError());
    }
    // Not every display gives the window its old size back (X without a window manager keeps
    // the fullscreen size), so the plain window goes back to its place itself; a window that
    // went fullscreen from maximised is the window manager's to restore.
    const Uint32 flags = SDL_GetWindowFlags(window_);
    if (!on && !(flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)) && windowed_.width > 0 &&
        windowed_.height > 0) {
        SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    }
    updateFrameSize();
}

bool Window::isFullscreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

bool Window::pumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            if (closeHandler_) {
                closeHandler_();
            } else {
                closed_ = true;
            }
            continue;
        }
        // F11 is the window's own key: neither its press nor its release reaches the game.
        if ((event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) &&
            event.key.keysym.sym == SDLK_F11) {
            if (event.type == SDL_KEYDOWN && !event.key.repeat) {
                setFullscreen(!isFullscreen());
                if (fullscreenListener_) {
                    fullscreenListener_(isFullscreen());
                }
            }
            continue;
        }
        if (event.type == SDL_WINDOWEVENT) {
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                updateFrameSize();
            }
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                event.window.event == SDL_WINDOWEVENT_MOVED) {
                rememberWindowedPlacement();
            }
        }
        // Backspace edits an attached field instead of reaching key listeners.
        if (!deliverTextInput(event)) {
            input_.handle(event);
        }
    }
    followMinimised();
    return !closed_;
}

void Window::followMinimised() {
    // A minimised window is the desktop's "in the background".
    const bool minimised = (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0;
    if (minimised == minimised_) {
        return;
    }
    minimised_ = minimised;
    if (minimised) {
        Director::getInstance()->applicationDidEnterBackground();
    } else {
        Director::getInstance()->applicationWillEnterForeground();
    }
}

void Window::run(const std::function<void()>& beforeFrame) {
    Director* director = Director::getInstance();
    while (!director->hasEnded() && pumpEvents()) {
        if (beforeFrame) {
            beforeFrame();
        }
        director->mainLoop();
        director->waitForNextFrame();
    }
}

}  // namespace engine
