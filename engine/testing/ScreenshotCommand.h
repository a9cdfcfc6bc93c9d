// The automation scripts' `screenshot FILE.png`: what the player would see, written to a PNG.
#pragma once

namespace engine {

// Adds the command to every ScriptPlayer of the run.
void registerScreenshotCommand();

}  // namespace engine
