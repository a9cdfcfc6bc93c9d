/*
 * Judges a hand from its concealed lists and melds by walking every list, without keeping state
 * between calls. HuTypeByLists drives the walk: it takes the gen count, the standard shape, seven
 * pairs and one suit up front, then hands the remaining tests to HuTypeOf as callbacks that run
 * only if the choice reaches them. The flower pig questions stand apart from the type and are
 * asked separately. The mask table built here serves the other route, where OutlineOf combines one
 * entry per meld, so a changed meld rule must be changed in both places.
 */
#include "rules/HandShapes.h"

#include "rules/CGameLogical.h"

namespace handshapes {

namespace {

bool EveryHandTile(const Lists& lists, int listCount, bool (*test)(uint8_t)) {
    for (int s = 0; s < listCount; ++s) {
        for (int i = 1; i <= lists[s][0]; ++i) {
            if (!test(lists[s][i])) {
                return false;
            }
        }
    }
    return true;
}

// Looks at lists 0-2 only; tiles in lists 3 and 4 go unnoticed by the tests built on this.
bool EverySuitList(const Lists& lists, bool (*test)(const uint8_t*)) {
    for (int s = 0; s < 3; ++s) {
        if (!test(lists[s])) {
            return false;
        }
    }
    return true;
}

// Whether every meld fits(kind, tile).
template <typename Fits>
bool EveryMeld(const STAND_CARD& melds, Fits fits) {
    for (int m = 0; m < melds.meldCount && m < MAX_MELDS; ++m) {
        if (!fits(melds.meldKind[m], melds.meldCard[m])) {
            return false;
        }
    }
    return true;
}

// Each entry is ANDed into the outline, so a meld can only clear bits. Every meld clears kPairs,
// just as SevenPairs refuses a hand with melds, and a sequence also clears kTriplets.
detail::MeldAllows MakeMeldAllows() {
    using suitshapes::SuitShape;
    auto unless = [](bool fits, uint16_t bit) {
        return static_cast<uint16_t>(fits ? 0xFFFF : ~bit);
    };
    detail::MeldAllows made{};
    for (int shun = 0; shun < 2; ++shun) {
        for (uint8_t tile = 0; tile < MAX_CARD_CODE; ++tile) {
            const bool yaoJiu = shun ? CGameLogical::IsYaoQi(tile) : CGameLogical::IsYaoJiu(tile);
            // A sequence does not clear kAll258 by itself, though All258 refuses one: HuTypeOf
            // asks that test only after all-triplets, which a sequence has already failed.
            made.of[shun][tile] = static_cast<uint16_t>(
                unless(false, SuitShape::kPairs) & unless(!shun, SuitShape::kTriplets) &
                unless(yaoJiu, SuitShape::kYaoJiu) &
                unless(CGameLogical::Is258(tile), SuitShape::kAll258));
        }
    }
    return made;
}

}  // namespace

const detail::MeldAllows detail::kMeldAllows = MakeMeldAllows();

bool Standard(const Lists& lists, uint8_t* jiang) {
    uint8_t pairs[SUIT_LIST_COUNT];
    int sum = 0;
    *jiang = INVALID_BYTE;
    for (int s = 0; s < SUIT_LIST_COUNT; ++s) {
        pairs[s] = INVALID_BYTE;
        const int result = s < 3 ? CGameLogical::ListJudgeNormal32(lists[s], pairs[s])
                                 : CGameLogical::ListJudgePengPeng(lists[s], pairs[s]);
        // The sum alone would not catch a failed list: 0+2+2+1+1 also makes 6.
        if (result == 0) {
            return false;
        }
        sum += result;
    }
    // A list answers 1 without a pair and 2 with one, so one pair in five lists gives 1+1+2+1+1 =
    // 6. No pair gives 5, two give 7.
    if (sum != 6) {
        return false;
    }
    for (int s = 0; s < SUIT_LIST_COUNT; ++s) {
        if (pairs[s] != INVALID_BYTE) {
            *jiang = pairs[s];
            break;
        }
    }
    return true;
}

bool HasSequenceMeld(const STAND_CARD& melds) {
    return !EveryMeld(melds, [](uint8_t kind, uint8_t) { return kind != MELD_SHUN; });
}

bool AllTriplets(const Lists& lists, const STAND_CARD& melds) {
    if (HasSequenceMeld(melds)) {
        return false;
    }
    int sum = 0;
    for (int s = 0; s < SUIT_LIST_COUNT; ++s) {
        uint8_t pair = INVALID_BYTE;
        const int result = CGameLogical::ListJudgePengPeng(lists[s], pair);
        if (result == 0) {
            return false;
        }
        sum += result;
    }
    return sum == 6;
}

// Nothing here counts to seven: the caller must pass a hand of full size.
bool SevenPairs(const Lists& lists, const STAND_CARD& melds) {
    if (melds.meldCount != 0) {
        return false;
    }
    return EverySuitList(lists, &CGameLogical::ListJudgeDui);
}

bool MeldsAreYaoJiu(const STAND_CARD& melds) {
    return EveryMeld(melds, [](uint8_t kind, uint8_t tile) {
        return kind == MELD_SHUN ? CGameLogical::IsYaoQi(tile) : CGameLogical::IsYaoJiu(tile);
    });
}

bool YaoJiu(const Lists& lists, const STAND_CARD& melds) {
    if (!MeldsAreYaoJiu(melds) ||
        !EveryHandTile(lists, 3, [](uint8_t tile) { return !CGameLogical::Is456(tile); })) {
        return false;
    }
    return EverySuitList(lists, &CGameLogical::ListJudgeYaoJiu);
}

bool MeldsAre258(const STAND_CARD& melds) {
    return EveryMeld(melds, [](uint8_t, uint8_t tile) { return CGameLogical::Is258(tile); });
}

bool All258(const Lists& lists, const STAND_CARD& melds) {
    // Does not check that the tiles form triplets; HuTypeOf asks AllTriplets first.
    return !HasSequenceMeld(melds) && MeldsAre258(melds) &&
           EveryHandTile(lists, SUIT_LIST_COUNT, &CGameLogical::Is258);
}

// A suit of -1 means none seen yet, so a hand with no tiles at all passes. Melds give their suit
// by code (20 / 9 = 2), concealed tiles by the index of their list.
bool OneSuit(const Lists& lists, const STAND_CARD& melds) {
    int suit = -1;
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
        if (lists[s][0] == 0) {
            continue;
        }
        if (suit != -1 && s != suit) {
            return false;
        }
        suit = s;
    }
    return true;
}

// Concealed tiles only: a gang meld is counted by GangMelds instead.
int Gens(const Lists& lists) {
    int gens = 0;
    for (int s = 0; s < 3; ++s) {
        gens += CGameLogical::ListGenCount(lists[s]);
    }
    return gens;
}

bool LacksASuit(const Lists& lists, const STAND_CARD& melds) {
    bool seen[3] = {false, false, false};
    auto countSuit = [&seen](int suit) {
        seen[suit] = true;
        return !(seen[0] && seen[1] && seen[2]);
    };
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
        if (lists[s][0] == 0) {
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

bool FlowerPig(const Lists& lists, const STAND_CARD& melds, bool voidRule, uint8_t voidSuit) {
    // A tile of no suit makes LacksASuit answer false, so such a hand counts as a flower pig too.
    if (!LacksASuit(lists, melds)) {
        return true;
    }
    // Only concealed tiles matter here, and the range check must come before voidSuit is used as
    // an index.
    return voidRule && voidSuit < 3 && lists[voidSuit][0] != 0;
}

uint8_t HuTypeByLists(const Lists& lists, const STAND_CARD& melds, uint8_t* gens, uint8_t* jiang) {
    *gens = static_cast<uint8_t>(Gens(lists));
    const bool standard = Standard(lists, jiang);
    const bool sevenPairs = SevenPairs(lists, melds);
    const bool oneSuit = OneSuit(lists, melds);
    // HuTypeOf takes the gen count by reference and lowers it for a dragon: seven pairs with two
    // gens leave here with 1.
    return HuTypeOf(
        standard, sevenPairs, oneSuit, *gens, [&] { return YaoJiu(lists, melds); },
        [&] { return AllTriplets(lists, melds); }, [&] { return All258(lists, melds); });
}

}  // namespace handshapes
