// Review checks of the table views against their rules, where the first tests left a gap.
#include <gtest/gtest.h>

#include "table/MyCardsBatch.h"
#include "tests/table/TableRecords.h"

namespace {

using tabletest::playerWith;

// The time-out void suit counts the tiles of the hand's suit lists; the dealer's drawn tile is
// held apart from them and does not tip the choice (as for the computer players).
TEST(ViewsReviewTest, TheTimeoutVoidSuitCountsTheSuitListsOnly) {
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

}  // namespace
