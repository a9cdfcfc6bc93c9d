// Automation scripts: one command a line, coordinates in design units, time on the director's
// clock.
//
//   wait SECONDS                  let time pass
//   tap X Y                       touch down, one frame, touch up, one frame
//   drag X1 Y1 X2 Y2 [SECONDS]    touch down, moves along the line over SECONDS (0.25 by
//                                 default), touch up; one frame per step
//   key back                      the platform back key, pressed and released; one frame
//   dump FILE.json                the running scene's node tree
//   quit                          end the director and the script
//   # ...                         a comment; blank lines are skipped too
//
// Other modules add commands (the drawing module's `screenshot FILE.png`) with registerCommand.
// The whole script is checked when loaded, so a typo fails before anything runs.
//
// The player is driven one frame at a time: call beforeFrame() before every
// Director::mainLoop(). Headless runs use runHeadless(), which goes as fast as the machine
// allows on the virtual clock.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class ScriptPlayer {
  public:
    // Runs a registered command; returns false and sets `error` to fail the script.
    using Handler = std::function<bool(const std::vector<std::string>& args, std::string& error)>;
    // Commands take no frame; a later command of the same name replaces an earlier one.
    static void registerCommand(const std::string& name, Handler handler);
    static bool isCommandRegistered(const std::string& name);

    // Replaces the script. False (with error()) when a line is not a valid command.
    bool load(const std::string& text);
    bool loadFile(const std::string& path);

    // Runs the commands that are due, up to the next one that needs a frame to pass.
    void beforeFrame();

    // The script has run to its end, quit, or failed.
    bool finished() const { return finished_; }
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    // The script ended with `quit`.
    bool quitRequested() const { return quit_; }

  private:
    struct Command {
        int line = 0;
        std::string name;
        std::vector<std::string> args;
        std::vector<double> numbers;
    };
    // One frame's worth of input.
    using Step = std::function<void()>;

    bool parseLine(const std::string& line, int number, std::string& error);
    bool execute(const Command& command);
    void fail(const Command& command, const std::string& message);
    void queueTap(Vec2 at);
    void queueDrag(Vec2 from, Vec2 to, double seconds);

    std::vector<Command> commands_;
    size_t next_ = 0;
    std::deque<Step> steps_;
    bool waiting_ = false;
    double waitUntil_ = 0;
    bool finished_ = false;
    bool quit_ = false;
    std::string error_;
};

// Plays the script to its end (or until the director ends), a frame after each step, on the
// virtual clock. Returns false when the script failed.
bool runHeadless(ScriptPlayer& player);

}  // namespace engine
