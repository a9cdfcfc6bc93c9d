// The desktop window as the player left it, kept in the preferences file: fullscreen as F11
// last set it (saved at each press) and the plain window's place (saved at exit).
#pragma once

namespace engine {
class Window;
}

// Puts the window where the last run left it, fullscreen if it was, and saves every later F11
// choice at once.
void RestoreWindow(engine::Window& window);
// Saves the plain window's place when it differs from the file's.
void RememberWindowPlace(const engine::Window& window);
