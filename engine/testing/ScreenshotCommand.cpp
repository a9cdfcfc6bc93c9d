/*
 * Registers a script command that saves a screenshot under the name given as its argument.
 * Register it before loading a script that uses it, since loading rejects unknown names.
 */
#include "engine/testing/ScreenshotCommand.h"

#include <string>
#include <vector>

#include "engine/render/Screenshot.h"
#include "engine/testing/ScriptPlayer.h"

namespace engine {

void registerScreenshotCommand() {
    ScriptPlayer::registerCommand("screenshot",
                                  [](const std::vector<std::string>& args, std::string& error) {
                                      // Loading checks only the name of a registered command, so
                                      // its arguments are checked here, when it runs.
                                      if (args.size() != 1) {
                                          error = "screenshot takes one file name";
                                          return false;
                                      }
                                      if (!saveScreenshot(args[0])) {
                                          error = "cannot write the screenshot " + args[0];
                                          return false;
                                      }
                                      return true;
                                  });
}

}  // namespace engine
