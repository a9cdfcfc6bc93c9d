// The table tiles: computer hands, melds, discard rows, drawn and enlarged tiles.
#include <gtest/gtest.h>

#include "rules/CommonFunction.h"
#include "table/DeskCardsBatch.h"
#include "table/preview/TableRecords.h"
#include "tests/table/TableScreen.h"

namespace {

using table_preview::meldsOf;
using table_preview::playerWith;

class DeskCardsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        desk_ = DeskCardsBatch::create();
        ASSERT_NE(desk_, nullptr);
        screen_.scene()->addChild(desk_);
        for (auto& player : players_) {
            player = playerWith({});
        }
        for (auto& stand : melds_) {
            stand = meldsOf({});
        }
    }
    static std::string frame(const Card* card) { return card->getSpriteFrame()->getName(); }
    static int shownCount(const std::vector<engine::RefPtr<Card>>& cards) {
        int n = 0;
        for (const auto& card : cards) {
            n += card->isVisible() ? 1 : 0;
        }
        return n;
    }

    tabletest::TableScreen screen_{MAHJONG_TEST_ASSETS};
    DeskCardsBatch* desk_ = nullptr;
    PLAYER_DATA players_[4];
    STAND_CARD melds_[4];
};

TEST_F(DeskCardsTest, EverySpriteStartsHidden) {
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(shownCount(desk_->handSprites(seat)), 0);
        EXPECT_EQ(shownCount(desk_->meldSprites(seat)), 0);
        EXPECT_EQ(shownCount(desk_->discardSprites(seat)), 0);
        EXPECT_FALSE(desk_->enlargedDiscard(seat)->isVisible());
    }
    EXPECT_EQ(desk_->handSprites(1).size(), 13u);
    EXPECT_EQ(desk_->meldSprites(0).size(), 16u);
}

TEST_F(DeskCardsTest, DiscardsFillOneSpritePerCallInEachSeatsOrder) {
    const uint8_t tiles[5] = {3, 12, 21, 7, 16};
    for (uint8_t chair = 0; chair < 4; ++chair) {
        const auto& sprites = desk_->discardSprites(chair);
        desk_->SetCardTable(chair, 5, tiles);  // one call adds one tile, not five
        EXPECT_EQ(shownCount(sprites), 1);
        for (int n = 2; n <= 5; ++n) {
            desk_->SetCardTable(chair, n, tiles);
        }
        desk_->SetCardTable(chair, 5, tiles);  // nothing new: nothing added
        EXPECT_EQ(shownCount(sprites), 5);
        const bool reverse = chair == 0 || chair == 1;
        for (int k = 0; k < 5; ++k) {
            const int index = reverse ? DeskCardsBatch::kDiscardSprites - 1 - k : k;
            EXPECT_TRUE(sprites[index]->isVisible()) << int(chair) << " " << k;
            EXPECT_EQ(sprites[index]->m_tile, tiles[k]);
            EXPECT_EQ(frame(sprites[index].get()),
                      CommonFunction::GetImageByByte(12 + chair, tiles[k]));
        }
    }
}

TEST_F(DeskCardsTest, ALongPileNeverWritesPastTheRows) {
    std::vector<uint8_t> tiles(ALL_CARD_COUNT, 5);
    for (int n = 1; n <= ALL_CARD_COUNT; ++n) {
        desk_->SetCardTable(2, n, tiles.data());
    }
    EXPECT_EQ(shownCount(desk_->discardSprites(2)), DeskCardsBatch::kDiscardSprites);
}

TEST_F(DeskCardsTest, MeldsShowTheirKind) {
    melds_[3] = meldsOf({{MELD_KE, 4}, {MELD_ANGANG, 9}, {MELD_MINGGANG, 20}, {MELD_WANGANG, 26}});
    desk_->SetCardStand(melds_);
    const auto& m = desk_->meldSprites(3);
    EXPECT_EQ(shownCount(m), 15);
    EXPECT_FALSE(m[3]->isVisible());  // a peng leaves its fourth sprite hidden
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(frame(m[4 + j].get()), CommonFunction::GetImageByByte(11, 9));  // backs
    }
    EXPECT_EQ(frame(m[7].get()), CommonFunction::GetImageByByte(7, 9));  // and one face
    EXPECT_EQ(m[7]->m_tile, 9);
    EXPECT_EQ(frame(m[8].get()), CommonFunction::GetImageByByte(7, 20));

    // The peng turned into a bent gang fills the fourth sprite of its block.
    melds_[3].meldKind[0] = MELD_WANGANG;
    desk_->SetCardStand(melds_);
    EXPECT_EQ(shownCount(m), 16);
    EXPECT_EQ(frame(m[3].get()), CommonFunction::GetImageByByte(7, 4));
}

TEST_F(DeskCardsTest, ComputerHandsShowBacksThenTheirFacesAfterAWin) {
    players_[2] = playerWith({1, 10, 19, 20});
    desk_->SetCardHand(players_);
    const auto& top = desk_->handSprites(2);
    EXPECT_EQ(shownCount(top), 4);
    EXPECT_EQ(frame(top[0].get()), "img_mj_bm.png");
    EXPECT_EQ(top[0]->m_tile, 20);  // the highest tile first

    // Its winning draw: the standing drawn tile goes, the hand lies down with the winner.
    desk_->MoCardActive(2, 7);
    EXPECT_TRUE(desk_->drawnSprite(2)->isVisible());
    EXPECT_EQ(frame(desk_->drawnSprite(2)), CommonFunction::GetImageByByte(18, 7));
    desk_->MoCardActive(2, INVALID_BYTE);
    EXPECT_FALSE(desk_->drawnSprite(2)->isVisible());
    desk_->SetHU(2, 7, true);
    EXPECT_EQ(frame(top[0].get()), CommonFunction::GetImageByByte(26, 20));
    EXPECT_FLOAT_EQ(top[0]->getScale(), 0.75f);
    EXPECT_TRUE(desk_->drawnSprite(2)->isVisible());
    EXPECT_EQ(frame(desk_->drawnSprite(2)), CommonFunction::GetImageByByte(14, 7));

    // In blood battle the winner has left: later redraws keep the laid-down hand.
    players_[2] = playerWith({1, 10, 19, 20}, INVALID_BYTE, 1, PS_LEFT);
    players_[1] = playerWith({5, 6});
    desk_->SetCardHand(players_);
    EXPECT_EQ(frame(top[0].get()), CommonFunction::GetImageByByte(26, 20));
    EXPECT_EQ(shownCount(desk_->handSprites(1)), 2);
    EXPECT_EQ(frame(desk_->handSprites(1)[0].get()), "img_mj_zc.png");
}

TEST_F(DeskCardsTest, AWinnerWhoPlaysOnIsRedrawnLaidDown) {
    players_[3] = playerWith({2, 3, 4}, INVALID_BYTE, 2);
    desk_->SetCardHand(players_);
    EXPECT_EQ(frame(desk_->handSprites(3)[0].get()), CommonFunction::GetImageByByte(27, 4));
    // Side seats lay their hands at the discards' size, the only size at which 14 fit.
    EXPECT_FLOAT_EQ(desk_->handSprites(3)[0]->getScale(), 0.5f);
}

// At the end of the round every hand still at the table lies open with its drawn tile; a
// winner who left keeps the hand and winning tile it laid down.
TEST_F(DeskCardsTest, TheEndOfTheRoundLaysEveryComputerHandOpen) {
    players_[1] = playerWith({0, 9, 18}, 4);
    players_[2] = playerWith({1, 2, 3, 4});
    players_[3] = playerWith({5, 6});
    desk_->SetCardHand(players_);
    desk_->SetHU(2, 8, true);
    desk_->MoCardActive(3, 7);  // a drawn tile that the record no longer holds
    players_[1].state = PS_HUAZHU;
    players_[2] = playerWith({}, INVALID_BYTE, 1, PS_LEFT);  // its record is not redrawn
    desk_->RevealHands(players_);

    const auto& left = desk_->handSprites(1);
    EXPECT_EQ(shownCount(left), 3);
    EXPECT_EQ(frame(left[0].get()), CommonFunction::GetImageByByte(25, 18));
    EXPECT_EQ(frame(left[2].get()), CommonFunction::GetImageByByte(25, 0));
    EXPECT_TRUE(desk_->drawnSprite(1)->isVisible());
    EXPECT_EQ(frame(desk_->drawnSprite(1)), CommonFunction::GetImageByByte(13, 4));

    EXPECT_EQ(frame(desk_->handSprites(2)[0].get()), CommonFunction::GetImageByByte(26, 4));
    EXPECT_EQ(frame(desk_->drawnSprite(2)), CommonFunction::GetImageByByte(14, 8));

    EXPECT_EQ(frame(desk_->handSprites(3)[1].get()), CommonFunction::GetImageByByte(27, 5));
    EXPECT_FALSE(desk_->drawnSprite(3)->isVisible());
}

// The mark sits on the discard that reached the rows last, whichever seat threw it.
TEST_F(DeskCardsTest, TheMostRecentDiscardInTheRowsCarriesTheMark) {
    EXPECT_FALSE(desk_->lastDiscardMark()->isVisible());
    const uint8_t tiles[3] = {3, 12, 21};
    struct Step {
        uint8_t chair;
        int count;
        int k;  // the position in that seat's pile that must carry the mark
    };
    for (Step step : {Step{1, 1, 0}, Step{0, 1, 0}, Step{1, 2, 1}, Step{3, 1, 0}}) {
        desk_->SetCardTable(step.chair, step.count, tiles);
        const Card* marked =
            desk_->discardSprites(step.chair)[DeskCardsBatch::discardSlot(step.chair, step.k)]
                .get();
        EXPECT_EQ(desk_->lastDiscardMark()->getParent(), marked) << int(step.chair);
        EXPECT_TRUE(desk_->lastDiscardMark()->isVisible());
    }
    // A call that adds nothing (a claimed discard never reaches the rows) leaves it in place.
    desk_->SetCardTable(1, 2, tiles);
    EXPECT_EQ(desk_->lastDiscardMark()->getParent(),
              desk_->discardSprites(3)[DeskCardsBatch::discardSlot(3, 0)].get());
}

// A raised tile lights every face of it on the table, never a back, and only while raised.
TEST_F(DeskCardsTest, TheRaisedTilesFaceIsLitWhereverItShows) {
    const uint8_t pile[2] = {7, 8};
    desk_->SetCardTable(2, 1, pile);
    desk_->SetCardTable(2, 2, pile);
    melds_[1] = meldsOf({{MELD_KE, 7}, {MELD_ANGANG, 7}});
    desk_->SetCardStand(melds_);
    players_[3] = playerWith({7, 7});  // standing backs
    desk_->SetCardHand(players_);

    desk_->HighlightFace(7);
    const auto lit = [](const Card* card) {
        return card->getColor() == DeskCardsBatch::kHighlight;
    };
    EXPECT_TRUE(lit(desk_->discardSprites(2)[0].get()));
    EXPECT_FALSE(lit(desk_->discardSprites(2)[1].get()));
    const auto& melds = desk_->meldSprites(1);
    for (int j = 0; j < 3; ++j) {
        EXPECT_TRUE(lit(melds[j].get())) << j;
        EXPECT_FALSE(lit(melds[4 + j].get())) << "a back of the concealed gang " << j;
    }
    EXPECT_TRUE(lit(melds[7].get()));
    EXPECT_FALSE(lit(desk_->handSprites(3)[0].get()));

    desk_->HighlightFace(INVALID_BYTE);
    EXPECT_FALSE(lit(desk_->discardSprites(2)[0].get()));
    EXPECT_FALSE(lit(melds[7].get()));
}

TEST_F(DeskCardsTest, TheLatestDiscardIsEnlargedAtItsSeatOnly) {
    players_[1] = playerWith({5, 6, 7});
    desk_->MoCardActive(1, 8);
    desk_->OutCardAction(players_, OUTED_CARD{1, 8});
    EXPECT_FALSE(desk_->drawnSprite(1)->isVisible());
    EXPECT_EQ(shownCount(desk_->handSprites(1)), 3);
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(desk_->enlargedDiscard(seat)->isVisible(), seat == 1);
    }
    EXPECT_EQ(frame(desk_->enlargedDiscard(1)), CommonFunction::GetImageByByte(28, 8));
    EXPECT_FLOAT_EQ(desk_->enlargedDiscard(1)->getScale(), 1.333f);
    desk_->OutCardAction(players_, OUTED_CARD{0, 3});
    EXPECT_FALSE(desk_->enlargedDiscard(1)->isVisible());
    EXPECT_TRUE(desk_->enlargedDiscard(0)->isVisible());
    desk_->SetAllOutCardHide();
    EXPECT_FALSE(desk_->enlargedDiscard(0)->isVisible());
}

}  // namespace
