/*
 * Each lookup here is a table index or a switch on a small integer code, and most codes outside
 * the known range end in a defined fallback such as a back picture, an empty text or 255. Picture
 * names come from two steps, code to style and style to frame pattern, and voice names from a
 * folder by gender plus a file name that may carry a random variant. The gang search walks the
 * sorted suit lists of a hand and asks the peng check about each tile. Text conversion tries UTF-8
 * first and decodes as GBK only when that fails.
 */
#include "rules/CommonFunction.h"

#include <iconv.h>
#include <stdlib.h>

#include <cerrno>
#include <cstdio>

#include "base/Utf8Text.h"
#include "base/WriteLog.h"

namespace {

constexpr int kBackStyle = 9;

// Picture style of each CARDTYPE 0-28.
constexpr int kStyleOfType[29] = {1, 11, 9,  10, 2,  5, 2, 4, 7, 6, 8, 6, 3, 5, 2,
                                  4, 1,  11, 9,  10, 8, 6, 8, 6, 2, 5, 2, 4, 3};

// Frame-name pattern of each style; styles 6-11 are tile backs without face or suit.
constexpr const char* kFrameOfStyle[12] = {
    "img_mj_%d_%s.png",     "img_mj_%d_%s.png",    "img_mj_cp_%d_%s.png", "img_mj_cp_%d_%s.png",
    "img_mj_cmt_%d_%s.png", "img_mj_cm_%d_%s.png", "img_mj_cbm.png",      "img_mj_zbm.png",
    "img_mj_zbm.png",       "img_mj_bm.png",       "img_mj_yc.png",       "img_mj_zc.png"};
// Separates the patterns that take a number and a suit from those that are complete names.
// Reordering kFrameOfStyle has to keep that split, because GetImageByByte passes arguments only
// below this index.
constexpr int kFirstBackStyle = 6;

// Indexed by tile / 9: tiles 0-8 give "w", 9-17 give "t" and 18-26 give "to".
constexpr const char* kSuitLetters[3] = {"w", "t", "to"};

// The null result is the signal for an unknown gender; both sound functions test it before they
// build a path.
const char* VoiceFolder(int gender) {
    switch (gender) {
        case 0:
            return "sound/woman/";
        case 1:
            return "sound/man/";
        default:
            return nullptr;
    }
}

// Number of recordings of a tile's call-out; 1 means a single file without a variant suffix.
int VoiceVariants(uint8_t tile) {
    switch (tile) {
        case 0:
        case 10:
        case 25:
        case 26:
            return 2;
        case 9:
        case 18:
        case 22:
            return 3;
        default:
            return 1;
    }
}

// Decodes text as GBK; bytes that start no GBK character become U+FFFD.
std::string FromGbkOrReplaced(std::string_view text) {
    std::string out;
    static constexpr const char kReplacement[] = "\xEF\xBF\xBD";
    iconv_t converter = iconv_open("UTF-8", "GBK");
    size_t i = 0;
    while (i < text.size()) {
        if (converter != reinterpret_cast<iconv_t>(-1)) {
            char buffer[256];
            char* input = const_cast<char*>(text.data() + i);
            size_t inputLeft = text.size() - i;
            char* output = buffer;
            size_t outputLeft = sizeof buffer;
            // iconv advances input and inputLeft past what it converted even when it stops early,
            // so the good part is kept on failure and i is derived from what is left.
            const size_t result = iconv(converter, &input, &inputLeft, &output, &outputLeft);
            out.append(buffer, static_cast<size_t>(output - buffer));
            i = text.size() - inputLeft;
            // E2BIG only means that the 256-byte buffer is full, so the loop goes on from the new
            // i. Other errors fall through to the replacement of one byte.
            if (result != static_cast<size_t>(-1) || errno == E2BIG) {
                continue;
            }
            // Puts the converter back into its initial state before decoding resumes at the next
            // byte.
            iconv(converter, nullptr, nullptr, nullptr, nullptr);
        }
        // A byte that starts no GBK character (or an incomplete one at the end).
        out.append(kReplacement);
        // Skipping exactly one byte guarantees progress, and lets a valid character that starts
        // right after the bad byte still be decoded.
        ++i;
    }
    if (converter != reinterpret_cast<iconv_t>(-1)) {
        iconv_close(converter);
    }
    return out;
}

}  // namespace

int CommonFunction::GetCardStyleByType(CARDTYPE type) {
    if (type < 0 || type > 28) {
        return kBackStyle;
    }
    return kStyleOfType[type];
}

// Example: type 0 has style 1, so tile 13 gives 13 / 9 = 1 and 13 % 9 + 1 = 5, which makes
// "img_mj_5_t.png". Type 2 has style 9 and gives "img_mj_bm.png" whatever the tile. A caller that
// needs two names at once must copy the first, since the next call overwrites the buffer.
const char* CommonFunction::GetImageByByte(CARDTYPE type, uint8_t tile) {
    thread_local char name[64];
    const int style = GetCardStyleByType(type);
    if (style >= kFirstBackStyle) {
        std::snprintf(name, sizeof name, "%s", kFrameOfStyle[style]);
        return name;
    }
    const char* suit = tile <= 26 ? kSuitLetters[tile / 9] : "";
    std::snprintf(name, sizeof name, kFrameOfStyle[style], tile % 9 + 1, suit);
    return name;
}

// Example: gender 1 with tile 5 gives "sound/man/5.OGG", while tile 9 has three recordings and
// gives "sound/man/9-0.OGG" to "sound/man/9-2.OGG".
const char* CommonFunction::GetSoundByByte(int gender, uint8_t tile) {
    thread_local char name[64];
    const char* folder = VoiceFolder(gender);
    if (folder == nullptr) {
        name[0] = '\0';
        return name;
    }
    char variant[16] = "";
    const int variants = VoiceVariants(tile);
    if (variants > 1) {
        // lrand48 is never negative, so the remainder is a valid variant from 0 to variants - 1.
        // It draws from the process-wide generator and not from the engine's own, so voices do not
        // disturb a seeded round.
        std::snprintf(variant, sizeof variant, "-%ld", lrand48() % variants);
    }
    std::snprintf(name, sizeof name, "%s%d%s%s", folder, tile, variant, ".OGG");
    return name;
}

const char* CommonFunction::GetSoundByCommand(int gender, int command) {
    thread_local char name[64];
    // Cleared first, so that both early returns hand back an empty name and not the result of the
    // previous call.
    name[0] = '\0';
    const char* folder = VoiceFolder(gender);
    if (folder == nullptr) {
        return name;
    }
    char base[24];
    switch (command) {
        case CMD_PENG:
            // The peng recordings have no dash before the number, unlike the gang ones.
            std::snprintf(base, sizeof base, "peng%ld", lrand48() % 5);
            break;
        case CMD_ZHI_GANG:
            std::snprintf(base, sizeof base, "gang-%ld", lrand48() % 3);
            break;
        case CMD_AN_GANG:
            std::snprintf(base, sizeof base, "angang-%ld", lrand48() % 2);
            break;
        case CMD_WAN_GANG:
            // Fixed to one recording, which is also among the three that CMD_ZHI_GANG picks from.
            std::snprintf(base, sizeof base, "gang-2");
            break;
        case CMD_HU:
            std::snprintf(base, sizeof base, "hu");
            break;
        default:
            // No recording: an empty name rather than a path to a file that cannot exist.
            return name;
    }
    std::snprintf(name, sizeof name, "%s%s%s", folder, base, ".OGG");
    WriteLog("音效文件%s", name);
    return name;
}

// The results are string literals, so unlike the picture and voice names they stay valid across
// later calls.
const char* CommonFunction::HuTypeToString(int huCode) {
    switch (huCode) {
        case HU_SETTLE_HUAZHU:
            return "花猪";
        case HU_SETTLE_DAJIAO:
            return "大叫";
        case HU_PING:
            return "平胡";
        case HU_PENGPENG:
            return "碰碰胡";
        case HU_QINGYISE:
            return "清一色";
        case HU_YAOJIU:
            return "幺九";
        case HU_QIDUI:
            return "七对";
        case HU_QINGPENG:
            return "清碰";
        case HU_JIANGPENG:
            return "将碰";
        case HU_LONGQIDUI:
            return "龙七对";
        case HU_QINGQIDUI:
            return "清七对";
        case HU_QINGYAOJIU:
            return "清幺九";
        case HU_QINGLONGQIDUI:
            return "青龙七对";
        case HU_ADD_TIANHU:
            return "天胡";
        case HU_ADD_DIHU:
            return "地胡";
        case HU_ADD_RENHE:
            return "人和";
        case HU_ADD_ZIMO:
            return "自摸加番";
        case HU_ADD_GANGKAI:
            return "杠开";
        case HU_ADD_GANGPAO:
            return "杠炮";
        case HU_ADD_QIANGGANG:
            return "抢杠";
        case HU_ADD_GEN:
            return "根";
        case HU_ADD_GANG:
            return "杠";
        case HU_SETTLE_GANG:
            return "刮风下雨";
        default:
            return "";
    }
}

int CommonFunction::GetChair(int viewerChair, int chair) {
    // The remainder of a negative number is negative in C++, hence the second step. Viewer 3 and
    // chair 1 give -2 % 4 = -2, then +4 = 2, the seat opposite.
    return ((chair - viewerChair) % 4 + 4) % 4;
}

uint8_t CommonFunction::GetCardTypeByContent(uint8_t tile) {
    return tile <= 26 ? static_cast<uint8_t>(tile / 9) : 255;
}

bool CommonFunction::IsWangGangCard(uint8_t tile, const STAND_CARD& melds) {
    // Looks at no more than five melds, even if the record claims a higher count.
    const int count = melds.meldCount < 5 ? melds.meldCount : 5;
    for (int m = 0; m < count; ++m) {
        if (melds.meldKind[m] == MELD_KE && melds.meldCard[m] == tile) {
            return true;
        }
    }
    return false;
}

// Relies on sorted suit lists, where list[0] is the count and the tiles start at index 1: equal
// tiles are adjacent, so comparing the first and last of a run is enough. With 4 4 4 7 in a list
// and 4 drawn, i = 1 matches list[3] and the drawn tile, 4 is added, and the scan goes on at 7.
std::array<uint8_t, 4> CommonFunction::GetAGEnableCards(PLAYER_DATA hand, STAND_CARD melds,
                                                        bool wanGangAllowed) {
    std::array<uint8_t, 4> found;
    found.fill(255);
    size_t used = 0;
    const auto add = [&](uint8_t tile) {
        // Candidates beyond the fourth are dropped silently.
        if (used < found.size()) {
            found[used++] = tile;
        }
    };
    const uint8_t drawn = hand.drawnCard;
    for (int suit = 0; suit < 3; ++suit) {
        const uint8_t* list = hand.suitList[suit];
        const int count = list[0] < 14 ? list[0] : 14;
        for (int i = 1; i <= count; ++i) {
            if (wanGangAllowed && IsWangGangCard(list[i], melds)) {
                add(list[i]);
                continue;
            }
            // Three copies in hand plus the drawn tile, then four copies in hand.
            if (i + 2 <= count && list[i] == list[i + 2] && list[i] == drawn) {
                add(drawn);
                i += 2;
            }
            if (i + 3 <= count && list[i] == list[i + 3]) {
                add(list[i]);
                i += 3;
            }
        }
    }
    // The drawn tile is not in the suit lists, so the loop above cannot have tested it against the
    // pengs.
    if (wanGangAllowed && drawn != 255 && IsWangGangCard(drawn, melds)) {
        add(drawn);
    }
    return found;
}

std::string CommonFunction::GBKToUTF8(std::string_view text) {
    // The order matters: the bytes of valid UTF-8 text can often be read as GBK too and would come
    // out as different characters.
    if (mjtext::IsValidUtf8(text)) {
        return std::string(text);
    }
    return FromGbkOrReplaced(text);
}
