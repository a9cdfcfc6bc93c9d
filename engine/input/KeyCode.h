// Key codes as the game sees them. The platform back key is 6 (Escape and the mouse's Back
// button on desktops).
#pragma once

namespace engine {

enum class KeyCode : int {
    None = 0,
    Back = 6,
    Backspace = 100,
    Tab,
    Enter,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Other,  // any key the game has no use for
};

}  // namespace engine
