// Events put on SDL's queue as the display would deliver them, for tests of a real window.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

namespace testutil {

inline void pushEvent(SDL_Event event) {
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

// A key pressed and released.
inline void pushKey(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.state = SDL_PRESSED;
    pushEvent(e);
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    pushEvent(e);
}

}  // namespace testutil
