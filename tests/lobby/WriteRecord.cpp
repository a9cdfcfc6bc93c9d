// write-record FILE COINS: a player record with the default values and that many coins, for the
// journeys that need a player who may sit at a richer field than a new one.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "shell/SaveData.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: write-record FILE COINS\n");
        return 2;
    }
    char* end = nullptr;
    const long coins = std::strtol(argv[2], &end, 10);
    if (*end != '\0' || coins < 0 || coins > INT32_MAX) {
        std::fprintf(stderr, "write-record: not a coin count: %s\n", argv[2]);
        return 2;
    }
    SaveData record;
    record.m_coins = static_cast<int32_t>(coins);
    return record.save(argv[1]) ? 0 : 1;
}
