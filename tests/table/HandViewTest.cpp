// The human's hand: layout, picks by touch, the exchange, the void-suit rule, the gang pick
// and the forced choices.
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/Touch.h"
#include "rules/CommonFunction.h"
#include "table/MyCardsBatch.h"
#include "table/TableLayout.h"
#include "table/preview/TableRecords.h"
#include "tests/table/FakeDesk.h"
#include "tests/table/TableScreen.h"

namespace {

using table_preview::playerWith;

// Fixture for the human's hand: each test gets a fresh MyCardsBatch in a table scene, laid out as
// table_layout says, and a FakeDesk that records what the hand sends. Tests give the hand tiles
// with SetMyCard, then drive touchBegan, touchMoved and touchEnded directly through the helpers,
// without the event dispatcher, and read the outcome from the sprites' states and from
// desk_.picks.
class HandViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        hand_ = MyCardsBatch::create();
        ASSERT_NE(hand_, nullptr);
        // Position and scale come from the table layout, so the points that centreOf computes pass
        // through the same transform as the touches must undo.
        hand_->setPosition(table_layout::handViewX(), 0);
        hand_->setScale(table_layout::handViewScale());
        hand_->setDesk(&desk_);
        // From here the scene keeps the hand alive; hand_ is only a plain pointer to it.
        screen_.scene()->addChild(hand_);
    }

    // The screen point at the middle of a tile, or `dy` above it.
    engine::Vec2 centreOf(const MyCard* card, float dy = 0) const {
        // The card's position is in the hand's own, scaled coordinates. The offset dy is added
        // after the conversion, so it counts in screen units and does not grow with the hand's
        // scale.
        const engine::Vec2 local = card->getPosition();
        return hand_->convertToWorldSpace(local) + engine::Vec2(0, dy);
    }
    void press(engine::Vec2 at) {
        // Each press starts a new Touch, and moveTo and release go on with that same one. A press
        // must therefore come first, as touch_ is null until then.
        touch_ = std::make_unique<engine::Touch>(at);
        hand_->touchBegan(touch_.get());
    }
    void moveTo(engine::Vec2 at) {
        touch_->moveTo(at);
        hand_->touchMoved(touch_.get());
    }
    void release() { hand_->touchEnded(touch_.get()); }
    void tap(const MyCard* card) {
        press(centreOf(card));
        release();
    }
    // Drags a tile straight up out of the hand and lets go.
    void dragUp(const MyCard* card) {
        // Taken before the press, because the press can raise the tile and a centre read
        // afterwards would have moved with it.
        const engine::Vec2 start = centreOf(card);
        press(start);
        moveTo(start + engine::Vec2(0, 60));
        moveTo(start + engine::Vec2(0, 140));
        release();
    }
    // The shown sprites, rightmost first, drawn tile last.
    std::vector<MyCard*> shown() const {
        // Hidden sprites stay in getCards(), so they are filtered out here. The pointers are
        // borrowed from the hand, and the index in this list is the place counted from the right:
        // 0 is the rightmost tile.
        std::vector<MyCard*> cards;
        for (const auto& card : hand_->getCards()) {
            if (card->isVisible()) {
                cards.push_back(card.get());
            }
        }
        return cards;
    }
    // Keeps the order of shown(), so comparisons with an expected list read from right to left.
    std::vector<uint8_t> raisedTiles() const {
        std::vector<uint8_t> tiles;
        for (MyCard* card : shown()) {
            if (card->getCardState() == MyCard::CS_RAISED) {
                tiles.push_back(card->m_tile);
            }
        }
        return tiles;
    }

    // Declared before the other members, so the screen exists by the time SetUp creates the hand
    // and is the last of them to be destroyed.
    tabletest::TableScreen screen_{MAHJONG_TEST_ASSETS};
    tabletest::FakeDesk desk_;
    MyCardsBatch* hand_ = nullptr;
    std::unique_ptr<engine::Touch> touch_;
};

// The hand sorts what it is given: 20, 3, 12, 4 come out as 20, 12, 4, 3 from the right. The first
// tile sits at 0.79 * 960 = 758.4 and each next one 0.95 * 78.75 = 74.8125 further left, so the
// fourth is near 533.96.
TEST_F(HandViewTest, LaysTheHandOutRightmostFirstWithUprightPictures) {
    hand_->SetMyCard(playerWith({20, 3, 12, 4}));
    const auto cards = shown();
    ASSERT_EQ(cards.size(), 4u);
    const uint8_t rightToLeft[] = {20, 12, 4, 3};
    for (size_t k = 0; k < cards.size(); ++k) {
        EXPECT_EQ(cards[k]->m_tile, rightToLeft[k]);
        EXPECT_EQ(cards[k]->getSpriteFrame()->getName(),
                  CommonFunction::GetImageByByte(0, rightToLeft[k]));
        EXPECT_FLOAT_EQ(cards[k]->getScale(), 1.25f);
        EXPECT_NEAR(cards[k]->getPositionX(), 0.79f * 960 - k * 0.95f * 78.75f, 1e-3);
    }
    // The won state is set before the hand is given again, and the new layout then uses the other
    // picture set, 24 instead of 0, and the larger scale.
    hand_->setWon(true);
    hand_->SetMyCard(playerWith({20, 3}));
    EXPECT_EQ(shown()[0]->getSpriteFrame()->getName(), CommonFunction::GetImageByByte(24, 20));
    EXPECT_FLOAT_EQ(shown()[0]->getScale(), 1.6667f);
}

// The index sent to the desk is counted from the right end, where the tile is always 12, whatever
// the hand's size. With 7 tiles the picks run 12, 11, ... 6, and the last equals 13 - 7; with a
// single tile the only index is 12.
TEST_F(HandViewTest, SendsPositionsTwelveDownToThirteenMinusN) {
    for (int n : {13, 7, 1}) {
        std::vector<uint8_t> tiles;
        for (int i = 0; i < n; ++i) {
            // Steps of two keep the tiles distinct: 13 tiles give 0, 2, ... 24.
            tiles.push_back(static_cast<uint8_t>(i * 2));
        }
        hand_->SetMyCard(playerWith(tiles));
        // The sprites are collected once and used across the redraws below. This relies on the
        // hand giving the same tiles to the same sprites each time it is laid out.
        const auto cards = shown();
        ASSERT_EQ(static_cast<int>(cards.size()), n);
        desk_.picks.clear();
        for (MyCard* card : cards) {
            dragUp(card);
            hand_->SetMyCard(playerWith(tiles));  // the desk redraws after every pick
        }
        ASSERT_EQ(static_cast<int>(desk_.picks.size()), n) << n << " tiles";
        for (int k = 0; k < n; ++k) {
            EXPECT_EQ(desk_.picks[k].index, 12 - k);
            EXPECT_EQ(desk_.picks[k].chair, 0);
        }
        EXPECT_EQ(desk_.picks.back().index, 13 - n);
    }
}

// With five tiles the leftmost stands four steps from the right end; with two tiles that place is
// empty. A sprite left over from the longer hand must not answer the touch there.
TEST_F(HandViewTest, ATouchWhereATileStoodBeforeTheHandShrankSelectsNothing) {
    hand_->SetMyCard(playerWith({0, 1, 2, 3, 4}));
    const engine::Vec2 leftmost = centreOf(shown().back());
    hand_->SetMyCard(playerWith({0, 1}));
    press(leftmost);
    release();
    EXPECT_EQ(hand_->getSelected(), nullptr);
    EXPECT_TRUE(raisedTiles().empty());
}

TEST_F(HandViewTest, ATapRaisesAndLowersWithoutDiscarding) {
    hand_->SetMyCard(playerWith({0, 1, 2}));
    MyCard* card = shown()[1];
    // The resting height is read before any touch, so both the lift by kRaiseHeight and the full
    // return can be measured against it.
    const float home = card->getPositionY();
    tap(card);
    EXPECT_EQ(card->getCardState(), MyCard::CS_RAISED);
    EXPECT_FLOAT_EQ(card->getPositionY(), home + MyCard::kRaiseHeight);
    EXPECT_EQ(hand_->getSelected(), card);
    // tap works out the centre again, so the second tap lands on the tile where it now stands,
    // raised.
    tap(card);
    EXPECT_EQ(card->getCardState(), MyCard::CS_RESTING);
    EXPECT_FLOAT_EQ(card->getPositionY(), home);
    EXPECT_EQ(hand_->getSelected(), nullptr);
    EXPECT_TRUE(desk_.picks.empty());
}

// The decision falls at the release and not during the drag: going high enough is not sufficient
// if the finger comes back down before letting go.
TEST_F(HandViewTest, OnlyADragUpwardOutOfThePlaceDiscards) {
    hand_->SetMyCard(playerWith({0, 1, 2}));
    MyCard* card = shown()[0];
    const engine::Vec2 start = centreOf(card);

    press(start);  // released inside the raised tile
    moveTo(start + engine::Vec2(3, 5));
    release();
    press(start);  // dragged up, then back down below the hand
    moveTo(start + engine::Vec2(0, 150));
    moveTo(start + engine::Vec2(0, -60));
    release();
    EXPECT_TRUE(desk_.picks.empty());
    EXPECT_FALSE(hand_->getDragGhost()->isVisible());

    // Laying the hand out again puts the tiles back to rest, so `start`, which was measured on a
    // resting tile, fits the third gesture.
    hand_->SetMyCard(playerWith({0, 1, 2}));
    press(start);
    moveTo(start + engine::Vec2(0, 150));
    // Checked before the release, since the ghost is shown only while the tile is being dragged.
    // It carries the dragged tile's value, 2, and is drawn half transparent.
    EXPECT_TRUE(hand_->getDragGhost()->isVisible());
    EXPECT_EQ(hand_->getDragGhost()->getOpacity(), 150);
    EXPECT_EQ(hand_->getDragGhost()->m_tile, 2);
    release();
    ASSERT_EQ(desk_.picks.size(), 1u);
    EXPECT_EQ(desk_.picks[0].tile, 2);
    EXPECT_EQ(desk_.picks[0].index, 12);
    EXPECT_FALSE(hand_->getDragGhost()->isVisible());
}

// One touch crosses three tiles without a release. The selection follows the finger and the tiles
// it left go back down: only tile 0, the leftmost, is still raised at the end.
TEST_F(HandViewTest, SlidingAlongTheHandMovesTheSelection) {
    hand_->SetMyCard(playerWith({0, 1, 2}));
    const auto cards = shown();
    press(centreOf(cards[0]));
    moveTo(centreOf(cards[1]));
    moveTo(centreOf(cards[2]));
    EXPECT_EQ(hand_->getSelected(), cards[2]);
    EXPECT_EQ(raisedTiles(), std::vector<uint8_t>{0});
}

TEST_F(HandViewTest, TheVoidSuitAloneMayBePickedWhileAnyIsHeld) {
    // The suit is set before the tiles are given, so the layout and MoCardActive below already
    // know the rule.
    hand_->setVoidSuit(PAI_TONG);
    hand_->SetMyCard(playerWith({1, 2, 3, 19, 21}));
    hand_->MoCardActive(playerWith({1, 2, 3, 19, 21}, 5));
    for (MyCard* card : shown()) {
        // Suits take nine values each, so 18 and above is tong. Here 19 and 21 stay enabled, while
        // 1, 2, 3 and the drawn 5 are greyed.
        const bool voidTile = card->m_tile >= 18;
        EXPECT_EQ(hand_->isEnabled(card), voidTile) << int(card->m_tile);
        EXPECT_EQ(card->getColor(),
                  voidTile ? engine::Color3B(255, 255, 255) : engine::Color3B(80, 80, 80));
    }
    // From the right the hand reads 21, 19, 3, 2, 1, so index 2 is tile 3.
    tap(shown()[2]);  // tile 3, not of the void suit
    EXPECT_EQ(hand_->getSelected(), nullptr);
    // The timeout throws the leftmost void-suit tile (the drawn tile is not of it).
    EXPECT_EQ(hand_->GetForceOutCard()->m_tile, 19);

    // With no tong left the rule no longer binds: every shown tile is enabled again, and the
    // forced discard goes back to the drawn tile.
    const PLAYER_DATA cleared = playerWith({1, 2, 3, 4}, 5);
    hand_->SetMyCard(cleared);
    hand_->MoCardActive(cleared);
    for (MyCard* card : shown()) {
        EXPECT_TRUE(hand_->isEnabled(card));
    }
    EXPECT_EQ(hand_->GetForceOutCard()->m_handIndex, DRAWN_CARD_POS);
}

TEST_F(HandViewTest, TheForcedDiscardIsTheDrawnTileOrTheLeftmostWithoutOne) {
    hand_->SetMyCard(playerWith({4, 9, 20}));
    hand_->setMoCard(7);
    EXPECT_EQ(hand_->GetForceOutCard()->m_handIndex, DRAWN_CARD_POS);
    // After a peng there is no drawn tile: the leftmost tile goes.
    hand_->setMoCard(INVALID_BYTE);
    // Three tiles take the indexes 12, 11 and 10 from the right, so the leftmost, tile 4, has 10.
    EXPECT_EQ(hand_->GetForceOutCard()->m_tile, 4);
    EXPECT_EQ(hand_->GetForceOutCard()->m_handIndex, 10);

    // Under the void-suit rule the choice follows the hand as it is now, not as it was at
    // the last draw: after a peng the hand is redrawn without a drawn tile.
    hand_->setVoidSuit(PAI_WAN);
    const PLAYER_DATA drawn = playerWith({0, 1, 12, 13, 20}, 22);
    hand_->SetMyCard(drawn);
    hand_->MoCardActive(drawn);
    // The leftmost wan was tile 0 at index 8 in the five-tile hand. In these six tiles index 8
    // holds tile 10, which is tiao, and the only wan, tile 2, is at index 7. A choice remembered
    // from the draw would therefore name the wrong tile.
    hand_->SetMyCard(playerWith({2, 10, 11, 15, 16, 24}));
    hand_->setMoCard(INVALID_BYTE);
    EXPECT_EQ(hand_->GetForceOutCard()->m_tile, 2);
}

TEST_F(HandViewTest, ExchangeSuggestionTakesTheSmallestSuitsLowestFirst) {
    struct Case {
        std::vector<uint8_t> tiles;
        uint8_t expected[3];  // out[0..2]; out[2] is the first chosen
    };
    // In the last case wan is empty, and tiao and tong hold four each, so the tie goes to tiao.
    // Its lowest three are 9, 9 and 13: a pair is taken as two separate tiles.
    const Case cases[] = {
        // counts 2 (tong), 5 (wan), 6 (tiao): both tong, then the lowest wan
        {{0, 1, 2, 3, 4, 9, 10, 11, 12, 13, 14, 20, 25}, {0, 25, 20}},
        // equal counts: the lower suit
        {{0, 1, 2, 9, 10, 11, 18, 19, 20}, {2, 1, 0}},
        // a void suit is skipped
        {{9, 9, 13, 14, 18, 19, 20, 21}, {13, 9, 9}},
    };
    for (const Case& c : cases) {
        uint8_t out[3];
        MyCardsBatch::ForceSelExChangeCard(playerWith(c.tiles), out);
        // Compared as vectors, because comparing the arrays themselves would compare addresses.
        EXPECT_EQ(std::vector<uint8_t>(out, out + 3),
                  std::vector<uint8_t>(c.expected, c.expected + 3));
    }
}

// The hand holds 4 wan, 5 tiao and 4 tong. Wan and tong tie for the smallest, the lower suit wins,
// and 0, 1 and 2 are suggested.
TEST_F(HandViewTest, ExchangePicksFollowTheFirstTouchRules) {
    const PLAYER_DATA player = playerWith({0, 1, 2, 3, 9, 10, 11, 12, 13, 20, 21, 22, 23});
    hand_->SetMyCard(player);
    hand_->autoSelExchangeCard(player);
    EXPECT_EQ(raisedTiles().size(), 3u);
    // Searches the shown sprites anew on each call. The cast in the last return gives both returns
    // the same type, which a lambda without a declared return type needs.
    auto cardWith = [&](uint8_t tile) {
        for (MyCard* card : shown()) {
            if (card->m_tile == tile) {
                return card;
            }
        }
        return static_cast<MyCard*>(nullptr);
    };
    // Tapping a suggested tile first only drops the suggestion.
    tap(cardWith(0));
    EXPECT_TRUE(raisedTiles().empty());
    uint8_t out[3];
    // Fewer than three raised tiles are not a complete exchange, so the call reports false; after
    // three picks it reports true.
    EXPECT_FALSE(hand_->getSelExchangeCard(out));
    // Later taps pick; a fourth pick is refused; a picked tile tapped again is dropped.
    for (uint8_t tile : {9, 10, 11, 12}) {
        tap(cardWith(tile));
    }
    EXPECT_EQ(raisedTiles().size(), 3u);
    EXPECT_EQ(cardWith(12)->getCardState(), MyCard::CS_RESTING);
    EXPECT_TRUE(hand_->getSelExchangeCard(out));
    EXPECT_TRUE(hand_->getHaveSelExCard());
    tap(cardWith(10));
    EXPECT_EQ(raisedTiles().size(), 2u);
    // While tiles are being chosen for the exchange, a tap only raises or lowers them: nothing has
    // reached the desk.
    EXPECT_TRUE(desk_.picks.empty());
}

TEST_F(HandViewTest, TappingARestingTileFirstDropsTheSuggestionAndPicksIt) {
    const PLAYER_DATA player = playerWith({0, 1, 2, 3, 9, 10, 11, 12, 13, 20, 21, 22, 23});
    hand_->SetMyCard(player);
    hand_->autoSelExchangeCard(player);
    MyCard* resting = shown()[0];  // tile 23, not suggested (wan 4, tiao 5, tong 4)
    ASSERT_EQ(resting->getCardState(), MyCard::CS_RESTING);
    tap(resting);
    // The first touch clears 0, 1 and 2 together, and the touched tile is raised by that same tap,
    // so 23 stands alone.
    EXPECT_EQ(raisedTiles(), std::vector<uint8_t>{resting->m_tile});
    // The time-out still passes the suggestion, whatever was lowered by hand.
    uint8_t forced[3];
    // This works from the player's data alone and does not look at which sprites are raised, so it
    // still gives 0, 1 and 2, the first of them in out[2].
    MyCardsBatch::ForceSelExChangeCard(player, forced);
    EXPECT_EQ(std::vector<uint8_t>(forced, forced + 3), (std::vector<uint8_t>{2, 1, 0}));
}

TEST_F(HandViewTest, TheGangPickEnablesOnlyTheOfferedTiles) {
    hand_->SetMyCard(playerWith({5, 5, 5, 8, 14, 14, 14}));
    hand_->setMoCard(14);
    // Unused places in the offer are filled with INVALID_BYTE.
    const uint8_t offered[4] = {5, 14, INVALID_BYTE, INVALID_BYTE};
    hand_->ChooseCardAfterAction(offered);
    for (MyCard* card : shown()) {
        const bool on = card->m_tile == 5 || card->m_tile == 14;
        EXPECT_EQ(hand_->isEnabled(card), on);
        EXPECT_EQ(card->getColor(),
                  on ? engine::Color3B(255, 255, 255) : engine::Color3B(80, 80, 80));
    }
    MyCard* eight = nullptr;
    for (MyCard* card : shown()) {
        if (card->m_tile == 8) {
            eight = card;
        }
    }
    // The drag that would normally discard does nothing on a greyed tile. The list of picks is
    // checked at once, so the single pick expected below can only come from the drawn tile.
    dragUp(eight);
    EXPECT_TRUE(desk_.picks.empty());
    dragUp(hand_->getMoCard());
    ASSERT_EQ(desk_.picks.size(), 1u);
    EXPECT_EQ(desk_.picks[0].tile, 14);
    // The drawn 14 is told apart from the three in the hand by its position, not by its value.
    EXPECT_EQ(desk_.picks[0].index, DRAWN_CARD_POS);
}

// The first hand has 2 wan, 1 tiao and 3 tong, so tiao is the smallest. In the second, wan and
// tiao have one tile each and the tie goes to the lower suit, wan.
TEST_F(HandViewTest, TheVoidSuitByTimeoutIsTheSmallestSuit) {
    EXPECT_EQ(MyCardsBatch::ForceQingQue(playerWith({0, 1, 9, 18, 19, 20})), PAI_TIAO);
    EXPECT_EQ(MyCardsBatch::ForceQingQue(playerWith({0, 9, 18, 19})), PAI_WAN);
}

// The hand has two 3s but only one gets the mark. Each shown tile has the mark as a child from the
// start, and refreshJiao and clearJiao only switch its visibility.
TEST_F(HandViewTest, JiaoMarksGoOnTheFirstTileOfEachCandidate) {
    hand_->SetMyCard(playerWith({3, 3, 7, 12}));
    const uint8_t candidates[2] = {3, 12};
    hand_->refreshJiao(2, candidates);
    std::vector<uint8_t> marked;
    for (MyCard* card : shown()) {
        if (card->getChildByTag(MyCardsBatch::kJiaoTag)->isVisible()) {
            marked.push_back(card->m_tile);
        }
    }
    EXPECT_EQ(marked, (std::vector<uint8_t>{12, 3}));
    hand_->clearJiao();
    for (MyCard* card : shown()) {
        EXPECT_FALSE(card->getChildByTag(MyCardsBatch::kJiaoTag)->isVisible());
    }
}

TEST_F(HandViewTest, ReceivedTilesPopUpAndSlideBack) {
    hand_->SetMyCard(playerWith({1, 4, 4, 9}));
    const float home = shown()[0]->getPositionY();
    // Both 4s and the 9 were received, so a repeated value has to move two sprites and not the
    // same one twice. Tile 1 stays down.
    const uint8_t received[3] = {4, 4, 9};
    hand_->FocusChangeCard(received);
    std::vector<MyCard*> moved;
    for (MyCard* card : shown()) {
        if (card->getPositionY() > home) {
            moved.push_back(card);
        }
    }
    EXPECT_EQ(moved.size(), 3u);
    // The extra 0.05 seconds puts the clock past the end of the slide, so the resting state is
    // checked after the movement has finished.
    screen_.advance(MyCard::kSlideBackSeconds + 0.05f);
    for (MyCard* card : shown()) {
        EXPECT_FLOAT_EQ(card->getPositionY(), home);
        EXPECT_EQ(card->getCardState(), MyCard::CS_RESTING);
    }
}

}  // namespace
