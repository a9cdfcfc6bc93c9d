// What the browser test may ask the running page (through Module.ccall): the running scene's
// node tree, to find what to touch and what is shown, the pictures that were missing, the
// record's coins and start-up count, the frame times, the game's clock and where a touch
// would land.
#include <emscripten.h>

#include <string>

#include "app/web/FrameStats.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/MissingPictures.h"
#include "engine/scene/Director.h"
#include "engine/testing/NodeDump.h"
#include "shell/AppDelegate.h"
#include "shell/SaveData.h"

extern "C" {

// The returned text stays valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* mahjong_scene_json() {
    static std::string json;
    json = engine::dumpRunningScene();
    return json.c_str();
}

// One name a line.
EMSCRIPTEN_KEEPALIVE const char* mahjong_missing_pictures() {
    static std::string names;
    names.clear();
    for (const std::string& name : engine::missingPictures()) {
        names += name + "\n";
    }
    return names.c_str();
}

// "coins start-ups", or "" before the record is loaded.
EMSCRIPTEN_KEEPALIVE const char* mahjong_record() {
    static std::string text;
    AppDelegate* app = AppDelegate::getInstance();
    text = app ? std::to_string(app->getSaveData().m_coins) + " " +
                     std::to_string(app->getSaveData().m_startupCount)
               : std::string();
    return text.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* mahjong_frame_times() {
    static std::string summary;
    summary = FrameTimesSummary();
    return summary.c_str();
}

EMSCRIPTEN_KEEPALIVE void mahjong_reset_frame_times() {
    ResetFrameTimes();
}

EMSCRIPTEN_KEEPALIVE double mahjong_frames_run() {
    return static_cast<double>(FramesRun());
}

// What a touch beginning at (x, y) CSS pixels from the page's top left would land on, as far
// as the listeners tell (engine/input: on a target, or in the margin of the nearest small one):
// its box on screen as mahjong_scene_json gives it, or "" for none.
EMSCRIPTEN_KEEPALIVE const char* mahjong_touch_target(double x, double y) {
    static std::string box;
    auto* director = engine::Director::getInstance();
    const engine::Vec2 at =
        director->convertFrameToDesign(engine::Vec2(static_cast<float>(x), static_cast<float>(y)));
    const engine::EventListener* target = engine::EventDispatcher::getInstance()->touchTargetAt(at);
    box = target && target->getNode() ? engine::dumpScreenBox(target->getNode()) : std::string();
    return box.c_str();
}

// The game's own clock, in seconds: it stands still while the game is in the background.
EMSCRIPTEN_KEEPALIVE double mahjong_game_time() {
    return engine::Director::getInstance()->getTotalTime();
}

}  // extern "C"
