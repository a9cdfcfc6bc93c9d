// engine-demo: plays an automation script against the demo scenes, headless.
//   engine-demo --script FILE [--seed N] [--headless]
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/base/RunSeed.h"
#include "engine/demo/DemoScenes.h"
#include "engine/demo/Gallery.h"
#include "engine/scene/Director.h"
#include "engine/testing/ScriptPlayer.h"

namespace {

// Exit code 2 marks a wrong command line; a script that fails to load or run gives 1.
int usage() {
    std::fprintf(stderr, "usage: engine-demo --script FILE [--seed N] [--headless]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Has to come first: the loop below answers the gallery's own options, such as --gallery and
    // --window, with the usage text.
    if (int code = 0; engine::demo::runGalleryIfAsked(argc, argv, code))
        return code;
    std::string script;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--script") == 0 && i + 1 < argc) {
            script = argv[++i];
        } else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) {
            ++i;  // read by parseSeedOption below
        } else if (std::strcmp(argv[i], "--headless") != 0) {
            // Reached by an unknown word, and also by --script or --seed as the last word with no
            // value after it. A plain --headless is accepted and changes nothing here.
            return usage();
        }
    }
    if (script.empty()) {
        return usage();
    }
    // Seeding happens before the lobby is created, so whatever the scenes draw comes from the
    // chosen seed. A value that does not parse is treated like a missing option and falls back to
    // the clock.
    if (auto seed = engine::parseSeedOption(argc, argv)) {
        engine::fixRunSeed(*seed);
    } else {
        engine::seedRunFromClock();
    }

    engine::ScriptPlayer player;
    if (!player.loadFile(script)) {
        std::fprintf(stderr, "engine-demo: %s\n", player.error().c_str());
        return 1;
    }
    engine::Director::getInstance()->runWithScene(engine::demo::DemoLobby::create());
    bool ok = engine::runHeadless(player);
    // The totals are read before reset() below, while they still belong to this run.
    std::printf("engine-demo: %.2f s in %llu frames\n",
                engine::Director::getInstance()->getTotalTime(),
                static_cast<unsigned long long>(engine::Director::getInstance()->getTotalFrames()));
    engine::Director::getInstance()->reset();
    if (!ok) {
        std::fprintf(stderr, "engine-demo: %s\n", player.error().c_str());
        return 1;
    }
    return 0;
}
