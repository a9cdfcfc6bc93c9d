// The desktop window: resizable, high-DPI aware, 960 x 540 by default, drawn with the fixed-width
// mapping. It pumps SDL's events into the engine's input and runs the frame loop.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/input/SdlInput.h"
#include "engine/render/Renderer.h"
#include "engine/render/WindowPlacement.h"

struct SDL_Window;

namespace engine {

class Window {
  public:
    // Opens the window and installs its renderer as the director's frame renderer; nullptr
    // (logged) when there is no display.
    static std::unique_ptr<Window> open(const std::string& title, int width = 960,
                                        int height = 540);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Hands every waiting event over: input to the dispatcher, typed text to the attached
    // field, size changes to the director; minimising and restoring the window are the
    // application going to the background and coming back; F11 toggles fullscreen. Closing
    // the window (or SIGINT / SIGTERM, which SDL turns into the same event) runs the close
    // handler when there is one, else it closes at once. False once closed.
    bool pumpEvents();
    // Runs instead of closing when the user closes the window; it is expected to end the
    // director, which then stops run().
    void setCloseHandler(std::function<void()> handler) { closeHandler_ = std::move(handler); }

    // Fullscreen on the window's display at the desktop's resolution, or back to the window.
    void setFullscreen(bool on);
    bool isFullscreen() const;
    // Told after every change by F11.
    void setFullscreenListener(std::function<void(bool on)> listener) {
        fullscreenListener_ = std::move(listener);
    }

    // The window's place when last shown as a plain window (neither fullscreen nor maximised),
    // so that a fullscreen run still remembers the window it came from.
    WindowPlacement placement() const { return windowed_; }
    // Moves and sizes the window, unless the place lies off every display (a monitor since
    // removed) or is smaller than kMinimumSize: the window then stays where it is. True when
    // placed.
    bool place(const WindowPlacement& placement);
    static constexpr int kMinimumSize = 160;
    // Frames until the director ends or the window is closed; `beforeFrame` runs before each
    // (the script player's hook).
    void run(const std::function<void()>& beforeFrame = nullptr);

    Renderer* renderer() const { return renderer_.get(); }
    SDL_Window* sdl() const { return window_; }

    // The window open now, if any.
    static Window* current();

  private:
    Window() = default;
    void updateFrameSize();
    void followMinimised();
    void rememberWindowedPlacement();

    SDL_Window* window_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    SdlInputTranslator input_;
    bool closed_ = false;
    bool minimised_ = false;
    std::function<void()> closeHandler_;
    std::function<void(bool)> fullscreenListener_;
    WindowPlacement windowed_;
};

}  // namespace engine
