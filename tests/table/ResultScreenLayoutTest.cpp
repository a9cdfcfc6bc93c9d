// The result screen over the finished table: every chair's number inside the screen and clear
// of the panels, hands, melds and discards, for amounts up to seven digits; the buttons clear
// of the hand; nothing of the round (the enlarged discard, the winning-tile panel) left
// standing under it.
#include <array>
#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "profile/ButtonEx.h"
#include "table/DeskCardsBatch.h"
#include "table/Layer_Win.h"
#include "table/MarkBatch.h"
#include "table/MyCardsBatch.h"
#include "table/Node_GetLoseScore.h"
#include "table/Node_TingPanel.h"
#include "table/OutCard.h"
#include "table/Sprite_PlayerInfo.h"
#include "tests/table/DeskFixture.h"
#include "tests/table/WorldBox.h"

namespace {

using tabletest::shownOnScreen;
using tabletest::worldBox;

// Both tests play a round to its end, open the result screen and compare world-space rectangles.
// The first gathers the table's shown nodes as labelled boxes, then puts sets of scores into the
// screen, refreshes it and holds each chair's number against the screen edges, those boxes and the
// other numbers. The second holds two buttons against the human's hand and checks that the round's
// own overlays are no longer shown. A box's label serves only the failure message.
struct Box {
    std::string what;
    engine::Rect rect;
};

// What a number must stay clear of: every shown panel, hand, meld and discard tile.
std::vector<Box> tableBoxes(GameDesk* desk) {
    std::vector<Box> boxes;
    auto add = [&boxes](const std::string& what, const engine::Node* node) {
        // Hidden nodes are left out, since their rectangles would report collisions that no player
        // sees.
        if (node && shownOnScreen(node)) {
            boxes.push_back({what, worldBox(node)});
        }
    };
    DeskCardsBatch* cards = desk->deskCards();
    for (int seat = 0; seat < 4; ++seat) {
        const std::string s = " of seat " + std::to_string(seat);
        add("panel" + s, desk->marks()->panel(seat));
        for (const auto& card : cards->handSprites(seat)) {
            add("hand" + s, card.get());
        }
        add("drawn tile" + s, cards->drawnSprite(seat));
        for (const auto& card : cards->meldSprites(seat)) {
            add("meld" + s, card.get());
        }
        for (const auto& card : cards->discardSprites(seat)) {
            add("discard" + s, card.get());
        }
    }
    // The loop above asks only the desk batch; these tiles come from the human's own batch and
    // take the same label as seat 0's desk tiles.
    for (const auto& card : desk->myCards()->getCards()) {
        add("hand of seat 0", card.get());
    }
    add("hand of seat 0", desk->myCards()->getMoCard());
    return boxes;
}

// Sign and digits together.
engine::Rect numberBox(const Node_GetLoseScore* popup) {
    // The union also takes in any gap between sign and digits, so a tile showing through that gap
    // counts as covered.
    return worldBox(popup->sign()).unionWithRect(worldBox(popup->digitsLabel()));
}

bool overlap(const engine::Rect& a, const engine::Rect& b) {
    constexpr float kSlack = 0.5f;
    // Rectangles must overlap by more than the slack on both axes. If a ends at x 100, a b
    // starting at 99.6 merely touches it (99.5 > 99.6 fails), while one starting at 99 overlaps if
    // the heights do too.
    return a.getMaxX() - kSlack > b.getMinX() && b.getMaxX() - kSlack > a.getMinX() &&
           a.getMaxY() - kSlack > b.getMinY() && b.getMaxY() - kSlack > a.getMinY();
}

class ResultScreenLayout : public DeskFixture {
  protected:
    // A finished round of blood battle, its result screen open.
    GameDesk* finishedRound() {
        GameDesk* desk = openTable(MODE_BLOOD_FIGHT, 3);
        // A table that fails to open or a round that fails to finish both give null, so each test
        // asserts the pointer before using anything else.
        return desk && playToTheEnd() ? desk : nullptr;
    }
};

TEST_F(ResultScreenLayout, NumbersUpToSevenDigitsStayOnScreenAndClearOfTheTable) {
    GameDesk* desk = finishedRound();
    ASSERT_NE(desk, nullptr);
    Layer_Win* screen = resultScreen();
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const std::vector<Box> table = tableBoxes(desk);
    // The rows are chosen for width, not as real settlements: the third adds up to -19999998, but
    // gives every chair seven digits at once.
    const std::array<int32_t, 4> cases[] = {
        {600, -200, -200, -200},
        {-1400, 2800, 0, -1400},
        {-9999999, 9999999, -9999999, -9999999},
        {1234567, -1234567, 1234567, -1234567},
    };
    for (const auto& scores : cases) {
        // The scores are written straight into the field, so refresh has to run before the numbers
        // are measured.
        screen->m_scores = scores;
        screen->refresh();
        std::vector<engine::Rect> numbers;
        for (int chair = 0; chair < 4; ++chair) {
            const std::string what =
                "chair " + std::to_string(chair) + " showing " + std::to_string(scores[chair]);
            const engine::Rect box = numberBox(screen->scorePopup(chair));
            // The screen edges are exact here, without the slack that overlap allows.
            EXPECT_GE(box.getMinX(), 0) << what;
            EXPECT_LE(box.getMaxX(), visible.width) << what;
            EXPECT_GE(box.getMinY(), 0) << what;
            EXPECT_LE(box.getMaxY(), visible.height) << what;
            for (const Box& other : table) {
                EXPECT_FALSE(overlap(box, other.rect)) << what << " lies on a " << other.what;
            }
            // Comparing only with earlier chairs tests each pair once, six pairs per set of
            // scores.
            for (const engine::Rect& earlier : numbers) {
                EXPECT_FALSE(overlap(box, earlier)) << what << " lies on another number";
            }
            numbers.push_back(box);
        }
    }
    screen->m_scores = {600, 1400, 200, -1234567};
    screen->refresh();
    screenshotOnce("result-large-loss-right");
}

TEST_F(ResultScreenLayout, TheButtonsLeaveTheHandAndNothingOfTheRoundStandsUnder) {
    GameDesk* desk = finishedRound();
    ASSERT_NE(desk, nullptr);
    Layer_Win* screen = resultScreen();
    std::vector<engine::Rect> hand;
    for (const auto& card : desk->myCards()->getCards()) {
        if (shownOnScreen(card.get())) {
            hand.push_back(worldBox(card.get()));
        }
    }
    // With no shown tile the loops below would pass without comparing anything.
    ASSERT_FALSE(hand.empty());
    for (const ButtonEx* button : {screen->detailButton(), screen->againButton()}) {
        for (const engine::Rect& tile : hand) {
            EXPECT_FALSE(overlap(worldBox(button), tile)) << button->getName();
        }
    }
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_FALSE(shownOnScreen(desk->deskCards()->enlargedDiscard(seat))) << seat;
    }
    // A panel that does not exist counts as not standing under the screen.
    if (desk->tingPanel()) {
        EXPECT_FALSE(shownOnScreen(desk->tingPanel()));
    }
}

}  // namespace
