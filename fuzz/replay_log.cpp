// A replay log for "mahjong-cli replay": one JSON round per line, replayed on the engine.
#include <cstdio>

#include "fuzz/FuzzSupport.h"
#include "tools/cli/Subcommands.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::quiet();
    static FILE* sink = std::fopen("/dev/null", "w");
    const std::string path = fuzzsupport::writeInput("rounds.log", data, size);
    mjcli::RunCli({"replay", path}, sink, sink);
    return 0;
}
