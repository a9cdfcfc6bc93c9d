// The choices made for a chair that does not choose: the same functions serve the table's
// time-outs, the computer players' exchange and void suit, and the simulator's idle human.
#include "rules/ForcedChoices.h"

#include <gtest/gtest.h>

#include <vector>

#include "rules/CGameLogical.h"
#include "tests/rules/TileNotation.h"

namespace {

// Lets SetHand fill chair 0 of a temporary game and returns a copy of that record. The drawn tile
// is set afterwards and stays outside the suit lists; an empty string means none.
PLAYER_DATA HandOf(const char* tiles, const char* drawn = "") {
    CGameLogical logic;
    SetHand(logic, 0, tiles);
    PLAYER_DATA player = logic.m_PlayerData[0];
    player.drawnCard = *drawn ? Tile(drawn) : INVALID_BYTE;
    return player;
}

// With n tiles in hand the leftmost stands at 13 - n. Nine tiles start at 4, so the first t tile,
// three places on, is at 7 and the first b tile at 10. Six tiles start at 7.
TEST(ForcedChoicesTest, TheTimeoutDiscardFollowsTheVoidSuitThenTheDrawnTile) {
    struct Case {
        const char* hand;
        const char* drawn;
        uint8_t voidSuit;
        uint8_t position;
        const char* why;
    };
    // Positions count from the right: 12 is the rightmost hand tile, 13 the drawn tile.
    const Case cases[] = {
        {"147w258t369b", "5w", INVALID_BYTE, DRAWN_CARD_POS, "no void suit: the drawn tile"},
        {"147w258t369b", "", INVALID_BYTE, 4, "no drawn tile (after a meld): the leftmost"},
        {"147w258t369b", "9t", PAI_TIAO, DRAWN_CARD_POS, "a drawn void tile before the hand's"},
        {"147w258t369b", "5w", PAI_TIAO, 7, "the lowest void tile of the hand"},
        {"147w258t369b", "", PAI_TONG, 10, "the lowest void tile without a drawn tile"},
        {"147w369b", "5w", PAI_TIAO, DRAWN_CARD_POS, "the void suit is gone: the drawn tile"},
        {"147w369b", "", PAI_TIAO, 7, "the void suit is gone, no drawn tile: the leftmost"},
        {"", "", PAI_WAN, DRAWN_CARD_POS, "nothing in hand"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ForcedDiscardPosition(HandOf(c.hand, c.drawn), c.voidSuit), c.position) << c.why;
    }
}

// INVALID_BYTE comes back both when no tile of the void suit is held and when no void suit has
// been chosen, so the caller must test for it before throwing.
TEST(ForcedChoicesTest, TheVoidSuitTileIsTheDrawnOneOrTheLowestHeld) {
    EXPECT_EQ(VoidSuitTileToThrow(HandOf("14w58t", "3t"), PAI_TIAO), Tile("3t"));
    EXPECT_EQ(VoidSuitTileToThrow(HandOf("14w58t", "2w"), PAI_TIAO), Tile("5t"));
    EXPECT_EQ(VoidSuitTileToThrow(HandOf("14w58t", "2w"), PAI_TONG), INVALID_BYTE);
    EXPECT_EQ(VoidSuitTileToThrow(HandOf("14w58t", "2w"), INVALID_BYTE), INVALID_BYTE);
}

TEST(ForcedChoicesTest, AHandOfFewerThanThreeTilesGivesWhatItHas) {
    // Left uninitialised on purpose: the function has to write all three places, and the check
    // below includes the one for which there is no tile. That empty place comes first.
    uint8_t out[3];
    ExchangeTilesOfSmallestSuit(HandOf("5w2b"), out);
    EXPECT_EQ(std::vector<uint8_t>(out, out + 3),
              (std::vector<uint8_t>{INVALID_BYTE, Tile("2b"), Tile("5w")}));
}

}  // namespace
