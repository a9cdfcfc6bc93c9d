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

bool Window::pumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            closed_ = true;
        } else if (event.type == SDL_WINDOWEVENT &&
                   event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            updateFrameSize();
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
