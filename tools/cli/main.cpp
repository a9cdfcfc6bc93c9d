// mahjong-cli: check a hand, and play, replay and measure rounds on the rules engine.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/cli/Subcommands.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return mjcli::RunCli(args, stdout, stderr);
}
