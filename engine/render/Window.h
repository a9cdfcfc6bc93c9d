// The desktop window: resizable, high-DPI aware, 960 x 540 by default, drawn with the fixed-width
// mapping. It pumps SDL's events into the engine's input and runs the frame loop.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/input/SdlInput.h"
#include "engine/render/Renderer.h"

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
    // application going to the background and coming back. False once the user closed it.
    bool pumpEvents();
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

    SDL_Window* window_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    SdlInputTranslator input_;
    bool closed_ = false;
    bool minimised_ = false;
};

}  // namespace engine
