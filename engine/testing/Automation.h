// The script commands as an API for tests: each call plays its command at once, frame by frame
// on the virtual clock, exactly as a script line would.
//
//   engine::Automation bot;
//   bot.tap(480, 270);
//   bot.advance(1.0);
//   EXPECT_NE(engine::findNodeByName(running, "Layer_SignIn"), nullptr);
#pragma once

#include <string>

#include "engine/testing/ScriptPlayer.h"

namespace engine {

class Automation {
  public:
    // Plays script lines (several may be given, one a line). False when they fail to parse or
    // run; error() says why.
    bool run(const std::string& script);
    bool advance(double seconds);
    void advanceFrames(int frames);
    bool tap(float x, float y);
    bool drag(float x1, float y1, float x2, float y2, double seconds = 0.25);
    bool keyBack();
    // The running scene's node tree as JSON.
    std::string dump() const;
    const std::string& error() const { return player_.error(); }

  private:
    ScriptPlayer player_;
};

}  // namespace engine
