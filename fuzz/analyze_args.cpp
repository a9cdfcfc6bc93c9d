// The arguments of "mahjong-cli analyze", one per NUL-separated piece of the input.
#include <cstdio>

#include "fuzz/FuzzSupport.h"
#include "tools/cli/Subcommands.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::quiet();
    static FILE* sink = std::fopen("/dev/null", "w");
    std::vector<std::string> args = fuzzsupport::splitAtNul(data, size);
    args.insert(args.begin(), "analyze");
    mjcli::RunCli(args, sink, sink);
    return 0;
}
