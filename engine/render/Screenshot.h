// "What the player would see": the running scene drawn and written to a PNG, through the
// window's renderer when a window is open, else through an offscreen software renderer of the
// director's frame size.
#pragma once

#include <string>

namespace engine {

// False (logged) when there is nothing to draw or the file cannot be written.
bool saveScreenshot(const std::string& path);

}  // namespace engine
