// Turns SDL's mouse, keyboard and window events into engine input. The window's event pump
// hands every event to SdlInputTranslator::handle; events it does not use are left alone.
#pragma once

#include <SDL2/SDL_events.h>

#include <optional>

#include "engine/input/KeyCode.h"
#include "engine/input/MouseInput.h"

namespace engine {

// Escape and the Android "AC Back" key become the back key.
KeyCode keyCodeFromSdl(SDL_Keycode key);
// SDL's X1 button is the mouse's Back button.
MouseButton mouseButtonFromSdl(uint8_t button);

class SdlInputTranslator {
  public:
    // Returns whether the event was turned into input. Mouse positions are window pixels and
    // go through Director::convertFrameToDesign, so the director's frame size must be the
    // window's size in the same pixels.
    bool handle(const SDL_Event& event);

  private:
    MouseTouchAdapter mouse_;
};

}  // namespace engine
