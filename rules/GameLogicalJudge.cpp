// Hand judgement of one chair: shapes, hand type, fan, ting lists, peng and gang tests.
// A question about a tile the chair does not hold inserts it, judges and deletes it again.
#include "base/WriteLog.h"
#include "rules/CGameLogical.h"
#include "rules/SuitShapes.h"

// Accepts a tile as long as tile / 9 names one of the suit lists. Codes from MAX_CARD_CODE up can
// still have a list but have no ting part, so they leave before m_tingParts is indexed.
void CGameLogical::InsertToHand(uint8_t chair, uint8_t tile) {
    if (tile / 9 >= SUIT_LIST_COUNT) {
        WriteLog("InsertToHand: no list for tile %d", tile);
        return;
    }
    uint8_t* list = m_PlayerData[chair].suitList[tile / 9];
    if (tile >= MAX_CARD_CODE) {
        ListInsert(list, tile);
        return;
    }
    // A draw or a claim adds to the holding the ting list was built from: its shape is known.
    SuitTingPart& part = m_tingParts[chair][tile / 9];
    // Ask this before the insert. Once the tile is in, the list no longer matches the holding the
    // part describes, and the known shape would go unused.
    const bool followed = part.Holds(list);
    ListInsert(list, tile);
    if (followed) {
        part.NoteAdded(list, tile % 9);
    }
}

// Leaves the ting part alone. InsertToHand followed by this call on the same tile brings the list
// back to the holding it had before.
bool CGameLogical::DeleteFromHand(uint8_t chair, uint8_t tile) {
    if (tile / 9 >= SUIT_LIST_COUNT) {
        WriteLog("DeleteFromHand: no list for tile %d", tile);
        return false;
    }
    return ListDelete(m_PlayerData[chair].suitList[tile / 9], tile);
}

int CGameLogical::CountInHand(uint8_t chair, uint8_t tile) const {
    return tile < MAX_CARD_CODE ? ListFind(m_PlayerData[chair].suitList[tile / 9], tile) : 0;
}

// Splits the hand into sets and one pair. A list answers 0 when it does not split, 1 for sets
// alone and 2 for sets with a pair. With one pair in suit 1 the five lists give 1+2+1+1+1 = 6; a
// second pair would give 7, no pair 5. m_nJiang is reset first, so a failed hand leaves
// INVALID_BYTE there.
bool CGameLogical::Judge32(uint8_t chair) {
    const PLAYER_DATA& hand = m_PlayerData[chair];
    uint8_t pairs[SUIT_LIST_COUNT];
    int sum = 0;
    m_nJiang[chair] = INVALID_BYTE;
    for (int s = 0; s < SUIT_LIST_COUNT; ++s) {
        pairs[s] = INVALID_BYTE;
        // Lists 3 and 4 go to the triplet test because their tiles are not taken as sequences.
        const int result = s < 3 ? ListJudgeNormal32(hand.suitList[s], pairs[s])
                                 : ListJudgePengPeng(hand.suitList[s], pairs[s]);
        if (result == 0) {
            return false;
        }
        sum += result;
    }
    if (sum != 6) {
        return false;
    }
    for (int s = 0; s < SUIT_LIST_COUNT; ++s) {
        if (pairs[s] != INVALID_BYTE) {
            m_nJiang[chair] = pairs[s];
            break;
        }
    }
    return true;
}

bool CGameLogical::IsShunInStandCards(uint8_t chair) const {
    const STAND_CARD& melds = m_StandCard[chair];
    for (int m = 0; m < melds.meldCount && m < MAX_MELDS; ++m) {
        if (melds.meldKind[m] == MELD_SHUN) {
            return true;
        }
    }
    return false;
}

// The same sum of 6 as in Judge32, with sequences barred in the hand and in the melds. The pair
// found here stays local; m_nJiang is left as Judge32 set it.
bool CGameLogical::JudgePengPengHu(uint8_t chair) const {
    if (IsShunInStandCards(chair)) {
        return false;
    }
    int sum = 0;
    for (int s = 0; s < SUIT_LIST_COUNT; ++s) {
        uint8_t pair = INVALID_BYTE;
        const int result = ListJudgePengPeng(m_PlayerData[chair].suitList[s], pair);
        if (result == 0) {
            return false;
        }
        sum += result;
    }
    return sum == 6;
}

// A single meld of whatever kind ends this hand, since its tiles are no longer held as pairs.
bool CGameLogical::JudgeQiQiaoDui(uint8_t chair) const {
    if (m_StandCard[chair].meldCount != 0) {
        return false;
    }
    for (int s = 0; s < 3; ++s) {
        if (!ListJudgeDui(m_PlayerData[chair].suitList[s])) {
            return false;
        }
    }
    return true;
}

bool CGameLogical::MeldsAreYaoJiu(uint8_t chair) const {
    const STAND_CARD& melds = m_StandCard[chair];
    for (int m = 0; m < melds.meldCount && m < MAX_MELDS; ++m) {
        // A meld stores one tile for the whole group. For a sequence that tile stands for three
        // different ones, so it needs another test than a group of equal tiles.
        const bool fits = melds.meldKind[m] == MELD_SHUN ? IsYaoQi(melds.meldCard[m])
                                                         : IsYaoJiu(melds.meldCard[m]);
        if (!fits) {
            return false;
        }
    }
    return true;
}

bool CGameLogical::JudgeYaoJiuHu(uint8_t chair) const {
    if (!MeldsAreYaoJiu(chair)) {
        return false;
    }
    // A cheap scan over the held tiles that can turn the hand down before the suits are judged one
    // by one below.
    for (int s = 0; s < 3; ++s) {
        const uint8_t* list = m_PlayerData[chair].suitList[s];
        for (int i = 1; i <= list[0]; ++i) {
            if (Is456(list[i])) {
                return false;
            }
        }
    }
    for (int s = 0; s < 3; ++s) {
        if (!ListJudgeYaoJiu(m_PlayerData[chair].suitList[s])) {
            return false;
        }
    }
    return true;
}

bool CGameLogical::MeldsAre258(uint8_t chair) const {
    const STAND_CARD& melds = m_StandCard[chair];
    for (int m = 0; m < melds.meldCount && m < MAX_MELDS; ++m) {
        if (!Is258(melds.meldCard[m])) {
            return false;
        }
    }
    return true;
}

// Looks at tiles only and says nothing about the shape. HuTypeOf therefore asks it only after the
// all-triplets test has passed.
bool CGameLogical::Judge258(uint8_t chair) const {
    if (IsShunInStandCards(chair) || !MeldsAre258(chair)) {
        return false;
    }
    for (int s = 0; s < SUIT_LIST_COUNT; ++s) {
        const uint8_t* list = m_PlayerData[chair].suitList[s];
        for (int i = 1; i <= list[0]; ++i) {
            if (!Is258(list[i])) {
                return false;
            }
        }
    }
    return true;
}

// A suit of -1 means no tile met so far. The melds fix the suit first, then each list that is not
// empty must have the same index. Lists 3 and 4 count as suits of their own here, and a chair
// without melds or tiles passes.
bool CGameLogical::JudgeQingYiSe(uint8_t chair) const {
    int suit = -1;
    const STAND_CARD& melds = m_StandCard[chair];
    for (int m = 0; m < melds.meldCount && m < MAX_MELDS; ++m) {
        if (melds.meldCard[m] >= MAX_CARD_CODE) {
            WriteLog("牌类型错误，发生在 JudgeQingYiSe");
            return false;
        }
        const int meldSuit = melds.meldCard[m] / 9;
        if (suit != -1 && meldSuit != suit) {
            return false;
        }
        suit = meldSuit;
    }
    for (int s = 0; s < SUIT_LIST_COUNT; ++s) {
        if (m_PlayerData[chair].suitList[s][0] == 0) {
            continue;
        }
        if (suit != -1 && s != suit) {
            return false;
        }
        suit = s;
    }
    return true;
}

// Counts tiles held four times, relying on equal tiles lying side by side. The bound keeps i + 3
// within the list: for 3,3,3,3,5 the count is 5, so i = 1 is compared with entry 4, one gen is
// found and i jumps to 5, which ends the loop. Lists shorter than four never enter it.
int CGameLogical::ListGenCount(const uint8_t* list) {
    const int count = list[0];
    int gens = 0;
    int i = 1;
    while (i < count - 2) {
        if (list[i + 3] == list[i]) {
            ++gens;
            i += 4;
        } else {
            ++i;
        }
    }
    return gens;
}

// Counts held tiles only; four equal tiles in a meld are not a gen here but are counted by
// RecordWin as a gang.
int CGameLogical::JudgeGen(uint8_t chair) const {
    int gens = 0;
    for (int s = 0; s < 3; ++s) {
        gens += ListGenCount(m_PlayerData[chair].suitList[s]);
    }
    return gens;
}

// True while melds and held tiles together use at most two of the three suits. A tile outside
// those suits is logged and answers false, which JudgeHuaZhu then takes as a hand that may not
// win.
bool CGameLogical::JudgeQueYimen(uint8_t chair) const {
    bool seen[3] = {false, false, false};
    // Marks the suit and answers false as soon as the third one turns up: a meld in suit 0 with
    // tiles in lists 1 and 2 fails at list 2.
    auto countSuit = [&seen](int suit) {
        seen[suit] = true;
        return !(seen[0] && seen[1] && seen[2]);
    };
    const STAND_CARD& melds = m_StandCard[chair];
    for (int m = 0; m < melds.meldCount && m < MAX_MELDS; ++m) {
        if (melds.meldCard[m] >= MAX_CARD_CODE) {
            WriteLog("牌类型错误，发生在 JudgeQueYimen");
            return false;
        }
        if (!countSuit(melds.meldCard[m] / 9)) {
            return false;
        }
    }
    for (int s = 0; s < SUIT_LIST_COUNT; ++s) {
        if (m_PlayerData[chair].suitList[s][0] == 0) {
            continue;
        }
        if (s >= 3) {
            WriteLog("cardtype return error");
            return false;
        }
        if (!countSuit(s)) {
            return false;
        }
    }
    return true;
}

// True bars the chair from winning: it uses all three suits, or under the void-suit rule still
// holds tiles of its void suit. Melds do not count for the second test. The check for a suit below
// 3 comes before the list is indexed, so a larger value means no void suit to test.
bool CGameLogical::JudgeHuaZhu(uint8_t chair) const {
    if (!JudgeQueYimen(chair)) {
        return true;
    }
    const uint8_t voidSuit = m_DingQue[chair].suit;
    return m_bDingQueRule && voidSuit < 3 && m_PlayerData[chair].suitList[voidSuit][0] != 0;
}

namespace {

// The order of the tests decides the type. The last three tests are asked only when needed.
template <typename YaoJiu, typename PengPeng, typename Jiang>
constexpr uint8_t HuTypeOf(bool standard, bool sevenPairs, bool oneSuit, uint8_t& genCount,
                           YaoJiu yaoJiuOf, PengPeng pengPengOf, Jiang all258Of) {
    // Comes before the standard shape because a hand can be both. 11223344556677 also splits into
    // four sequences and a pair, but is typed as seven pairs.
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
        // Sits inside the all-triplets branch, so tiles that all pass Judge258 give this type only
        // with that shape, and it is preferred to the one-suit type below.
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

// HuTypeOf for every set of answers, by a bit per answer: the hand type of tables. The bits
// are placed where TypeOf finds them in the suits' words: kSets and kTriplets (bits 0 and 2)
// for the standard and the all-triplets shape, kPairs, kYaoJiu and kAll258 moved down one.
constexpr unsigned kStandard = suitshapes::SuitShape::kSets;
constexpr unsigned kTripletsOnly = suitshapes::SuitShape::kTriplets;
constexpr unsigned kSevenPairs = suitshapes::SuitShape::kPairs >> 1;
constexpr unsigned kYaoJiuHand = suitshapes::SuitShape::kYaoJiu >> 1;
constexpr unsigned kAll258Hand = suitshapes::SuitShape::kAll258 >> 1;
constexpr unsigned kHandBits = kSevenPairs | kYaoJiuHand | kAll258Hand;
constexpr unsigned kOneSuit = 1 << 6;
constexpr unsigned kAnyGen = 1 << 7;
constexpr unsigned kAnswerSets = 1 << 8;
// TypeOf shifts the "and pair" bits down by one to meet the bits of their tests. If the shape bits
// are ever moved, this stops the build instead of giving wrong hand types.
static_assert(suitshapes::SuitShape::kSetsAndPair == kStandard << 1 &&
              suitshapes::SuitShape::kTripletsAndPair == kTripletsOnly << 1);
// The answers share one table index, so none may overlap. The two bits added here must stay clear
// of those taken over from SuitShape.
static_assert(((kStandard | kTripletsOnly | kHandBits) & (kOneSuit | kAnyGen)) == 0 &&
              ((kStandard | kTripletsOnly) & kHandBits) == 0);

struct TypeByAnswers {
    uint8_t type[kAnswerSets] = {};

    // Fills the table by running HuTypeOf itself over all 256 sets of answers, so a change to the
    // order of its tests reaches both ways of judging a hand.
    constexpr TypeByAnswers() {
        for (unsigned answers = 0; answers < kAnswerSets; ++answers) {
            auto yes = [answers](unsigned bit) { return [=] { return (answers & bit) != 0; }; };
            // For the type it matters only whether there is a gen, so 1 stands for any number. The
            // decrement for a dragon hits this local copy; TypeOf works out the real count itself.
            uint8_t gens = (answers & kAnyGen) != 0 ? 1 : 0;
            type[answers] = HuTypeOf((answers & kStandard) != 0, (answers & kSevenPairs) != 0,
                                     (answers & kOneSuit) != 0, gens, yes(kYaoJiuHand),
                                     yes(kTripletsOnly), yes(kAll258Hand));
        }
    }
};

constexpr TypeByAnswers kTypeByAnswers;

// What one meld leaves of MeldOutline::allows, by whether it is a sequence and its tile.
struct MeldAllows {
    uint16_t of[2][MAX_CARD_CODE];
};

MeldAllows MakeMeldAllows() {
    using suitshapes::SuitShape;
    auto unless = [](bool fits, uint16_t bit) {
        return static_cast<uint16_t>(fits ? 0xFFFF : ~bit);
    };
    MeldAllows made{};
    for (int shun = 0; shun < 2; ++shun) {
        for (uint8_t tile = 0; tile < MAX_CARD_CODE; ++tile) {
            const bool yaoJiu = shun ? CGameLogical::IsYaoQi(tile) : CGameLogical::IsYaoJiu(tile);
            // Each factor is all ones or lacks a single bit, so the product keeps just what the
            // meld permits. Every meld clears kPairs, matching JudgeQiQiaoDui, and a sequence also
            // clears kTriplets, matching JudgePengPengHu.
            made.of[shun][tile] = static_cast<uint16_t>(
                unless(false, SuitShape::kPairs) & unless(!shun, SuitShape::kTriplets) &
                unless(yaoJiu, SuitShape::kYaoJiu) &
                unless(CGameLogical::Is258(tile), SuitShape::kAll258));
        }
    }
    return made;
}

const MeldAllows kMeldAllows = MakeMeldAllows();

// The helpers below make up JudgeHu of a hand within the tables, written out here so that
// they fold into one function there.

inline bool OutlineOf(const STAND_CARD& melds, MeldOutline* outline) {
    // Built in a local and copied out at the end, so the caller's outline is unchanged when a meld
    // tile lies outside the tables.
    MeldOutline found;
    for (int m = 0; m < melds.meldCount && m < MAX_MELDS; ++m) {
        const uint8_t tile = melds.meldCard[m];
        if (tile >= MAX_CARD_CODE) {
            return false;
        }
        // One bit per suit used by the melds, while allows loses a bit for each hand type a meld
        // rules out. Melds in suits 0 and 2 give suits = 5.
        found.suits = static_cast<uint8_t>(found.suits | 1 << (tile / 9));
        found.allows &= kMeldAllows.of[melds.meldKind[m] == MELD_SHUN][tile];
    }
    *outline = found;
    return true;
}

// A suit whose list is the one its ting part followed last, or that with the tile added
// since, takes the part's shape; any other is looked up from its list.
[[gnu::always_inline]] inline bool ShapesOf(const PLAYER_DATA& hand, const SuitTingPart parts[3],
                                            suitshapes::SuitShape shapes[3], uint8_t* listSuits) {
    // The tables cover suits 0 to 2 only. A single tile in list 3 or 4 sends the caller to the
    // judgement by lists.
    if ((hand.suitList[3][0] | hand.suitList[4][0]) != 0) {
        return false;
    }
    // Unrolled, each walk knows its suit's codes and the three walks overlap.
#pragma GCC unroll 3
    for (int s = 0; s < 3; ++s) {
        const uint8_t* list = hand.suitList[s];
        if (parts[s].Holds(list)) {
            shapes[s] = parts[s].Held();
        } else if (parts[s].HoldsAdded(list)) {
            shapes[s] = parts[s].Added();
        } else if (!suitshapes::ShapeOfSuitList(list, s, &shapes[s])) {
            return false;
        }
    }
    // Takes the suit's presence from its shape rather than from the list. Tiles in suits 1 and 2
    // make listSuits 6.
    auto holds = [shapes](int s) {
        return (shapes[s].Bits() & suitshapes::SuitShape::kHoldsTiles) != 0;
    };
    *listSuits = static_cast<uint8_t>(holds(0) | holds(1) << 1 | holds(2) << 2);
    return true;
}

// JudgeHuTypeByLists of a hand of these shapes, gen count and pair included.
inline uint8_t TypeOf(const suitshapes::SuitShape shapes[3], const MeldOutline& melds,
                      uint8_t listSuits, uint8_t* genCount, uint8_t* jiang) {
    using suitshapes::SuitShape;
    const unsigned w0 = shapes[0].Bits();
    const unsigned w1 = shapes[1].Bits();
    const unsigned w2 = shapes[2].Bits();
    // The tests that must hold in every suit (and that the melds allow), and the pair that
    // must lie in exactly one suit: Judge32's and JudgePengPengHu's results add up to 6 when
    // every list answers 1 but one, which answers 2 (the empty lists 3 and 4 count one each).
    // Each "and pair" bit sits one above its test's bit, so one shift lines them up.
    const unsigned all = w0 & w1 & w2 & melds.allows;
    // Bits set in exactly one of the three words. The exclusive or also keeps bits set in all
    // three, which the mask removes: a pair bit in one suit gives 1 & ~0 = 1, in two suits 0, in
    // three suits 1 & ~1 = 0.
    const unsigned justOne = (w0 ^ w1 ^ w2) & ~((w0 & w1) | (w2 & (w0 | w1)));
    // A shape counts when its test holds in all suits and its "and pair" bit in just one. Two
    // suits that each bring a pair therefore fail, as a sum of 7 does in Judge32.
    const unsigned shapesHeld = all & (justOne >> 1) & (kStandard | kTripletsOnly);
    // Shifted down without a mask, so the gen count must remain the topmost field of the word.
    const unsigned gens = (w0 >> SuitShape::kGensShift) + (w1 >> SuitShape::kGensShift) +
                          (w2 >> SuitShape::kGensShift);
    // As JudgeQingYiSe: the melds and the held tiles share one suit (no suit, or one bit).
    const unsigned suits = melds.suits | listSuits;
    // 0x17 is binary 10111, a table of one-bit answers indexed by the suit mask. Masks 0, 1, 2 and
    // 4 name at most one suit and read 1; masks 3, 5, 6 and 7 read 0.
    const unsigned oneSuit = ((0x17u >> suits) & 1) * kOneSuit;
    const unsigned answers =
        shapesHeld | ((all >> 1) & kHandBits) | oneSuit | (gens != 0 ? kAnyGen : 0);
    // The four tiles that make a dragon of seven pairs are not also counted as a gen.
    const bool dragon = (answers & (kSevenPairs | kAnyGen)) == (kSevenPairs | kAnyGen);
    *genCount = static_cast<uint8_t>(gens - dragon);
    // Judge32's pair is that of the first list with one, here the one suit with a pair.
    *jiang = INVALID_BYTE;
    // Exactly one suit has the pair once the standard shape holds, so suit 2 needs no test of its
    // own. Suit 2 with pair face 4 gives tile 2 * 9 + 4 = 22.
    if ((shapesHeld & kStandard) != 0) {
        const int pairSuit = (w0 & SuitShape::kSetsAndPair) != 0   ? 0
                             : (w1 & SuitShape::kSetsAndPair) != 0 ? 1
                                                                   : 2;
        *jiang = static_cast<uint8_t>(pairSuit * 9 + shapes[pairSuit].PairFace());
    }
    return kTypeByAnswers.type[answers];
}

// As JudgeQueYimen and JudgeHuaZhu, for a hand within the tables.
inline bool HuaZhuOf(const MeldOutline& melds, uint8_t listSuits, bool voidRule, uint8_t voidSuit) {
    // A mask of 7 has all three suit bits set. The void suit is looked for among the held tiles
    // only, not in the melds.
    return (melds.suits | listSuits) == 7 ||
           (voidRule && voidSuit < 3 && ((listSuits >> voidSuit) & 1));
}

}  // namespace

// The gen count must be stored before HuTypeOf runs, which takes it by reference and lowers it for
// a dragon of seven pairs. Judge32 is run for its effect on m_nJiang as well as for its answer.
uint8_t CGameLogical::JudgeHuTypeByLists(uint8_t chair) {
    m_nGenCount[chair] = static_cast<uint8_t>(JudgeGen(chair));
    const bool standard = Judge32(chair);
    const bool sevenPairs = JudgeQiQiaoDui(chair);
    const bool oneSuit = JudgeQingYiSe(chair);
    return HuTypeOf(
        standard, sevenPairs, oneSuit, m_nGenCount[chair], [&] { return JudgeYaoJiuHu(chair); },
        [&] { return JudgePengPengHu(chair); }, [&] { return Judge258(chair); });
}

bool CGameLogical::OutlineMelds(uint8_t chair, MeldOutline* melds) const {
    return OutlineOf(m_StandCard[chair], melds);
}

// The outputs may be used only after a true result. On false the hand lies outside the tables and
// some of them may already have been written.
bool CGameLogical::ShapesOfHand(uint8_t chair, MeldOutline* melds, uint8_t* listSuits,
                                suitshapes::SuitShape shapes[3]) const {
    return OutlineOf(m_StandCard[chair], melds) &&
           ShapesOf(m_PlayerData[chair], m_tingParts[chair], shapes, listSuits);
}

bool CGameLogical::IsHuaZhuOf(uint8_t chair, const MeldOutline& melds, uint8_t listSuits) const {
    return HuaZhuOf(melds, listSuits, m_bDingQueRule != 0, m_DingQue[chair].suit);
}

// Stores the gen count and the pair of the judged hand as a side effect, just as
// JudgeHuTypeByLists does.
uint8_t CGameLogical::HuTypeOfShapes(uint8_t chair, const MeldOutline& melds, uint8_t listSuits,
                                     const suitshapes::SuitShape shapes[3]) {
    return TypeOf(shapes, melds, listSuits, &m_nGenCount[chair], &m_nJiang[chair]);
}

// Gives the type alone, or 0 if the hand does not win. Unlike JudgeHu it does not apply the suit
// restrictions and records no win.
uint8_t CGameLogical::JudgeHuType(uint8_t chair) {
    MeldOutline melds;
    uint8_t listSuits = 0;
    suitshapes::SuitShape shapes[3];
    if (!ShapesOfHand(chair, &melds, &listSuits, shapes)) {
        return JudgeHuTypeByLists(chair);
    }
    return HuTypeOfShapes(chair, melds, listSuits, shapes);
}

// A full list drops the code and keeps what is there. RecordWin ignores the answer, so the win
// stands without the extras that did not fit.
bool CGameLogical::AddHuMethod(uint8_t chair, uint8_t code) {
    HU_CURT& curt = m_HuCurt[chair];
    if (curt.methodCount >= HU_METHOD_SLOTS) {
        WriteLog("hu method list full, code %d dropped", code);
        return false;
    }
    curt.nMethod[curt.methodCount++] = code;
    return true;
}

// Decides whether the hand wins and, if so, records it in m_HuCurt for JudgeFan. A hand that does
// not win leaves m_HuCurt as it was, so callers trying several tiles must not read it after a
// false result.
bool CGameLogical::JudgeHu(uint8_t chair) {
    MeldOutline melds;
    uint8_t listSuits = 0;
    suitshapes::SuitShape shapes[3];
    if (!OutlineOf(m_StandCard[chair], &melds) ||
        !ShapesOf(m_PlayerData[chair], m_tingParts[chair], shapes, &listSuits)) {
        return !JudgeHuaZhu(chair) && RecordWin(chair, JudgeHuTypeByLists(chair));
    }
    // Comes before the type is worked out, so a hand barred here leaves m_nGenCount and m_nJiang
    // with their earlier values.
    if (HuaZhuOf(melds, listSuits, m_bDingQueRule != 0, m_DingQue[chair].suit)) {
        return false;
    }
    const uint8_t type = TypeOf(shapes, melds, listSuits, &m_nGenCount[chair], &m_nJiang[chair]);
    return type != 0 && RecordWin(chair, type);
}

bool CGameLogical::RecordWin(uint8_t chair, uint8_t type) {
    if (type < HU_PING || type > HU_QINGLONGQIDUI) {
        return false;
    }
    HU_CURT& curt = m_HuCurt[chair];
    // Starts the list afresh, discarding the codes of an earlier judgement. Slot 0 is always the
    // hand type and the extras follow from slot 1, the layout JudgeFan reads.
    curt.methodCount = 1;
    curt.nMethod[0] = type;
    // On the first turn the banker and the other chairs get different codes. Later, a chair with
    // fewer than two draws still gets the extra if the turn is its own.
    if (m_Config.m_nGameMode == MODE_BLOOD_FIGHT) {
        if (m_bFirstTurn) {
            AddHuMethod(chair, chair == m_nBanker ? HU_ADD_TIANHU : HU_ADD_DIHU);
        } else if (m_nDrawCount[chair] < 2 && chair == m_nCurrentChair) {
            AddHuMethod(chair, HU_ADD_DIHU);
        }
    }
    const STAND_CARD& melds = m_StandCard[chair];
    // Until the chair has won, each winning judgement refreshes these two counts. Once huCount is
    // above 0 they stay fixed: a first win with one gen adds one gen to the later wins too,
    // whatever the hand then holds.
    if (m_PlayerData[chair].huCount == 0) {
        int gangs = 0;
        for (int m = 0; m < melds.meldCount && m < MAX_MELDS; ++m) {
            gangs += melds.meldKind[m] != MELD_KE;
        }
        m_nFirstGen[chair] = m_nGenCount[chair];
        m_nFirstGang[chair] = static_cast<uint8_t>(gangs);
    }
    for (int i = 0; i < m_nFirstGen[chair]; ++i) {
        AddHuMethod(chair, HU_ADD_GEN);
    }
    for (int i = 0; i < m_nFirstGang[chair]; ++i) {
        AddHuMethod(chair, HU_ADD_GANG);
    }
    return true;
}

// Needs a win recorded by JudgeHu; with none the type reads 0, which is logged and scores 0.
// Otherwise the fan of the type and of the extras are added and capped at m_nMaxFan: HU_PING with
// two gens and a gang makes 1 + 2 + 1 = 4 before the cap.
int CGameLogical::JudgeFan(uint8_t chair) const {
    const HU_CURT& curt = m_HuCurt[chair];
    const uint8_t type = curt.methodCount > 0 ? curt.nMethod[0] : 0;
    static const int kTypeFan[] = {1, 2, 3, 3, 3, 4, 4, 4, 5, 5, 6};  // 21..31
    if (type < HU_PING || type > HU_QINGLONGQIDUI) {
        WriteLog("未知的胡类型 发生在ScoreOneHuCal");
        WriteLog("m_HuCurt[nWinChair].nMethod[0] == %d", type);
        return 0;
    }
    // Indexes by distance from HU_PING, so the hand type codes must stay consecutive and in the
    // order of the table.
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
                // An unknown extra voids the whole score, not just its own share.
                return 0;
        }
    }
    return fan < m_Config.m_nMaxFan ? fan : m_Config.m_nMaxFan;
}

// Puts the hand back as it was, but a win stays recorded in m_HuCurt. CardFunKeInHu clears it
// after each try.
bool CGameLogical::JudgeHuWith(uint8_t chair, uint8_t tile) {
    InsertToHand(chair, tile);
    const bool wins = JudgeHu(chair);
    DeleteFromHand(chair, tile);
    return wins;
}

// Tells whether the chair would still be one tile from winning with all its copies of this tile
// gone, which is what a gang does to the hand. The copies are put back before the answer is given,
// but a win already recorded in m_HuCurt is cleared.
bool CGameLogical::CardFunKeInHu(uint8_t chair, uint8_t suit, uint8_t tile) {
    if (tile >= MAX_CARD_CODE || suit != tile / 9) {
        WriteLog("CardFunKeInHu error!");
        return false;
    }
    uint8_t* list = m_PlayerData[chair].suitList[suit];
    const int copies = ListFind(list, tile);
    for (int i = 0; i < copies; ++i) {
        ListDelete(list, tile);
    }
    bool ready = false;
    for (uint8_t code = 0; code < MAX_CARD_CODE && !ready; ++code) {
        // The gang uses up all four copies, so this tile can no longer be the winning one.
        if (code == tile) {
            continue;
        }
        ready = JudgeHuWith(chair, code);
        m_HuCurt[chair].clear();
    }
    for (int i = 0; i < copies; ++i) {
        ListInsert(list, tile);
    }
    return ready;
}

bool CGameLogical::FindPeng(uint8_t chair) {
    const uint8_t tile = m_OutCard.card;
    if (tile >= MAX_CARD_CODE) {
        WriteLog("错误的牌类型，发生在FindPeng");
        return false;
    }
    // In this mode a chair that has already won may not claim a peng.
    if (m_Config.m_nGameMode == MODE_BLOOD_FLOW && m_PlayerData[chair].huCount > 0) {
        return false;
    }
    if (m_bDingQueRule && tile / 9 == m_DingQue[chair].suit) {
        return false;
    }
    const int copies = CountInHand(chair, tile);
    // Two copies complete the triplet with the discard; with three, one stays in the hand.
    return copies == 2 || copies == 3;
}

bool CGameLogical::FindMingGangCome(uint8_t chair) {
    const uint8_t tile = m_OutCard.card;
    if (tile >= MAX_CARD_CODE) {
        WriteLog("错误的牌类型，发生在FindMingGangCome");
        return false;
    }
    if (m_bDingQueRule && tile / 9 == m_DingQue[chair].suit) {
        return false;
    }
    // Three held copies and the discard make the four.
    if (CountInHand(chair, tile) != 3) {
        return false;
    }
    // A chair that has won may take the gang only if it stays ready without these tiles. The
    // costly trial of all codes is therefore skipped before the first win.
    return m_PlayerData[chair].huCount == 0 || CardFunKeInHu(chair, tile / 9, tile);
}

// Appends to m_GangMine without emptying it, sharing its five slots with FindWanGang. True means
// at least one entry was added by this call.
bool CGameLogical::FindAnGang(uint8_t chair) {
    bool found = false;
    for (int s = 0; s < SUIT_LIST_COUNT; ++s) {
        const uint8_t* list = m_PlayerData[chair].suitList[s];
        // ListFind of every tile at once; the tests below only take tiles out and put them back.
        uint8_t copies[MAX_CARD_CODE + 1] = {};  // the last counts codes outside the set
        for (int i = 1; i <= list[0] && i < LIST_SIZE; ++i) {
            ++copies[list[i] < MAX_CARD_CODE ? list[i] : MAX_CARD_CODE];
        }
        int i = 1;
        while (i <= list[0]) {
            const uint8_t tile = list[i];
            if (tile >= MAX_CARD_CODE || copies[tile] != 4) {
                ++i;
                continue;
            }
            const bool voidSuit = m_bDingQueRule && s == m_DingQue[chair].suit;
            // CardFunKeInHu changes this very list while it is being walked. The walk goes on
            // correctly because the copies are back in place when it returns.
            if (!voidSuit && (m_PlayerData[chair].huCount == 0 || CardFunKeInHu(chair, s, tile)) &&
                m_GangMine.count < 5) {
                m_GangMine.card[m_GangMine.count] = tile;
                m_GangMine.cmd[m_GangMine.count] = CMD_AN_GANG;
                ++m_GangMine.count;
                found = true;
            }
            // Steps over all four copies, so a tile is offered once.
            i += 4;
        }
    }
    return found;
}

// Looks for a held tile that matches one of the chair's own triplet melds and so can extend it to
// four.
bool CGameLogical::FindWanGang(uint8_t chair) {
    bool found = false;
    const STAND_CARD& melds = m_StandCard[chair];
    for (int m = 0; m < melds.meldCount && m < MAX_MELDS; ++m) {
        if (melds.meldKind[m] != MELD_KE) {
            continue;
        }
        const uint8_t tile = melds.meldCard[m];
        if (tile >= MAX_CARD_CODE) {
            WriteLog("错误的牌类型，发生在FindMingGangCome");
            return false;
        }
        if (CountInHand(chair, tile) > 0 && m_GangMine.count < 5) {
            m_GangMine.card[m_GangMine.count] = tile;
            m_GangMine.cmd[m_GangMine.count] = CMD_WAN_GANG;
            ++m_GangMine.count;
            found = true;
        }
    }
    return found;
}

// Finds the highest fan the chair could reach with one more tile. Without a drawn tile it tries
// the ting list of the hand as it stands; with one it first tries each possible discard. m_nHuList
// is overwritten on the way and ends up with the list of the last holding tried.
int CGameLogical::JudgeDajiao(uint8_t chair) {
    PLAYER_DATA& hand = m_PlayerData[chair];
    int best = 0;
    // Best fan over the current ting list; clearAfterEach follows the two callers' rules.
    auto bestOfTingList = [&](bool clearAfterEach) {
        const uint8_t* list = m_nHuList[chair];
        for (int i = 1; i <= list[0]; ++i) {
            InsertToHand(chair, list[i]);
            if (JudgeHu(chair)) {
                // Must directly follow a successful JudgeHu, whose record in m_HuCurt it scores.
                const int fan = JudgeFan(chair);
                best = fan > best ? fan : best;
            }
            if (clearAfterEach) {
                m_HuCurt[chair].clear();
            }
            DeleteFromHand(chair, list[i]);
        }
    };
    if (hand.drawnCard == INVALID_BYTE) {
        SetHuList(chair);
        bestOfTingList(true);
        return best;
    }
    if (hand.drawnCard >= MAX_CARD_CODE) {
        WriteLog("错误的牌类型，发生在JudgeDajiao1");
        return 0;
    }
    // The drawn tile is kept apart from the suit lists, so it joins them for the trials and is
    // taken out again at the end.
    InsertToHand(chair, hand.drawnCard);
    for (int s = 0; s < 3; ++s) {
        uint8_t* list = hand.suitList[s];
        for (int i = 1; i <= list[0]; ++i) {
            // Discarding another copy of the same tile leaves the same hand. In a list 3,3,5 only
            // the first 3 and the 5 are tried.
            if (i > 1 && list[i] == list[i - 1]) {
                continue;
            }
            const uint8_t tile = list[i];
            ListDelete(list, tile);
            SetHuList(chair);
            bestOfTingList(false);
            // Back in its place before i moves on, so the walk sees the same list at each step.
            ListInsert(list, tile);
        }
    }
    DeleteFromHand(chair, hand.drawnCard);
    return best;
}

// Counts the copies this chair cannot see in its own hand: those still in the wall from
// m_nCountAllot on and those in the other chairs' lists. One in the wall and two with another
// chair give 3. Melds are not counted.
uint8_t CGameLogical::FindNotOutCardCount(uint8_t chair, uint8_t tile) const {
    int copies = 0;
    for (int i = m_nCountAllot; i < ALL_CARD_COUNT; ++i) {
        copies += m_nCardBuf[i] == tile;
    }
    for (uint8_t other = 0; other < GAME_PLAYER; ++other) {
        if (other != chair) {
            copies += CountInHand(other, tile);
        }
    }
    return static_cast<uint8_t>(copies);
}
