#include "rules/HandQueries.h"

#include "rules/HandShapes.h"
#include "rules/SuitShapes.h"

namespace {

using suitshapes::SuitShape;

// The rest of WinOf once the type is known: the additions and the fan.
HandWin Completed(const Hand& hand, uint8_t type, HandWin win) {
    if (type < HU_PING || type > HU_QINGLONGQIDUI) {
        win.type = 0;
        return win;
    }
    win.type = type;
    const bool first = hand.huCount == 0;
    handshapes::WriteWin(win.methods, type, hand.turnAddition, first ? win.gens : hand.firstGen,
                         first ? handshapes::GangMelds(hand.melds) : hand.firstGang);
    win.fan = handshapes::FanOf(win.methods, hand.rules.maxFan);
    return win;
}

bool HuaZhuOf(const Hand& hand, const MeldOutline& melds, uint8_t listSuits) {
    return handshapes::HuaZhuOf(melds, listSuits, hand.rules.voidRule, hand.voidSuit);
}

// The melds' outline and each suit's key when the hand lies within the tables.
bool OutlineAndKeys(const Hand& hand, MeldOutline* melds, suitshapes::SuitKey keys[3]) {
    if ((hand.suitList[3][0] | hand.suitList[4][0]) != 0 ||
        !handshapes::OutlineOf(hand.melds, melds)) {
        return false;
    }
    for (int s = 0; s < 3; ++s) {
        const uint8_t* list = hand.suitList[s];
        if ((list[0] != 0 && list[1] / 9 != s) || !suitshapes::KeyOf(list, &keys[s])) {
            return false;
        }
    }
    return true;
}

}  // namespace

HandWin WinOf(const Hand& hand) {
    HandWin win;
    MeldOutline melds;
    suitshapes::SuitKey keys[3];
    uint8_t type = 0;
    if (OutlineAndKeys(hand, &melds, keys)) {
        const SuitShape shapes[3] = {suitshapes::ShapeOf(keys[0]), suitshapes::ShapeOf(keys[1]),
                                     suitshapes::ShapeOf(keys[2])};
        const uint8_t listSuits = handshapes::SuitsHeld(shapes);
        win.flowerPig = HuaZhuOf(hand, melds, listSuits);
        type = handshapes::TypeOf(shapes, melds, listSuits, &win.gens, &win.jiang);
    } else {
        win.flowerPig =
            handshapes::FlowerPig(hand.suitList, hand.melds, hand.rules.voidRule, hand.voidSuit);
        type = handshapes::HuTypeByLists(hand.suitList, hand.melds, &win.gens, &win.jiang);
    }
    return Completed(hand, win.flowerPig ? 0 : type, win);
}

namespace {

// WaitsOf with the suits' parts kept by the caller: a suit whose holding is the one its part
// followed last is not worked out again.
HandWaits WaitsFollowing(const Hand& hand, SuitTingPart parts[3]) {
    HandWaits waits;
    auto note = [&waits, &hand](uint8_t tile, const HandWin& win) {
        if (win.Wins() && win.fan >= hand.rules.minFan) {
            waits.tile[waits.count] = tile;
            waits.fan[waits.count] = static_cast<uint8_t>(win.fan);
            ++waits.count;
        }
    };
    // A tile that leaves the tables (a fifth copy) is judged by the list walk.
    auto judgeByLists = [&](uint8_t tile) {
        if (hand.suitList[tile / 9][0] < LIST_MAX_TILES) {
            note(tile, WinOf(hand.With(tile)));
        }
    };
    // The suits as the engine's ting list follows them, asked only about the faces that may
    // finish the hand.
    MeldOutline melds;
    bool withinTables = (hand.suitList[3][0] | hand.suitList[4][0]) == 0 &&
                        handshapes::OutlineOf(hand.melds, &melds);
    uint8_t listSuits = 0;
    for (int s = 0; s < 3 && withinTables; ++s) {
        withinTables = parts[s].Follow(hand.suitList[s]);
        listSuits = static_cast<uint8_t>(listSuits | (hand.suitList[s][0] != 0) << s);
    }
    if (!withinTables) {
        for (uint8_t tile = 0; tile < MAX_CARD_CODE; ++tile) {
            judgeByLists(tile);
        }
        return waits;
    }
    bool lastTileWalked = false;
    handshapes::WalkCompletingTiles(
        parts, melds, listSuits, hand.rules.voidRule, hand.voidSuit, judgeByLists,
        [&](uint8_t tile, const SuitShape shapes[3], uint8_t suitsWith) {
            HandWin win;
            note(
                tile,
                Completed(hand, handshapes::TypeOf(shapes, melds, suitsWith, &win.gens, &win.jiang),
                          win));
        },
        &lastTileWalked);
    return waits;
}

}  // namespace

HandWaits WaitsOf(const Hand& hand) {
    SuitTingPart parts[3];
    return WaitsFollowing(hand, parts);
}

TingChoices TingChoicesOf(const Hand& hand) {
    TingChoices choices;
    // Each discard changes one suit: the other two keep their parts.
    SuitTingPart parts[3];
    uint8_t lastTried = INVALID_BYTE;
    for (int s = 0; s < 3; ++s) {
        const uint8_t* list = hand.suitList[s];
        for (int i = 1; i <= list[0] && i < LIST_SIZE && choices.count < TingChoices::kMax; ++i) {
            const uint8_t tile = list[i];
            if (tile == lastTried) {
                continue;
            }
            lastTried = tile;
            const HandWaits waits = WaitsFollowing(hand.Without(tile), parts);
            if (waits.count > 0) {
                choices.choice[choices.count++] = {tile, waits};
            }
        }
    }
    return choices;
}
