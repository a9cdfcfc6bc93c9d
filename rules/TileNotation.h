// Tile notation for tools and tests: digits followed by a suit letter ("123w55t"), w/m wan, t/s
// tiao, b/p tong; melds as comma-separated KIND:TILE ("peng:5t,angang:9b").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mjtext {

struct MeldSpec {
    uint8_t kind;  // MELD_SHUN .. MELD_WANGANG
    uint8_t tile;  // the meld's tile; the lowest tile of a sequence
};

// Tiles in the order given. False with a message on an empty text, a digit outside 1-9, a
// digit run without a suit letter or an unknown letter.
bool ParseTiles(std::string_view text, std::vector<uint8_t>* tiles, std::string* error);

// False with a message on an unknown kind, a malformed tile or a sequence that would run
// past 9.
bool ParseMelds(std::string_view text, std::vector<MeldSpec>* melds, std::string* error);

// Tiles a meld occupies: three for a sequence or triplet, four copies for a gang.
std::vector<uint8_t> MeldTiles(const MeldSpec& meld);

// Compact text of one tile, e.g. "5t".
std::string TileText(uint8_t tile);

}  // namespace mjtext
