// An automation script (--script), checked as the game checks it before anything runs.
#include "engine/testing/ScriptPlayer.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::quiet();
    engine::ScriptPlayer player;
    player.loadFile(fuzzsupport::writeInput("script.txt", data, size));
    return 0;
}
