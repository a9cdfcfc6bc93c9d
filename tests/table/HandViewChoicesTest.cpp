// The hand view's own choices: the void suit it picks at the time-out, and the ting marks it
// keeps when a hand is laid out again.
#include <gtest/gtest.h>

#include "table/MyCardsBatch.h"
#include "table/preview/TableRecords.h"
#include "tests/table/TableScreen.h"

namespace {

using table_preview::playerWith;

// The time-out void suit counts the tiles of the hand's suit lists; the dealer's drawn tile is
// held apart from them and does not tip the choice (as for the computer players).
TEST(HandViewChoices, TheTimeoutVoidSuitCountsTheSuitListsOnly) {
    struct Case {
        std::vector<uint8_t> tiles;
        uint8_t drawn;
        uint8_t expected;
    };
    const Case cases[] = {
        {{0, 1, 9, 18}, 10, PAI_TIAO},            // tiao 1, tong 1: the lower suit
        {{0, 1, 9, 10, 18, 19, 20}, 2, PAI_WAN},  // wan 2, tiao 2, tong 3
        {{0, 9, 10, 18, 19}, INVALID_BYTE, PAI_WAN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MyCardsBatch::ForceQingQue(playerWith(c.tiles, c.drawn)), c.expected)
            << "drawn " << int(c.drawn);
    }
}

// A jiao mark names a tile whose discard leaves the hand waiting. A discard made for the human
// at the time-out relays the hand without a touch: no mark may then stand on another tile.
TEST(HandViewChoices, ARelaidHandKeepsNoJiaoMarkOnAnotherTile) {
    tabletest::TableScreen screen(MAHJONG_TEST_ASSETS);
    MyCardsBatch* hand = MyCardsBatch::create();
    ASSERT_NE(hand, nullptr);
    screen.scene()->addChild(hand);
    hand->SetMyCard(playerWith({1, 2, 3, 4, 5}, 7));
    hand->setMoCard(7);
    const uint8_t candidates[1] = {3};
    hand->refreshJiao(1, candidates);
    // Tile 1 goes at the time-out; the drawn 7 joins the hand and the tiles shift.
    hand->SetMyCard(playerWith({2, 3, 4, 5, 7}));
    hand->hideMoCard();
    for (const auto& card : hand->getCards()) {
        const bool marked =
            card->isVisible() && card->getChildByTag(MyCardsBatch::kJiaoTag)->isVisible();
        EXPECT_FALSE(marked && card->m_tile != 3) << "mark on tile " << int(card->m_tile);
    }
}

}  // namespace
