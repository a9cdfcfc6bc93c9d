/*
 * Turns typed tile notation into numeric tile codes and back. A code is suit times nine plus face
 * minus one, so codes run from 0 to 26. Meld parsing hands the part after each colon to the tile
 * parser and then adds its own checks. Both parsers clear their output first and return at the
 * first error, leaving whatever was parsed before it in the output, so callers must check the
 * result.
 */
#include "rules/TileNotation.h"

#include "rules/GameRecords.h"

namespace mjtext {

namespace {

// Suit (0 wan, 1 tiao, 2 tong) of a suit letter, or -1.
int SuitOfLetter(char letter) {
    switch (letter) {
        case 'w':
        case 'm':
            return 0;
        case 't':
        case 's':
            return 1;
        case 'b':
        case 'p':
            return 2;
        default:
            return -1;
    }
}

struct MeldKindName {
    const char* name;
    uint8_t kind;
};

constexpr MeldKindName kMeldKinds[] = {{"shun", MELD_SHUN},
                                       {"peng", MELD_KE},
                                       {"minggang", MELD_MINGGANG},
                                       {"angang", MELD_ANGANG},
                                       {"wangang", MELD_WANGANG}};

}  // namespace

bool ParseTiles(std::string_view text, std::vector<uint8_t>* tiles, std::string* error) {
    tiles->clear();
    if (text.empty()) {
        *error = "no tiles given";
        return false;
    }
    std::vector<int> faces;
    for (char c : text) {
        if (c >= '1' && c <= '9') {
            faces.push_back(c - '0');
            continue;
        }
        // Spaces are skipped even inside a digit run, so "12 3w" reads the same as "123w".
        if (c == ' ') {
            continue;
        }
        if (c == '0') {
            *error = "tile face 0 does not exist (faces are 1-9)";
            return false;
        }
        const int suit = SuitOfLetter(c);
        if (suit < 0) {
            *error = std::string("unknown suit letter '") + c + "' (use w/m, t/s or b/p)";
            return false;
        }
        if (faces.empty()) {
            *error = std::string("suit letter '") + c + "' without digits before it";
            return false;
        }
        // Digits wait until their letter names the suit: in "55t" each 5 becomes 1 * 9 + 5 - 1 =
        // 13. Copies are not counted here, so a fifth copy of a tile passes.
        for (int face : faces) {
            tiles->push_back(static_cast<uint8_t>(suit * 9 + face - 1));
        }
        faces.clear();
    }
    if (!faces.empty()) {
        *error = "digits at the end without a suit letter";
        return false;
    }
    return true;
}

bool ParseMelds(std::string_view text, std::vector<MeldSpec>* melds, std::string* error) {
    melds->clear();
    if (text.empty()) {
        return true;  // no melds
    }
    size_t start = 0;
    // The bound includes the text's size so that a trailing comma yields one last empty item,
    // which fails for lack of a colon. After a normal last item, start is size + 1 and the loop
    // ends.
    while (start <= text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view item = text.substr(start, end - start);
        const size_t colon = item.find(':');
        if (colon == std::string_view::npos) {
            *error = "meld '" + std::string(item) + "' is not KIND:TILE";
            return false;
        }
        const std::string_view kindName = item.substr(0, colon);
        const MeldKindName* kind = nullptr;
        for (const auto& candidate : kMeldKinds) {
            if (kindName == candidate.name) {
                kind = &candidate;
            }
        }
        if (kind == nullptr) {
            *error = "unknown meld kind '" + std::string(kindName) +
                     "' (use shun, peng, minggang, angang or wangang)";
            return false;
        }
        std::vector<uint8_t> tile;
        // The size test rejects input such as "55t", which parses but gives two tiles. The meld
        // message replaces the one from ParseTiles.
        if (!ParseTiles(item.substr(colon + 1), &tile, error) || tile.size() != 1) {
            *error = "meld '" + std::string(item) + "' needs exactly one tile";
            return false;
        }
        // The remainder is the face minus one: 7 gives 6 and fits as 7-8-9, while 8 gives 7 and is
        // refused. This keeps tile + 2 in the same suit for MeldTiles.
        if (kind->kind == MELD_SHUN && tile[0] % 9 > 6) {
            *error = "sequence '" + std::string(item) + "' would run past 9";
            return false;
        }
        melds->push_back({kind->kind, tile[0]});
        start = end + 1;
    }
    return true;
}

std::vector<uint8_t> MeldTiles(const MeldSpec& meld) {
    switch (meld.kind) {
        case MELD_SHUN:
            return {meld.tile, static_cast<uint8_t>(meld.tile + 1),
                    static_cast<uint8_t>(meld.tile + 2)};
        case MELD_KE:
            return {meld.tile, meld.tile, meld.tile};
        // Every kind other than a sequence or triplet gets four copies.
        default:
            return {meld.tile, meld.tile, meld.tile, meld.tile};
    }
}

std::string TileText(uint8_t tile) {
    if (tile > 26) {
        return "?";
    }
    static constexpr char kLetters[3] = {'w', 't', 'b'};
    // Code 13 gives '1' + 4 and letter 13 / 9 = 1, hence "5t".
    return std::string(1, static_cast<char>('1' + tile % 9)) + kLetters[tile / 9];
}

}  // namespace mjtext
