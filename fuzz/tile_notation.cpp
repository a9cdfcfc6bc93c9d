// The tile notation of hands and melds ("123w55t", "peng:5t,angang:9b").
#include <cstdlib>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "rules/TileNotation.h"

// Feeds the same bytes to both parsers. A rejected text is a normal outcome; an accepted one that
// yields a tile of 27 or more aborts, which the fuzzer reports as a crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::quiet();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    std::vector<uint8_t> tiles;
    if (mjtext::ParseTiles(text, &tiles, &error)) {
        for (uint8_t tile : tiles) {
            if (tile >= 27) {
                std::abort();
            }
            mjtext::TileText(tile);
        }
    }
    std::vector<mjtext::MeldSpec> melds;
    if (mjtext::ParseMelds(text, &melds, &error)) {
        for (const auto& meld : melds) {
            // Checks the tiles MeldTiles expands the meld into, so parser and expansion are tested
            // together.
            for (uint8_t tile : mjtext::MeldTiles(meld)) {
                if (tile >= 27) {
                    std::abort();
                }
            }
        }
    }
    return 0;
}
