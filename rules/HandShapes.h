// The tests hand judgement runs on one hand, given as its concealed lists (the engine's five
// suit lists, byte 0 the count) and its melds: the list walk, and the per-suit tables of
// rules/SuitShapes.h that answer the same. The engine's judgement of a chair and the hand
// queries of rules/HandQueries.h both run these, so they cannot drift apart.
#pragma once

#include <bit>
#include <cstdint>

#include "base/WriteLog.h"
#include "rules/GameRecords.h"
#include "rules/SuitShapes.h"
#include "rules/TingParts.h"

namespace handshapes {

using Lists = uint8_t[SUIT_LIST_COUNT][LIST_SIZE];

// ---- The list walk ---------------------------------------------------------------------------
// Four sets and a pair: lists 0-2 by ListJudgeNormal32, lists 3-4 by ListJudgePengPeng; the
// pair tile of the first list with one goes to `jiang` (255 when the shape does not hold).
bool Standard(const Lists& lists, uint8_t* jiang);
bool HasSequenceMeld(const STAND_CARD& melds);
bool AllTriplets(const Lists& lists, const STAND_CARD& melds);
bool SevenPairs(const Lists& lists, const STAND_CARD& melds);
bool MeldsAreYaoJiu(const STAND_CARD& melds);
bool YaoJiu(const Lists& lists, const STAND_CARD& melds);
bool MeldsAre258(const STAND_CARD& melds);
bool All258(const Lists& lists, const STAND_CARD& melds);
bool OneSuit(const Lists& lists, const STAND_CARD& melds);
int Gens(const Lists& lists);
// At most two suits over hand and melds (logs and answers false on a tile of no suit).
bool LacksASuit(const Lists& lists, const STAND_CARD& melds);
// Three suits, or (under the void-suit rule) a tile of the declared void suit.
bool FlowerPig(const Lists& lists, const STAND_CARD& melds, bool voidRule, uint8_t voidSuit);
// The hand type by the list walk; `gens` gets the gen count (less the dragon's four) and
// `jiang` the pair as Standard leaves it.
uint8_t HuTypeByLists(const Lists& lists, const STAND_CARD& melds, uint8_t* gens, uint8_t* jiang);

// ---- The tables ------------------------------------------------------------------------------
// The order of the tests decides the type. The last three tests are asked only when needed.
template <typename YaoJiuTest, typename PengPengTest, typename Jiang258Test>
constexpr uint8_t HuTypeOf(bool standard, bool sevenPairs, bool oneSuit, uint8_t& genCount,
                           YaoJiuTest yaoJiuOf, PengPengTest pengPengOf, Jiang258Test all258Of) {
    if (sevenPairs) {
        if (genCount == 0) {
            return oneSuit ? HU_QINGQIDUI : HU_QIDUI;
        }
        // The four tiles that make the dragon are not also counted as a gen.
        --genCount;
        return oneSuit ? HU_QINGLONGQIDUI : HU_LONGQIDUI;
    }
    if (!standard) {
        return 0;
    }
    const bool yaoJiu = yaoJiuOf();
    if (yaoJiu && oneSuit) {
        return HU_QINGYAOJIU;
    }
    if (pengPengOf()) {
        if (all258Of()) {
            return HU_JIANGPENG;
        }
        if (oneSuit) {
            return HU_QINGPENG;
        }
        return yaoJiu ? HU_YAOJIU : HU_PENGPENG;
    }
    if (oneSuit) {
        return HU_QINGYISE;
    }
    return yaoJiu ? HU_YAOJIU : HU_PING;
}

namespace detail {

// HuTypeOf for every set of answers, by a bit per answer: the hand type of tables. The bits
// are placed where TypeOf finds them in the suits' words: kSets and kTriplets (bits 0 and 2)
// for the standard and the all-triplets shape, kPairs, kYaoJiu and kAll258 moved down one.
inline constexpr unsigned kStandard = suitshapes::SuitShape::kSets;
inline constexpr unsigned kTripletsOnly = suitshapes::SuitShape::kTriplets;
inline constexpr unsigned kSevenPairs = suitshapes::SuitShape::kPairs >> 1;
inline constexpr unsigned kYaoJiuHand = suitshapes::SuitShape::kYaoJiu >> 1;
inline constexpr unsigned kAll258Hand = suitshapes::SuitShape::kAll258 >> 1;
inline constexpr unsigned kHandBits = kSevenPairs | kYaoJiuHand | kAll258Hand;
inline constexpr unsigned kOneSuit = 1 << 6;
inline constexpr unsigned kAnyGen = 1 << 7;
inline constexpr unsigned kAnswerSets = 1 << 8;
static_assert(suitshapes::SuitShape::kSetsAndPair == kStandard << 1 &&
              suitshapes::SuitShape::kTripletsAndPair == kTripletsOnly << 1);
static_assert(((kStandard | kTripletsOnly | kHandBits) & (kOneSuit | kAnyGen)) == 0 &&
              ((kStandard | kTripletsOnly) & kHandBits) == 0);

struct TypeByAnswers {
    uint8_t type[kAnswerSets] = {};

    constexpr TypeByAnswers() {
        for (unsigned answers = 0; answers < kAnswerSets; ++answers) {
            auto yes = [answers](unsigned bit) { return [=] { return (answers & bit) != 0; }; };
            uint8_t gens = (answers & kAnyGen) != 0 ? 1 : 0;
            type[answers] = HuTypeOf((answers & kStandard) != 0, (answers & kSevenPairs) != 0,
                                     (answers & kOneSuit) != 0, gens, yes(kYaoJiuHand),
                                     yes(kTripletsOnly), yes(kAll258Hand));
        }
    }
};

inline constexpr TypeByAnswers kTypeByAnswers;

// What one meld leaves of MeldOutline::allows, by whether it is a sequence and its tile.
struct MeldAllows {
    uint16_t of[2][MAX_CARD_CODE];
};
extern const MeldAllows kMeldAllows;

}  // namespace detail

// What the melds allow, or false when a meld holds no tile code.
inline bool OutlineOf(const STAND_CARD& melds, MeldOutline* outline) {
    MeldOutline found;
    for (int m = 0; m < melds.meldCount && m < MAX_MELDS; ++m) {
        const uint8_t tile = melds.meldCard[m];
        if (tile >= MAX_CARD_CODE) {
            return false;
        }
        found.suits = static_cast<uint8_t>(found.suits | 1 << (tile / 9));
        found.allows &= detail::kMeldAllows.of[melds.meldKind[m] == MELD_SHUN][tile];
    }
    *outline = found;
    return true;
}

// HuTypeByLists of a hand of these shapes, gen count and pair included.
inline uint8_t TypeOf(const suitshapes::SuitShape shapes[3], const MeldOutline& melds,
                      uint8_t listSuits, uint8_t* genCount, uint8_t* jiang) {
    using suitshapes::SuitShape;
    using namespace detail;
    const unsigned w0 = shapes[0].Bits();
    const unsigned w1 = shapes[1].Bits();
    const unsigned w2 = shapes[2].Bits();
    // The tests that must hold in every suit (and that the melds allow), and the pair that
    // must lie in exactly one suit: Standard's and AllTriplets' results add up to 6 when
    // every list answers 1 but one, which answers 2 (the empty lists 3 and 4 count one each).
    // Each "and pair" bit sits one above its test's bit, so one shift lines them up.
    const unsigned all = w0 & w1 & w2 & melds.allows;
    const unsigned justOne = (w0 ^ w1 ^ w2) & ~((w0 & w1) | (w2 & (w0 | w1)));
    const unsigned shapesHeld = all & (justOne >> 1) & (kStandard | kTripletsOnly);
    const unsigned gens = (w0 >> SuitShape::kGensShift) + (w1 >> SuitShape::kGensShift) +
                          (w2 >> SuitShape::kGensShift);
    // As OneSuit: the melds and the held tiles share one suit (no suit, or one bit).
    const unsigned suits = melds.suits | listSuits;
    const unsigned oneSuit = ((0x17u >> suits) & 1) * kOneSuit;
    const unsigned answers =
        shapesHeld | ((all >> 1) & kHandBits) | oneSuit | (gens != 0 ? kAnyGen : 0);
    // The four tiles that make a dragon of seven pairs are not also counted as a gen.
    const bool dragon = (answers & (kSevenPairs | kAnyGen)) == (kSevenPairs | kAnyGen);
    *genCount = static_cast<uint8_t>(gens - dragon);
    // Standard's pair is that of the first list with one, here the one suit with a pair.
    *jiang = INVALID_BYTE;
    if ((shapesHeld & kStandard) != 0) {
        const int pairSuit = (w0 & SuitShape::kSetsAndPair) != 0   ? 0
                             : (w1 & SuitShape::kSetsAndPair) != 0 ? 1
                                                                   : 2;
        *jiang = static_cast<uint8_t>(pairSuit * 9 + shapes[pairSuit].PairFace());
    }
    return kTypeByAnswers.type[answers];
}

// As FlowerPig, for a hand within the tables.
inline bool HuaZhuOf(const MeldOutline& melds, uint8_t listSuits, bool voidRule, uint8_t voidSuit) {
    return (melds.suits | listSuits) == 7 ||
           (voidRule && voidSuit < 3 && ((listSuits >> voidSuit) & 1));
}

// A bit per suit whose shape holds tiles.
inline uint8_t SuitsHeld(const suitshapes::SuitShape shapes[3]) {
    auto holds = [shapes](int s) {
        return (shapes[s].Bits() & suitshapes::SuitShape::kHoldsTiles) != 0;
    };
    return static_cast<uint8_t>(holds(0) | holds(1) << 1 | holds(2) << 2);
}

// The tiles that may complete a hand whose three suits the parts follow (lists 3 and 4 empty),
// in code order: `outside(tile)` for each tile that takes its suit beyond the tables, and
// `within(tile, shapes, suitsWith)` for each other tile whose suit's shape with it may finish
// the hand, with the three suits' shapes and the suits held as the tile leaves them. The
// suits a tile would make a flower pig of are not walked. Returns the last suit walked (-1
// for none) and in `lastTileWalked` whether its face 9 was.
template <typename Outside, typename Within>
inline int WalkCompletingTiles(const SuitTingPart parts[3], const MeldOutline& melds,
                               uint8_t listSuits, bool voidRule, uint8_t voidSuit, Outside outside,
                               Within within, bool* lastTileWalked) {
    suitshapes::SuitShape shapes[3] = {parts[0].Held(), parts[1].Held(), parts[2].Held()};
    int lastSuit = -1;
    for (int s = 0; s < 3; ++s) {
        const uint8_t suitsWith = static_cast<uint8_t>(listSuits | 1 << s);
        const suitshapes::SuitShape a = shapes[(s + 1) % 3];
        const suitshapes::SuitShape b = shapes[(s + 2) % 3];
        // A flower pig with any tile of this suit: JudgeHu stops before the hand type.
        const bool huaZhu = HuaZhuOf(melds, suitsWith, voidRule, voidSuit);
        const int setsNeeded = a.Normal() != 0 && b.Normal() != 0 ? 4 - a.Normal() - b.Normal() : 0;
        const uint16_t mayComplete =
            huaZhu ? 0
                   : parts[s].FacesThatMayComplete(
                         setsNeeded, (melds.allows & suitshapes::SuitShape::kPairs) != 0 &&
                                         a.Pairs() && b.Pairs());
        const uint16_t outsideTables = static_cast<uint16_t>(~parts[s].AddableFaces() & 0x1FF);
        for (unsigned faces = mayComplete | outsideTables; faces != 0; faces &= faces - 1) {
            const int face = std::countr_zero(faces);
            const uint8_t tile = static_cast<uint8_t>(s * 9 + face);
            if ((outsideTables >> face) & 1) {
                outside(tile);
                continue;
            }
            parts[s].WithFace(face, &shapes[s]);
            within(tile, shapes, suitsWith);
            shapes[s] = parts[s].Held();
        }
        if (!huaZhu) {
            lastSuit = s;
            *lastTileWalked = (((mayComplete | outsideTables) >> 8) & 1) != 0;
        }
    }
    return lastSuit;
}

// ---- The win ---------------------------------------------------------------------------------
// Gang melds (every meld but a peng), each one addition to a win.
inline int GangMelds(const STAND_CARD& melds) {
    int gangs = 0;
    for (int m = 0; m < melds.meldCount && m < MAX_MELDS; ++m) {
        gangs += melds.meldKind[m] != MELD_KE;
    }
    return gangs;
}
// Writes a win's list as JudgeHu does (method and tile stay): the type, the turn's addition
// (HU_ADD_TIANHU or HU_ADD_DIHU, 0 for none), one HU_ADD_GEN a gen and one HU_ADD_GANG a gang.
inline void WriteWin(HU_CURT& curt, uint8_t type, uint8_t turnAddition, int gens, int gangs) {
    // Counted in a local: a store to the list could be the count itself as far as the
    // compiler knows, and the count would be read back after each.
    int count = 0;
    curt.nMethod[count++] = type;
    if (turnAddition != 0) {
        curt.nMethod[count++] = turnAddition;
    }
    for (int i = 0; i < gens + gangs; ++i) {
        const uint8_t code = i < gens ? HU_ADD_GEN : HU_ADD_GANG;
        if (count == HU_METHOD_SLOTS) {
            WriteLog("hu method list full, code %d dropped", code);
            continue;
        }
        curt.nMethod[count++] = code;
    }
    curt.methodCount = static_cast<uint8_t>(count);
}

// The fan of a win's type and additions, at most `maxFan`; 0 (logged) for a list that names
// no hand type or an addition of no fan.
inline int FanOf(const HU_CURT& curt, int maxFan) {
    const uint8_t type = curt.methodCount > 0 ? curt.nMethod[0] : 0;
    static constexpr int kTypeFan[] = {1, 2, 3, 3, 3, 4, 4, 4, 5, 5, 6};  // 21..31
    if (type < HU_PING || type > HU_QINGLONGQIDUI) {
        WriteLog("未知的胡类型 发生在ScoreOneHuCal");
        WriteLog("m_HuCurt[nWinChair].nMethod[0] == %d", type);
        return 0;
    }
    int fan = kTypeFan[type - HU_PING];
    for (int i = 1; i < curt.methodCount && i < HU_METHOD_SLOTS; ++i) {
        switch (curt.nMethod[i]) {
            case HU_ADD_TIANHU:
            case HU_ADD_DIHU:
            case HU_ADD_RENHE:
                fan += 6;
                break;
            case HU_ADD_GANGKAI:
            case HU_ADD_GANGPAO:
            case HU_ADD_QIANGGANG:
            case HU_ADD_GEN:
            case HU_ADD_GANG:
                fan += 1;
                break;
            default:
                WriteLog("未知的附加胡类型%d, 发生在ScoreOneHuCal", curt.nMethod[i]);
                return 0;
        }
    }
    return fan < maxFan ? fan : maxFan;
}

}  // namespace handshapes
