/*
 * Turns each command call into script text and plays it through player_, so tests and script files
 * share one parser and one way of running. A call blocks while runHeadless() plays the frames it
 * needs; advanceFrames() steps the director itself, without a script.
 */
#include "engine/testing/Automation.h"

#include "engine/base/RealNumberText.h"
#include "engine/scene/Director.h"
#include "engine/testing/NodeDump.h"

namespace engine {
namespace {

// Shortest text that reads back as the same double.
std::string number(double value) {
    return shortestRealText(value);
}

}  // namespace

bool Automation::run(const std::string& script) {
    // load() resets the player, so error() speaks of the latest script only, and a script that
    // fails to load plays no frame.
    return player_.load(script) && runHeadless(player_);
}

bool Automation::advance(double seconds) {
    return run("wait " + number(seconds));
}

void Automation::advanceFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        Director::getInstance()->mainLoop();
    }
}

bool Automation::tap(float x, float y) {
    return run("tap " + number(x) + " " + number(y));
}

bool Automation::drag(float x1, float y1, float x2, float y2, double seconds) {
    return run("drag " + number(x1) + " " + number(y1) + " " + number(x2) + " " + number(y2) + " " +
               number(seconds));
}

bool Automation::keyBack() {
    return run("key back");
}

std::string Automation::dump() const {
    return dumpRunningScene();
}

}  // namespace engine
